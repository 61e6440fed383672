#pragma once
#include <memory>

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "vcl/plattform.h"

namespace qtui {

class Binder;

// The machine as Qt sees it: clock, screen, regional settings, dialogs and the printer.
class QtPlattform : public vcl::Plattform {
public:
    QtPlattform();
    ~QtPlattform() override;

    // The windows that modal dialogs belong to.
    void verbinden(Binder& binder) { binder_ = &binder; }

    vcl::DatumZeit jetzt() const override;
    vcl::Groesse bildschirm() const override;
    std::string dezimalTrenner() const override;
    std::string arbeitsVerzeichnis() const override;

    std::optional<std::string> oeffnenDialog(const vcl::DateiDialog& dialog) override;
    std::optional<std::string> speichernDialog(const vcl::DateiDialog& dialog) override;
    std::optional<vcl::DruckSeite> druckDialog(int kopien) override;
    void drucken(const vcl::Canvas& seite) override;

    bool frageJaNein(const std::string& titel, const std::string& text) override;
    void information(const std::string& titel, const std::string& text) override;
    void fehler(const std::string& text) override;
    std::optional<int> auswahl(const std::string& titel, const std::string& text,
                               const std::vector<std::string>& eintraege) override;

private:
    // The window a modal dialog belongs to. Once the dialog has closed it has the keyboard again:
    // without a window manager nobody else hands it back, and the keys would go nowhere.
    class DialogEltern {
    public:
        explicit DialogEltern(QWidget* fenster) : fenster_(fenster) {}
        DialogEltern(const DialogEltern&) = delete;
        DialogEltern& operator=(const DialogEltern&) = delete;
        ~DialogEltern();
        QWidget* fenster() const { return fenster_; }

    private:
        QPointer<QWidget> fenster_;
    };
    DialogEltern vorDialog();

    Binder* binder_ = nullptr;
    std::unique_ptr<QPrinter> drucker_;
};

// The page of a printer as the print code sees it.
vcl::DruckSeite druckSeite(QPrinter& printer);

}  // namespace qtui
