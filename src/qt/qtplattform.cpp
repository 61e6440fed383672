/*
 * Answers the program's requests for dialogs, printing, time and screen data with Qt, converting
 * between std::string and QString at the boundary. Each dialog method first calls vorDialog(),
 * which refreshes the bound windows and yields the parent window; the returned object brings that
 * window back to the front when the method ends. A cancelled file, print or choice dialog comes
 * back as an empty optional. Printing takes two steps that share drucker_: druckDialog() creates
 * and configures the printer, and drucken() draws on it later.
 */
#include "qt/qtplattform.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "qt/binder.h"
#include "qt/pdf.h"
#include "qt/zeichnen.h"

namespace qtui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// "Name (*.abi)|*.abi|…" → "Name (*.abi);;…"
QString qtFilter(const std::string& filter) {
    QStringList teile = qs(filter).split('|');
    QStringList namen;
    // Names stand at even positions and patterns at odd ones: "A (*.a)|*.a|B (*.b)|*.b" splits
    // into four parts and gives "A (*.a);;B (*.b)". Qt takes the patterns from the parentheses, so
    // the odd parts can be dropped.
    for (int i = 0; i < teile.size(); i += 2) namen << teile[i];
    return namen.join(";;");
}

QString startPfad(const vcl::DateiDialog& d) {
    QDir dir(d.verzeichnis.empty() ? QDir::currentPath() : qs(d.verzeichnis));
    // Without a file name the dialog starts in the directory with no name suggested.
    return d.dateiName.empty() ? dir.path() : dir.filePath(qs(d.dateiName));
}

std::optional<std::string> ergebnis(const QString& pfad) {
    // Qt's file dialog reports a cancel as an empty string.
    if (pfad.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(pfad).toStdString();
}

}  // namespace

QtPlattform::QtPlattform() = default;
QtPlattform::~QtPlattform() = default;

// A modal dialog stops the screen where it is: first show what the handler has done so far.
QtPlattform::DialogEltern QtPlattform::vorDialog() {
    // Until a binder is connected there is no state to copy, and Qt's own active window serves as
    // parent.
    if (!binder_) return DialogEltern(QApplication::activeWindow());
    binder_->auffrischen();
    return DialogEltern(binder_->aktivesFenster());
}

QtPlattform::DialogEltern::~DialogEltern() {
    // Callers declare this object before their dialog, so it is destroyed after it and the window
    // is activated once the dialog has gone. A window hidden in the meantime is left alone.
    if (fenster_ && fenster_->isVisible()) fenster_->activateWindow();
}

vcl::DatumZeit QtPlattform::jetzt() const {
    // The clock is read once, so date and time belong together even when midnight passes between
    // the fields.
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().day(), t.date().month(), t.date().year(), t.time().hour(), t.time().minute()};
}

vcl::Groesse QtPlattform::bildschirm() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    // A size to lay out with when Qt knows no screen.
    if (!screen) return {1280, 800};
    return {screen->size().width(), screen->size().height()};
}

std::string QtPlattform::dezimalTrenner() const { return QString(QLocale::system().decimalPoint()).toStdString(); }

std::string QtPlattform::arbeitsVerzeichnis() const { return QDir::currentPath().toStdString(); }

std::optional<std::string> QtPlattform::oeffnenDialog(const vcl::DateiDialog& d) {
    const DialogEltern eltern = vorDialog();
    return ergebnis(QFileDialog::getOpenFileName(eltern.fenster(), qs(d.titel), startPfad(d), qtFilter(d.filter)));
}

