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

    // The rows in the core's order as a spreadsheet file, whatever order a view shows.
    std::string csv() const;

protected:
    // The value of a role other than the text; none by default.
    virtual QVariant wert(int zeile, int spalte, int role) const;
    void felderSetzen(std::vector<std::vector<std::string>> felder);

private:
    std::vector<std::string> spalten_;
    std::vector<std::vector<std::string>> felder_;
};

// A table of rows of one of the core's results, each row's cells the core's texts for it.
template <class Zeile>
class Zeilenmodell : public Tabellenmodell {
public:
    using Zellen = std::vector<std::string> (*)(const Zeile&);
    Zeilenmodell(const std::vector<std::string>& spalten, Zellen zellen, QObject* parent)
        : Tabellenmodell(spalten, parent), zellen_(zellen) {}

    void setzen(std::vector<Zeile> zeilen) {
        zeilen_ = std::move(zeilen);
        std::vector<std::vector<std::string>> felder;
        for (const auto& z : zeilen_) felder.push_back(zellen_(z));
        felderSetzen(std::move(felder));
    }
    const std::vector<Zeile>& zeilen() const { return zeilen_; }

private:
    Zellen zellen_;
    std::vector<Zeile> zeilen_;
};

// "Schüler": one row per student file of the level.
class Schuelermodell : public Zeilenmodell<uebersicht::Schuelerzeile> {
public:
    explicit Schuelermodell(QObject* parent = nullptr);

protected:
    QVariant wert(int zeile, int spalte, int role) const override;
};

// "Kurse": one row per subject and course kind, the number of its students per half-year.
class Kursmodell : public Zeilenmodell<uebersicht::Kurszeile> {
public:
    explicit Kursmodell(QObject* parent = nullptr);
    // The half-year a column counts (0 = Q1.1); none for the course's name and kind.
    static std::optional<int> halbjahr(int spalte);

protected:
    QVariant wert(int zeile, int spalte, int role) const override;
};

// What a cancelled course means: one row per student of the course with the proposals.
class Ausfallmodell : public Zeilenmodell<uebersicht::Betroffener> {
public:
    explicit Ausfallmodell(QObject* parent = nullptr);

protected:
    QVariant wert(int zeile, int spalte, int role) const override;
};

}  // namespace qtui
