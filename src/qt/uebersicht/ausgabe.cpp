/*
 * Saves a text to a file as a whole and lays out an item model on the pages of a paged device.
 * tabelleZeichnen works in two passes: it measures columns and rows and splits the rows into
 * pages, because each footer names the total, and then draws page after page. tabelleAlsPdf runs
 * it inside pdfSchreiben. tabelleDrucken asks the user, takes that same PDF path when a file was
 * chosen and otherwise draws on the printer. Failures travel back as model::Fehler, and
 * tabelleDrucken turns them into messages.
 */
#include "qt/uebersicht/ausgabe.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "files/pfad.h"
#include "qt/pdf.h"
#include "qt/schriften.h"

namespace qtui {

model::Ergebnis<> csvSpeichern(const std::filesystem::path& pfad, const std::string& text) {
    const QString name = QString::fromStdString(files::textAusPfad(pfad));
    auto fehler = [&](const QString& warum) {
        return model::Fehler{
            ("Die Datei „" + name + "“ konnte nicht gespeichert werden (" + warum + ").").toStdString()};
    };
    // QSaveFile collects the bytes in a temporary file and puts it in the target's place only in
    // commit(), so every return before that drops the new bytes and keeps the old file.
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
    if (datei.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        // The reason is read first, so that cancelling can't put another error in its place.
        QString warum = datei.errorString();
        datei.cancelWriting();
        return fehler(warum);
    }
    // Buffered bytes may reach the disk only here, so a full disk can still show up after a write
    // that seemed to succeed.
    if (!datei.commit()) return fehler(datei.errorString());
    return {};
}

namespace {

constexpr int Textflags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont schrift(int punkte, bool fett) {
    vcl::Font f;
    f.size = punkte;
    f.bold = fett;
    return qFont(f);
}

// Where each column starts and how wide it is: as wide as its widest text, no column wider than a
// third of the page, and all of them together no wider than the page.
std::vector<int> spaltenbreiten(const QAbstractItemModel& t, const QFontMetrics& text, const QFontMetrics& kopf,
                                int seitenbreite, int abstand) {
    const int spalten = t.columnCount();
    std::vector<int> breiten(std::size_t(spalten), 0);
    for (int s = 0; s < spalten; ++s) {
        int b = kopf.horizontalAdvance(t.headerData(s, Qt::Horizontal).toString());
        for (int z = 0; z < t.rowCount(); ++z) b = std::max(b, text.horizontalAdvance(t.index(z, s).data().toString()));
        // On a page 900 wide with a gap of 20, a text of 150 gives a column of 170, while one of
        // 500 is held to 300 and wraps when drawn.
        breiten[std::size_t(s)] = std::min(b + abstand, seitenbreite / 3);
    }
    int summe = 0;
    for (int b : breiten) summe += b;
    // Four columns of 300 on a page 900 wide add up to 1200, so each shrinks to 300 * 900 / 1200 =
    // 225. The division rounds down, so the sum can't pass the page's width again.
    if (summe > seitenbreite)
        for (int& b : breiten) b = int(qint64(b) * seitenbreite / summe);
    return breiten;
}

}  // namespace

model::Ergebnis<> tabelleZeichnen(QPainter& p, QPagedPaintDevice& geraet, const QAbstractItemModel& t,
                                  const Druckkopf& kopf) {
    // The painter's origin is already the corner of the printable area, so only the size of the
    // rectangle is used. Its offset by the margins would count them twice.
    const QRect seite(QPoint(0, 0), geraet.pageLayout().paintRectPixels(geraet.logicalDpiX()).size());
    const QFont textSchrift = schrift(9, false), kopfSchrift = schrift(9, true), titelSchrift = schrift(12, true);
    // Measured for the device itself: its resolution differs from the screen's, and widths taken
    // for the screen would not fit what is drawn.
    const QFontMetrics text(textSchrift, &geraet), spaltenkopf(kopfSchrift, &geraet), titel(titelSchrift, &geraet);
    // The space between two columns; a text never takes all of its column's width, so none wraps
    // for the rounding of its measure.
    const int abstand = text.averageCharWidth() * 2, luft = abstand / 2;
    const std::vector<int> breiten = spaltenbreiten(t, text, spaltenkopf, seite.width(), abstand);

    // A row is as high as its highest cell, its texts wrapped to their columns.
    auto hoehe = [&](const QFontMetrics& fm, auto zelltext) {
        int h = fm.height();
        for (int s = 0; s < t.columnCount(); ++s)
            h = std::max(
                h, fm.boundingRect(QRect(0, 0, breiten[std::size_t(s)] - luft, seite.height()), Textflags, zelltext(s))
                       .height());
        // A third of a line stays free below the text: three lines of 30 give a row of 90 + 10 =
        // 100.
        return h + fm.height() / 3;
    };
    const int kopfzeile = hoehe(spaltenkopf, [&](int s) { return t.headerData(s, Qt::Horizontal).toString(); });
    // Rows may fill the space from oben to unten. Below it two text lines are kept back, and the
    // page number stands on the last of them.
    const int oben = titel.height() * 2 + kopfzeile, unten = seite.height() - text.height() * 2;

    // Which rows each page holds; a page holds at least one row, however high.
    std::vector<std::pair<int, int>> seiten;  // first row, row after the last
    // With oben 100, unten 500 and three rows of 150, rows 0 and 1 end at 400. Row 2 would end at
    // 550, so the page (0, 2) is closed and row 2 starts the next one at 100. The last row closes
    // the page it stands on, here (2, 3).
    for (int z = 0, y = oben, erste = 0; z < t.rowCount(); ++z) {
        int h = hoehe(text, [&](int s) { return t.index(z, s).data().toString(); });
        if (y + h > unten && z > erste) seiten.emplace_back(erste, z), erste = z, y = oben;
        y += h;
        if (z + 1 == t.rowCount()) seiten.emplace_back(erste, z + 1);
    }
    // A table without rows still gets one page, with title, column headings and "Seite 1 von 1".
    if (seiten.empty()) seiten.emplace_back(0, 0);

    auto zeileZeichnen = [&](int y, int h, auto zelltext) {
        for (int s = 0, x = 0; s < t.columnCount(); x += breiten[std::size_t(s)], ++s)
            p.drawText(QRect(x, y, breiten[std::size_t(s)] - luft, h), Textflags, zelltext(s));
    };
    const int anzahl = int(seiten.size());
    for (int n = 0; n < anzahl; ++n) {
        // The device starts out on its first page, so a new one is begun only from the second on.
        if (n > 0 && !geraet.newPage()) return model::Fehler{"Eine weitere Seite konnte nicht begonnen werden"};
        p.setFont(titelSchrift);
        p.drawText(QRect(0, 0, seite.width(), titel.height()), Qt::AlignLeft | Qt::AlignTop, kopf.titel);
        p.setFont(textSchrift);
        p.drawText(QRect(0, 0, seite.width(), titel.height()), Qt::AlignRight | Qt::AlignBottom, kopf.datum);
        p.setFont(kopfSchrift);
        int y = titel.height() * 2;
        zeileZeichnen(y, kopfzeile, [&](int s) { return t.headerData(s, Qt::Horizontal).toString(); });
        // The line runs through the middle of the free third below the headings: with a line
        // height of 30 that space is 10, and the line lies 5 above its end.
        p.drawLine(0, y + kopfzeile - spaltenkopf.height() / 6, seite.width(),
                   y + kopfzeile - spaltenkopf.height() / 6);
        y += kopfzeile;
        p.setFont(textSchrift);
        for (int z = seiten[std::size_t(n)].first; z < seiten[std::size_t(n)].second; ++z) {
            auto zelltext = [&](int s) { return t.index(z, s).data().toString(); };
            // Measured just as when the pages were split. If the two ways differed, rows could run
            // into the footer.
            int h = hoehe(text, zelltext);
            zeileZeichnen(y, h, zelltext);
            y += h;
        }
        p.drawText(QRect(0, seite.height() - text.height(), seite.width(), text.height()), Qt::AlignHCenter,
                   QString("Seite %1 von %2").arg(n + 1).arg(anzahl));
    }
    return {};
}

model::Ergebnis<> tabelleAlsPdf(const std::filesystem::path& pfad, const QAbstractItemModel& t, const Druckkopf& kopf,
                                const QPageLayout& layout, int aufloesung) {
    return pdfSchreiben(pfad, layout, aufloesung, [&](QPdfWriter& writer, QPainter& painter) {
        return tabelleZeichnen(painter, writer, t, kopf);
    });
}

void tabelleDrucken(QWidget* eltern, const QAbstractItemModel& t, const Druckkopf& kopf) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(kopf.titel);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted) return;
    // Printing into a file replaces an existing file only by a complete one.
    if (QString datei = drucker.outputFileName(); !datei.isEmpty()) {
        // Layout and resolution come from the printer after the dialog, so the PDF keeps the paper
        // and orientation chosen there.
        if (auto geschrieben = tabelleAlsPdf(files::pfadAusText(datei.toStdString()), t, kopf, drucker.pageLayout(),
                                             drucker.resolution());
            !geschrieben)
            QMessageBox::critical(eltern, "Kurslotse",
                                  "Die PDF-Datei „" + datei + "“ konnte nicht geschrieben werden (" +
                                      QString::fromStdString(geschrieben.grund()) + ").");
        return;
    }
    QPainter painter;
    model::Ergebnis<> gedruckt = painter.begin(&drucker)
                                     ? tabelleZeichnen(painter, drucker, t, kopf)
                                     : model::Ergebnis<>(model::Fehler{"Der Drucker nimmt keinen Auftrag an"});
    // Ends the print job before a message box waits for the user. A painter whose begin() failed
    // is not active and has nothing to end.
    if (painter.isActive()) painter.end();
    if (!gedruckt)
        QMessageBox::critical(
            eltern, "Kurslotse",
            "Die Tabelle konnte nicht gedruckt werden (" + QString::fromStdString(gedruckt.grund()) + ").");
}

}  // namespace qtui