std::optional<std::string> QtPlattform::speichernDialog(const vcl::DateiDialog& d) {
    // The dialog asks before it replaces a file; with the extension added by the dialog itself it
    // asks about the file that will be written, not about the name as typed.
    const DialogEltern eltern = vorDialog();
    QFileDialog dialog(eltern.fenster(), qs(d.titel), startPfad(d), qtFilter(d.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(qs(d.endung));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ergebnis(dialog.selectedFiles().constFirst());
}

vcl::DruckSeite druckSeite(QPrinter& printer) {
    // The paint rectangle leaves out the margins, so the size handed back is the printable area in
    // the printer's own pixels.
    QRect seite = printer.pageLayout().paintRectPixels(printer.resolution());
    return {seite.width(), seite.height(), printer.resolution()};
}

std::optional<vcl::DruckSeite> QtPlattform::druckDialog(int kopien) {
    // The printer is a member because it must outlive this call: drucken() uses the settings
    // chosen here. Each call replaces the previous printer.
    drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set before the dialog is built, so that it opens with this number and the user can still
    // change it.
    drucker_->setCopyCount(kopien);
    const DialogEltern eltern = vorDialog();
    QPrintDialog dialog(drucker_.get(), eltern.fenster());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return druckSeite(*drucker_);
}

void QtPlattform::drucken(const vcl::Canvas& seite) {
    // Without an earlier druckDialog() there is no printer, and the call does nothing.
    if (!drucker_) return;
    // Printing into a file replaces an existing file only by a complete one.
    if (QString datei = drucker_->outputFileName(); !datei.isEmpty()) {
        // Layout and resolution come from the printer, not from the program's PDF page, so that
        // the drawing meets the same page size that druckSeite() reported.
        if (auto geschrieben = pdfSchreiben(seite, QFile::encodeName(datei).toStdString(), drucker_->pageLayout(),
                                            drucker_->resolution());
            !geschrieben)
            fehler("Die PDF-Datei „" + datei.toStdString() + "“ konnte nicht geschrieben werden (" +
                   geschrieben.grund() + ").");
        return;
    }
    // The painter's destructor ends the print job when the method returns.
    QPainter painter(drucker_.get());
    zeichne(painter, seite);
}

bool QtPlattform::frageJaNein(const std::string& titel, const std::string& text) {
    const DialogEltern eltern = vorDialog();
    QMessageBox frage(QMessageBox::Information, qs(titel), qs(text), QMessageBox::Yes | QMessageBox::No,
                      eltern.fenster());
    // Escape counts as No here, so only an explicit Yes gives true.
    return frage.exec() == QMessageBox::Yes;
}

void QtPlattform::information(const std::string& titel, const std::string& text) {
    const DialogEltern eltern = vorDialog();
    QMessageBox::information(eltern.fenster(), qs(titel), qs(text));
}

void QtPlattform::fehler(const std::string& text) {
    const DialogEltern eltern = vorDialog();
    QMessageBox::critical(eltern.fenster(), "Kurslotse", qs(text));
}

std::optional<int> QtPlattform::auswahl(const std::string& titel, const std::string& text,
                                        const std::vector<std::string>& eintraege) {
    const DialogEltern eltern = vorDialog();
    // The dialog lives on the stack and owns the widgets created below through their parent, so
    // they need no delete.
    QDialog dialog(eltern.fenster());
    dialog.setWindowTitle(qs(titel));
    auto* frage = new QLabel(qs(text), &dialog);
    frage->setWordWrap(true);
    // All items at once, and none taken until the user takes one: a hasty Return chooses nothing.
    auto* liste = new QListWidget(&dialog);
    // The items keep the order of eintraege, which the returned row relies on; sorting the list
    // would break that link.
    for (const auto& eintrag : eintraege) liste->addItem(qs(eintrag));
    liste->setAccessibleName(qs(text));
    frage->setBuddy(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // OK follows the selection in both directions: it is disabled again when the selection is
    // cleared.
    QObject::connect(liste, &QListWidget::itemSelectionChanged, ok,
                     [liste, ok] { ok->setEnabled(!liste->selectedItems().isEmpty()); });
    QObject::connect(liste, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* aufbau = new QVBoxLayout(&dialog);
    aufbau->addWidget(frage);
    aufbau->addWidget(liste);
    aufbau->addWidget(knoepfe);
    liste->setFocus();
    // A double click accepts the dialog without going through the OK button, so the selection is
    // checked here as well before its first item is read.
    if (dialog.exec() != QDialog::Accepted || liste->selectedItems().isEmpty()) return std::nullopt;
    // The result is a zero-based index into eintraege: choosing the third entry returns 2.
    return liste->row(liste->selectedItems().constFirst());
}

}  // namespace qtui
