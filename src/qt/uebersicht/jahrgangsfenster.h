#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "model/modell.h"
#include "qt/uebersicht/modelle.h"
#include "qt/uebersicht/sortierung.h"
#include "uebersicht/jahrgangsuebersicht.h"
#include "vcl/plattform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStringListModel;
class QTableView;

namespace qtui {

class Ausfallfenster;
class Kursdiagramm;

// The teachers' overview of the year group: every student file of the level with its check, and
// the number of students of every course per half-year, with the names behind each number and
// what a course that does not come about means for them.
class Jahrgangsfenster : public QWidget {
public:
    // Reads the year group M holds; opening a student goes to schuelerOeffnen.
    Jahrgangsfenster(const model::Modell& M, vcl::Plattform& plattform,
                     std::function<void(int eintrag)> schuelerOeffnen);
    ~Jahrgangsfenster() override;

    // Opens the window, or brings it to the front, showing the year group as it is now.
    void zeigen();
    // The year group has changed: the open window shows it at once, a closed one when it opens.
    void folgen();

private:
    QWidget* schuelerSeite();
    QWidget* kurseSeite();
    QTableView* tabelle(QAbstractItemModel* modell, const QString& name);
    void auswerten();
    void kursGewaehlt();
    void halbjahrGewaehlt(int halbjahr);
    void ausfallZeigen();
    void alsCsvSpeichern(const std::string& text, const QString& tabellenname);
    void drucken(const QAbstractItemModel& tabelle, const QString& tabellenname);
    QString titel() const;
    // The course row of the current cell, or none.
    const uebersicht::Kurszeile* aktuellerKurs() const;

    const model::Modell& M;
    vcl::Plattform& plattform_;
    std::function<void(int)> schuelerOeffnen_;
    bool veraltet_ = true;
    bool gezeigt_ = false;

    Schuelermodell schueler_;
    Kursmodell kurse_;
    Jahrgangssortierung schuelerSortiert_, kurseSortiert_;
    QStringListModel* kursSchueler_;
    QLabel* stand_ = nullptr;
    QLabel* kursSchuelerLab_ = nullptr;
    QTableView* schuelerTabelle_ = nullptr;
    QTableView* kursTabelle_ = nullptr;
    QComboBox* halbjahr_ = nullptr;
    QPushButton* ausfallBut_ = nullptr;
    Kursdiagramm* diagramm_ = nullptr;
    std::unique_ptr<Ausfallfenster> ausfall_;
};

}  // namespace qtui
