/*
 * Evaluates a whole level and shows it on two tabs, one for the students and one for the courses
 * with the names and a chart for a half-year. auswerten() fills the two source models, and the
 * tables read them through sorting proxies. On the course page a new current cell leads to
 * kursGewaehlt() and from there to halbjahrGewaehlt(), which brings chart, names and button up to
 * date together. After a change folgen() marks the evaluation as outdated and repeats it at once
 * only while the window is visible; otherwise zeigen() catches up before showing.
 */
#include "qt/uebersicht/jahrgangsfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "files/pfad.h"
#include "plan/jahrgang.h"
#include "qt/uebersicht/ausfallfenster.h"
#include "qt/uebersicht/ausgabe.h"
#include "qt/uebersicht/kursdiagramm.h"
#include "qt/uebersicht/tabellenansicht.h"
#include "uebersicht/ausfall.h"

namespace qtui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* knopf(const QString& text, QWidget* eltern, const std::function<void()>& klick) {
    auto* b = new QPushButton(text, eltern);
    // The button is also the context of the connection, so the handler goes when the button does.
    QObject::connect(b, &QPushButton::clicked, b, klick);
    return b;
}

}  // namespace

Jahrgangsfenster::Jahrgangsfenster(const model::Modell& modell, vcl::Plattform& plattform,
                                   std::function<void(int)> schuelerOeffnen)
    : M(modell),
      plattform_(plattform),
      schuelerOeffnen_(std::move(schuelerOeffnen)),
      schuelerSortiert_(this),
      kurseSortiert_(this),
      kursSchueler_(new QStringListModel(this)) {
    setObjectName("Jahrgangsfenster");
    // The proxies get their models before the pages are built, since the tables made there are set
    // up on the proxies.
    schuelerSortiert_.setSourceModel(&schueler_);
    kurseSortiert_.setSourceModel(&kurse_);
    auto* reiter = new QTabWidget(this);
    reiter->addTab(schuelerSeite(), "Schüler");
    reiter->addTab(kurseSeite(), "Kurse");
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(reiter);
    schuelerTabelle_->setFocus();
}

// Ausfallfenster is a complete type here, as deleting ausfall_ requires.
Jahrgangsfenster::~Jahrgangsfenster() = default;

// Serves as window title, as heading of the printed pages and as start of the proposed CSV name,
// so a change here shows in all three.
QString Jahrgangsfenster::titel() const { return "Jahrgangsübersicht Stufe " + qs(model::StufenName(M.Stufe)); }

QWidget* Jahrgangsfenster::schuelerSeite() {
    auto* seite = new QWidget;
    auto* nurFehlerhafte = new QCheckBox("&nur fehlerhafte", seite);
    nurFehlerhafte->setObjectName("NurFehlerhafte");
    nurFehlerhafte->setToolTip("Blendet die Schüler aus, deren Laufbahn möglich ist");
    connect(nurFehlerhafte, &QCheckBox::toggled, this,
            [this](bool nur) { schuelerSortiert_.nurFehlerhafteZeigen(nur); });
    stand_ = new QLabel(seite);
    schuelerTabelle_ = tabellenansicht(&schuelerSortiert_, "Schüler der Stufe", seite, schuelerOeffnen_);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(nurFehlerhafte);
    leiste->addWidget(stand_, 1);
    // The CSV text comes from the source model, which the proxy's filter and order leave
    // untouched. Printing gets the proxy and therefore the rows as shown.
    leiste->addWidget(knopf("Als &CSV speichern", seite, [this] { alsCsvSpeichern(schueler_.csv(), "Schüler"); }));
    leiste->addWidget(knopf("&Drucken", seite, [this] { drucken(schuelerSortiert_, "Schüler"); }));
    auto* aufbau = new QVBoxLayout(seite);
    aufbau->addLayout(leiste);
    aufbau->addWidget(schuelerTabelle_);
    aufbau->addWidget(new QLabel("Return oder Doppelklick öffnet den Schüler im Hauptfenster.", seite));
    return seite;
}

