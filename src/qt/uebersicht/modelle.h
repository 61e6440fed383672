#pragma once
// The year group's tables as item models over the core's results: each cell the text the core
// gives it, numbers also as numbers to sort by.
#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uebersicht/ausfall.h"
#include "uebersicht/jahrgangsuebersicht.h"

namespace qtui {

// Roles beyond Qt's own.
enum Rolle {
    Sortierwert = Qt::UserRole,  // a number column's number; none for a text column
    Moeglich,                    // a student row: the check passes
    Eintrag,                     // a student row: the index of its entry of the year group
};

// The place of a column of one of the core's tables, found by its head.
int spalteVon(const std::vector<std::string>& spalten, std::string_view kopf);

// A table whose rows are the core's fields, its header the core's column names.
class Tabellenmodell : public QAbstractTableModel {
public:
    Tabellenmodell(const std::vector<std::string>& spalten, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    // The value of a role other than the text; none by default.
    virtual QVariant wert(int zeile, int spalte, int role) const;
    void felderSetzen(const std::vector<std::vector<std::string>>& felder);

private:
    QStringList spalten_;
    std::vector<QStringList> felder_;
};

// "Schüler": one row per student file of the level.
class Schuelermodell : public Tabellenmodell {
public:
    explicit Schuelermodell(QObject* parent = nullptr);
    void setzen(std::vector<uebersicht::Schuelerzeile> zeilen);
    const std::vector<uebersicht::Schuelerzeile>& zeilen() const { return zeilen_; }

protected:
    QVariant wert(int zeile, int spalte, int role) const override;

private:
    std::vector<uebersicht::Schuelerzeile> zeilen_;
};

// "Kurse": one row per subject and course kind, the number of its students per half-year.
class Kursmodell : public Tabellenmodell {
public:
    explicit Kursmodell(QObject* parent = nullptr);
    void setzen(std::vector<uebersicht::Kurszeile> zeilen);
    const std::vector<uebersicht::Kurszeile>& zeilen() const { return zeilen_; }
    // The half-year a column counts (0 = Q1.1); none for the course's name and kind.
    static std::optional<int> halbjahr(int spalte);

protected:
    QVariant wert(int zeile, int spalte, int role) const override;

private:
    std::vector<uebersicht::Kurszeile> zeilen_;
};

// What a cancelled course means: one row per student of the course with the proposals.
class Ausfallmodell : public Tabellenmodell {
public:
    explicit Ausfallmodell(QObject* parent = nullptr);
    void setzen(std::vector<uebersicht::Betroffener> zeilen);
    const std::vector<uebersicht::Betroffener>& zeilen() const { return zeilen_; }

protected:
    QVariant wert(int zeile, int spalte, int role) const override;

private:
    std::vector<uebersicht::Betroffener> zeilen_;
};

}  // namespace qtui
