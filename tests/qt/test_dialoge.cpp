// Qt's own dialogs as a German user meets them: German buttons, the question before a file is
// replaced, the information box before all grades are deleted, and the Tahoma faces.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "grades/textbreite.h"
#include "qt/qtplattform.h"
#include "qt/schriften.h"
#include "qt/uebersetzung.h"
#include "testkit/dateien.h"

namespace {

// Runs schritt on the next modal dialog of type D as soon as it is open; a search that found no
// dialog ends with the returned timer.
template <class D>
std::unique_ptr<QTimer> amDialog(std::function<void(D*)> schritt) {
    auto suche = std::make_unique<QTimer>();
    QObject::connect(suche.get(), &QTimer::timeout, suche.get(), [t = suche.get(), schritt] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        t->stop();
        schritt(dialog);
    });
    suche->start(10);
    return suche;
}

QStringList knopfTexte(QWidget* dialog) {
    QStringList texte;
    for (auto* leiste : dialog->findChildren<QDialogButtonBox*>())
        for (auto* knopf : leiste->buttons()) texte << knopf->text().remove('&');
    return texte;
}

TEST(Deutsch, UebersetzungFolgtDemGebietsschemaUndSonstDeutsch) {
    const std::pair<const char*, const char*> faelle[] = {
        {"de_DE", "Abbrechen"}, {"de_AT", "Abbrechen"}, {"fr_FR", "Annuler"}, {"en_US", "Abbrechen"}, {"C", "Abbrechen"},
    };
    for (auto [gebiet, abbrechen] : faelle) {
        QTranslator* t = qtui::qtUebersetzung(QLocale(gebiet), nullptr);
        ASSERT_NE(t, nullptr) << gebiet;
        EXPECT_EQ(t->translate("QPlatformTheme", "Cancel"), abbrechen) << gebiet;
        delete t;
    }
}

TEST(Deutsch, DateiUndDruckdialogSprechenDeutsch) {
    QFileDialog speichern(nullptr, "Speichern");
    speichern.setAcceptMode(QFileDialog::AcceptSave);
    speichern.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(knopfTexte(&speichern).contains("Speichern")) << knopfTexte(&speichern).join(", ").toStdString();
    EXPECT_TRUE(knopfTexte(&speichern).contains("Abbrechen"));

    QPrinter drucker;
    QPrintDialog druck(&drucker);
    EXPECT_TRUE(knopfTexte(&druck).contains("Drucken")) << knopfTexte(&druck).join(", ").toStdString();
    EXPECT_TRUE(knopfTexte(&druck).contains("Abbrechen"));
}

// "Speichern" over an existing "berta.abi": whatever is typed, the dialog asks first; "No"
// returns to it and keeps the file's bytes.
TEST(Ueberschreiben, FragtAuchWennDieEndungErstAngehaengtWird) {
    struct Fall {
        const char* getippt;
        bool ja;
        const char* gespeichert;  // path handed back, empty = cancelled
        bool gefragt;
    };
    const Fall faelle[] = {
        {"berta", false, "", true},         {"berta", true, "berta.abi", true},
        {"berta.abi", false, "", true},     {"berta.abi", true, "berta.abi", true},
        {"berta.txt", false, "berta.txt", false},  // another extension stays; nothing to replace
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt + std::string(f.ja ? " / Ja" : " / Nein"));
        TempVerzeichnis tmp;
        dateiSchreiben(tmp.pfad / "berta.abi", "alte Bytes");
        bool gefragt = false;
        std::unique_ptr<QTimer> frageSuche;
        auto dialogSuche = amDialog<QFileDialog>([&](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(f.getippt);
            frageSuche = amDialog<QMessageBox>([&, dialog](QMessageBox* frage) {
                gefragt = true;
                EXPECT_EQ(frage->icon(), QMessageBox::Warning);
                EXPECT_TRUE(knopfTexte(frage).contains("Ja")) << knopfTexte(frage).join(", ").toStdString();
                frage->button(f.ja ? QMessageBox::Yes : QMessageBox::No)->click();
                // After "No" the dialog is still open: the student may type another name.
                if (!f.ja) QTimer::singleShot(50, dialog, [dialog] { if (dialog->isVisible()) dialog->reject(); });
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        qtui::QtPlattform plattform;
        vcl::DateiDialog d;
        d.verzeichnis = tmp.text();
        d.endung = "abi";
        auto pfad = plattform.speichernDialog(d);

        EXPECT_EQ(gefragt, f.gefragt);
        if (f.gespeichert[0] == '\0') {
            EXPECT_FALSE(pfad.has_value());
        } else {
            ASSERT_TRUE(pfad.has_value());
            EXPECT_EQ(files::pfadAusText(*pfad), tmp.pfad / f.gespeichert);
        }
        EXPECT_EQ(dateiLesen(tmp.pfad / "berta.abi"), "alte Bytes");
    }
}

TEST(Meldung, AlleNotenLoeschenFragtInEinemInformationsfenster) {
    for (bool ja : {false, true}) {
        auto suche = amDialog<QMessageBox>([ja](QMessageBox* frage) {
            EXPECT_EQ(frage->icon(), QMessageBox::Information);
            EXPECT_EQ(knopfTexte(frage), (QStringList{"Ja", "Nein"}));
            frage->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        qtui::QtPlattform plattform;
        EXPECT_EQ(plattform.frageJaNein("Information", "Wollen Sie wirklich alle Noten löschen ?"), ja);
    }
}

// The widths the grade table measures for its underlines are those Qt draws, in both faces.
TEST(Schriften, GemesseneBreitenStimmenMitDenGezeichnetenUeberein) {
    for (bool fett : {false, true}) {
        for (int groesse : {10, 12, 14, 16}) {
            vcl::Font font;
            font.name = "Tahoma";
            font.size = groesse;
            font.bold = fett;
            QFont q = qtui::qFont(font);
            EXPECT_EQ(QFontInfo(q).family(), "Tahoma");
            EXPECT_EQ(QFontInfo(q).styleName(), fett ? "Bold" : "Regular");  // a face of its own, not synthesised
            for (const char* text : {"0123456789", "(4) ", "Abitur bestanden mit der Abiturnote"}) {
                int gezeichnet = QFontMetrics(q).horizontalAdvance(QString::fromUtf8(text));
                EXPECT_NEAR(grades::TextBreite(font, text), gezeichnet, 1 + gezeichnet / 50)
                    << text << (fett ? " fett " : " normal ") << groesse;
            }
        }
    }
}

}  // namespace