QWidget* Jahrgangsfenster::kurseSeite() {
    auto* seite = new QWidget;
    kursTabelle_ = tabellenansicht(&kurseSortiert_, "Kurse der Stufe", seite);
    // The selection model belongs to the model the view has now. A later setModel() on the table
    // would create another one, and this connection would have to be made again.
    connect(kursTabelle_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { kursGewaehlt(); });

    ausfallBut_ = knopf("&Was wäre, wenn der Kurs ausfällt?", seite, [this] { ausfallZeigen(); });
    ausfallBut_->setObjectName("AusfallBut");
    // No course is chosen yet; halbjahrGewaehlt() enables the button once there is one.
    ausfallBut_->setEnabled(false);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(ausfallBut_);
    leiste->addStretch(1);
    leiste->addWidget(knopf("Als &CSV speichern", seite, [this] { alsCsvSpeichern(kurse_.csv(), "Kurse"); }));
    leiste->addWidget(knopf("&Drucken", seite, [this] { drucken(kurseSortiert_, "Kurse"); }));

    halbjahr_ = new QComboBox(seite);
    halbjahr_->setObjectName("Halbjahr");
    // h counts from 1 but the entries from 0, so entry 0 stands for h = 1. The entry's index is
    // what halbjahrGewaehlt() gets and uses for the half-years of a course.
    for (int h = 1; h <= uebersicht::Halbjahre; ++h)
        halbjahr_->addItem(qs(model::HalbjahrName(model::qualiHalbjahr(h))));
    auto* halbjahrLab = new QLabel("&Halbjahr:", seite);
    halbjahrLab->setBuddy(halbjahr_);
    // Connected only after the entries are in: the first addItem() makes index 0 current, and its
    // signal would call halbjahrGewaehlt() before diagramm_ and the label exist.
    connect(halbjahr_, &QComboBox::currentIndexChanged, this, [this](int h) { halbjahrGewaehlt(h); });

    kursSchuelerLab_ = new QLabel("Schüler des Kurses:", seite);
    auto* namen = new QListView(seite);
    namen->setObjectName("KursSchueler");
    namen->setAccessibleName("Schüler des Kurses");
    namen->setModel(kursSchueler_);
    namen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kursSchuelerLab_->setBuddy(namen);
    diagramm_ = new Kursdiagramm(seite);
    diagramm_->setObjectName("Kursdiagramm");

    // The table on the left; on the right the names behind the numbers above the bars of a half-year.
    auto* namenTeil = new QWidget(seite);
    auto* namenAufbau = new QVBoxLayout(namenTeil);
    namenAufbau->setContentsMargins(0, 0, 0, 0);
    auto* halbjahrZeile = new QHBoxLayout;
    halbjahrZeile->addWidget(halbjahrLab);
    halbjahrZeile->addWidget(halbjahr_, 1);
    namenAufbau->addLayout(halbjahrZeile);
    namenAufbau->addWidget(kursSchuelerLab_);
    namenAufbau->addWidget(namen);
    auto* rechts = new QSplitter(Qt::Vertical, seite);
    rechts->addWidget(namenTeil);
    rechts->addWidget(diagramm_);
    rechts->setStretchFactor(0, 1);
    rechts->setStretchFactor(1, 2);
    auto* teile = new QSplitter(Qt::Horizontal, seite);
    teile->addWidget(kursTabelle_);
    teile->addWidget(rechts);
    teile->setStretchFactor(0, 1);
    teile->setStretchFactor(1, 1);
    auto* aufbau = new QVBoxLayout(seite);
    aufbau->addLayout(leiste);
    aufbau->addWidget(teile);
    return seite;
}

void Jahrgangsfenster::zeigen() {
    // Evaluated before showing, so the window doesn't appear with outdated rows.
    if (veraltet_) auswerten();
    // Its first showing fits it on the screen, the smallest the program supports included.
    if (!gezeigt_) {
        const QRect frei = screen()->availableGeometry();
        // With 800 by 600 available this gives 740 by 520; a large screen gives the full 1100 by
        // 700. Later calls keep the size the user has set.
        resize(std::min(1100, frei.width() - 60), std::min(700, frei.height() - 80));
        gezeigt_ = true;
    }
    show();
    raise();
    activateWindow();
}

void Jahrgangsfenster::folgen() {
    // Any number of changes while the window is hidden cost a single evaluation, at the next
    // zeigen().
    veraltet_ = true;
    if (isVisible()) auswerten();
}

void Jahrgangsfenster::auswerten() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    uebersicht::Jahrgangsuebersicht u = uebersicht::jahrgangAuswerten(M);
    // Override cursors are stacked, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    veraltet_ = false;
    // Title and counts are taken from u here, before its vectors are moved into the models below.
    setWindowTitle(titel() + " – " + QString::number(u.schueler.size()) + " Schülerdateien");
    stand_->setText(QString("%1 Schülerdateien, davon %2 nicht möglich oder nicht lesbar")
                        .arg(u.schueler.size())
                        .arg(u.nichtMoeglich()));
    // The student by the file, the course by name and kind: where the teacher was stays current,
    // and the keyboard starts on the first row.
    const Zeilenwahl schueler = zeilenwahl(*schuelerTabelle_, 1), kurs = zeilenwahl(*kursTabelle_, 2);
    // The chosen rows have been noted above and are looked up again after both models have their
    // new contents. Noting them after this line would find the new rows.
    schueler_.setzen(std::move(u.schueler));
    kurse_.setzen(std::move(u.kurse));
    zeilenwahlWiederherstellen(*schuelerTabelle_, schueler);
    zeilenwahlWiederherstellen(*kursTabelle_, kurs);
    for (QTableView* t : {schuelerTabelle_, kursTabelle_}) spaltenAnpassen(*t);
    // Called directly, because restoring a row need not report a change, though the names and
    // numbers behind it may be new.
    kursGewaehlt();
}

