#pragma once
// Reading the year group's tables in tests: a column's place by its head, and its texts from top to bottom.
#include <QAbstractItemModel>
#include <QStringList>

// The students' table's columns by the head of each.
enum class Schuelerspalte { Datei, Name, erkannt, Ergebnis, Meldungen };

inline QStringList spalte(const QAbstractItemModel& m, int s) {
    QStringList texte;
    for (int z = 0; z < m.rowCount(); ++z) texte << m.index(z, s).data().toString();
    return texte;
}
