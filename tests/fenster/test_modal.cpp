// Before a modal dialog opens, the screen shows what the handler has done so far.
#include <QFileDialog>
#include <QTest>
#include <QWindow>

#include "echtes_programm.h"

// Drives the real program to a print or file dialog and checks, from inside that dialog, what is
// visible or offered at that moment. Each test hands its checks to unterDialog before the click
// that opens the dialog, then waits for gesehen. That flag proves the checks ran: without it, a
// dialog that never opened would leave them unexecuted and the test green.
class Modal : public EchtesProgramm {
protected:
    // Looks at the screen while the next dialog is open, then closes it with Escape.
    void unterDialog(std::function<void()> ansehen) {
        beiDialog([ansehen = std::move(ansehen)](QWidget* dialog) {
            ansehen();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
    }
    bool gesehen = false;
};

TEST_F(Modal, NamePanelIsGoneBehindThePrintDialog) {
    starten();
    druckfertigeWahlZeigen();
    klicken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); }));
    klicken(*steuer(bericht).Wahlzetteldrucken);
    // Seeing the panel first gives the later check its meaning: a panel that never opened would
    // also count as not visible.
    ASSERT_TRUE(warten([&] { return widget(*steuer(bericht).NameneingabePanel)->isVisible(); }));

    unterDialog([&] {
        gesehen = true;
        EXPECT_FALSE(widget(*steuer(bericht).NameneingabePanel)->isVisible());
    });
    klicken(*steuer(bericht).OKBut);
    EXPECT_TRUE(warten([&] { return gesehen; })) << "no print dialog";
}

TEST_F(Modal, ChooserIsGoneBehindTheFileDialog) {
    // With this set up, Button3 brings up the chooser; without it, as in the last test, the same
    // button leads straight to a file dialog.
    lehrerStufeAnlegen();
    starten();
    auto& waehler = *anwendung.Form5;
    klicken(*steuer(F1).Button3);
    ASSERT_TRUE(warten([&] { return vorne(waehler); }));

    unterDialog([&] {
        gesehen = true;
        EXPECT_FALSE(fenster(waehler).isVisible());
    });
    klicken(*steuer(waehler).InAnderenverzeichnissenSuchenBut);
    EXPECT_TRUE(warten([&] { return gesehen; })) << "no file dialog";
}

TEST_F(Modal, FileDialogsOfferStudentFilesFirst) {
    starten();
    for (const vcl::Button* knopf : {steuer(F1).Button3, steuer(F1).Button5}) {
        SCOPED_TRACE(knopf->caption);
        // Still true from Button3's pass, the flag would end the wait for Button5's dialog at
        // once.
        gesehen = false;
        unterDialog([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda, so gesehen stays false and the wait below
            // fails too.
            ASSERT_NE(dialog, nullptr);
            gesehen = true;
            EXPECT_EQ(dialog->nameFilters(), QStringList({"Schülerdateien (*.abi)", "Alle Dateien (*)"}));
            EXPECT_EQ(dialog->selectedNameFilter(), "Schülerdateien (*.abi)");
        });
        klicken(*knopf);
        EXPECT_TRUE(warten([&] { return gesehen; })) << "no file dialog";
        // The keys go back to the window, with or without a window manager.
        EXPECT_TRUE(warten([&] { return vorne(F1); })) << "the main window did not get the keyboard back";
    }
}