// The current row of the table is one of the proxy: if sorting puts source row 5 on top, view row
// 0 is mapped back to 5. The result is null without a current row, and otherwise points into
// kurse_, so it must not be kept beyond the next setzen().
const uebersicht::Kurszeile* Jahrgangsfenster::aktuellerKurs() const {
    QModelIndex aktuell = kurseSortiert_.mapToSource(kursTabelle_->currentIndex());
    return aktuell.isValid() ? &kurse_.zeilen()[std::size_t(aktuell.row())] : nullptr;
}

void Jahrgangsfenster::kursGewaehlt() {
    // A half-year's column chooses that half-year.
    if (auto h = Kursmodell::halbjahr(kursTabelle_->currentIndex().column())) halbjahr_->setCurrentIndex(*h);
    // The combo box reports only a real change of half-year, so another course in the same
    // half-year needs this call. When the half-year changes too, halbjahrGewaehlt() runs twice
    // with the same result.
    halbjahrGewaehlt(halbjahr_->currentIndex());
}

void Jahrgangsfenster::halbjahrGewaehlt(int halbjahr) {
    // A combo box reports -1 when no entry is current, which would be no index into the
    // half-years.
    if (halbjahr < 0) return;
    // The chart gets all courses, so it is filled even when none is chosen. Only the names and the
    // button depend on the current course.
    diagramm_->zeigen(kurse_.zeilen(), halbjahr);
    const uebersicht::Kurszeile* kurs = aktuellerKurs();
    ausfallBut_->setEnabled(kurs != nullptr);
    QStringList namen;
    if (kurs)
        for (const auto& s : kurs->halbjahre[std::size_t(halbjahr)]) namen << qs(s.name);
    // Set without a course as well: the empty list clears the names of the one chosen before.
    kursSchueler_->setStringList(namen);
    kursSchuelerLab_->setText(
        kurs ? QString("Schüler in %1 in %2: %3")
                   .arg(qs(kurs->bezeichnung()), halbjahr_->currentText())
                   .arg(namen.size())
             : QString("Schüler des Kurses: keiner gewählt"));
}

void Jahrgangsfenster::ausfallZeigen() {
    const uebersicht::Kurszeile* kurs = aktuellerKurs();
    // The button is disabled without a course, but the pointer is used below and so is checked
    // here too.
    if (!kurs) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto betroffene = uebersicht::ausfallBedenken(M, *kurs);
    QApplication::restoreOverrideCursor();
    // Created on first use and then kept. It is owned by ausfall_ and is also a child of this
    // window; as a member it is destroyed before the base class deletes the children and leaves
    // their list, so it isn't deleted twice.
    if (!ausfall_) ausfall_ = std::make_unique<Ausfallfenster>(this, schuelerOeffnen_);
    ausfall_->zeigen(qs(kurs->bezeichnung()), std::move(betroffene));
}

void Jahrgangsfenster::alsCsvSpeichern(const std::string& text, const QString& tabellenname) {
    // Proposes a name in the level's directory made of title, table name and ending, so the files
    // for students and courses don't replace each other.
    const QString vorschlag = QString::fromStdString(
        files::textAusPfad(plan::stufenverzeichnis(M) /
                           files::pfadAusText(titel().toStdString() + " " + tabellenname.toStdString() + ".csv")));
    QFileDialog dialog(this, "Als CSV speichern", vorschlag, "CSV-Dateien (*.csv);;Alle Dateien (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "Liste" becomes "Liste.csv".
    dialog.setDefaultSuffix("csv");
    // Cancelling ends here without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (auto gespeichert = csvSpeichern(files::pfadAusText(dialog.selectedFiles().constFirst().toStdString()), text);
        !gespeichert)
        QMessageBox::critical(this, "Kurslotse", qs(gespeichert.grund()));
}

void Jahrgangsfenster::drucken(const QAbstractItemModel& tabelle, const QString& tabellenname) {
    // The day comes from the platform's clock and is printed without leading zeros: day 7 of month
    // 3 begins "7. 3.".
    vcl::DatumZeit heute = plattform_.jetzt();
    tabelleDrucken(
        this, tabelle,
        {titel() + " – " + tabellenname, QString("%1. %2. %3").arg(heute.tag).arg(heute.monat).arg(heute.jahr)});
}

}  // namespace qtui
