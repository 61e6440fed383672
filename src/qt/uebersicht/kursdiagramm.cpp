#include "qt/uebersicht/kursdiagramm.h"

#include <QCollator>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <map>

#include "model/kalender.h"

namespace qtui {

Kursdiagramm::Kursdiagramm(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName("Balkendiagramm der Schülerzahlen je Kurs");
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void Kursdiagramm::zeigen(const std::vector<uebersicht::Kurszeile>& kurse, int halbjahr) {
    QChart* diagramm = chart();
    diagramm->removeAllSeries();
    for (QAbstractAxis* achse : diagramm->axes()) {
        diagramm->removeAxis(achse);
        delete achse;
    }
    const QString halbjahrName = QString::fromStdString(model::HalbjahrName(model::qualiHalbjahr(halbjahr + 1)));
    diagramm->setTitle("Schülerzahlen in " + halbjahrName);

    // The subjects in German order from the top, where the axis has its last category; each with
    // its number per kind.
    QStringList faecher;
    for (const auto& k : kurse)
        if (!faecher.contains(QString::fromStdString(k.kurs))) faecher << QString::fromStdString(k.kurs);
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    std::sort(faecher.begin(), faecher.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) > 0; });
    std::map<uebersicht::Kursart, std::vector<int>> jeArt;
    std::vector<int> jeFach(std::size_t(faecher.size()), 0);
    for (const auto& k : kurse) {
        auto& z = jeArt[k.art];
        z.resize(std::size_t(faecher.size()), 0);
        const auto fach = std::size_t(faecher.indexOf(QString::fromStdString(k.kurs)));
        z[fach] = k.anzahl(halbjahr);
        jeFach[fach] += k.anzahl(halbjahr);
    }
    const int groesste = jeFach.empty() ? 0 : *std::max_element(jeFach.begin(), jeFach.end());

    // One bar lying down per subject, so that every subject's name can be read beside it; its
    // kinds one after the other in their colours, so that a bar stays thick with many kinds.
    auto* reihe = new QHorizontalStackedBarSeries;
    reihe->setBarWidth(0.7);
    for (auto art : uebersicht::Kursarten) {
        // A kind with no student in the half-year takes no room.
        auto it = jeArt.find(art);
        if (it == jeArt.end() || std::all_of(it->second.begin(), it->second.end(), [](int n) { return n == 0; }))
            continue;
        const QString name = QString::fromStdString(uebersicht::kursartName(art));
        auto* satz = new QBarSet(name);
        for (int n : it->second) *satz << n;
        reihe->append(satz);
    }
    // What the bars show, for those who cannot see them: from the top, as they stand.
    QStringList beschreibung;
    for (qsizetype i = faecher.size() - 1; i >= 0; --i)
        for (QBarSet* satz : reihe->barSets())
            if (int n = int(satz->at(i)); n > 0)
                beschreibung << faecher[i] + " " + satz->label() + " " + QString::number(n);
    diagramm->addSeries(reihe);
    auto* namen = new QBarCategoryAxis;
    namen->append(faecher);
    namen->setTruncateLabels(false);
    auto* zahlen = new QValueAxis;
    zahlen->setRange(0, std::max(groesste, 1));
    zahlen->setLabelFormat("%d");
    zahlen->setTickType(QValueAxis::TicksDynamic);
    zahlen->setTickInterval(std::max(1, (groesste + 9) / 10));
    diagramm->addAxis(namen, Qt::AlignLeft);
    diagramm->addAxis(zahlen, Qt::AlignBottom);
    reihe->attachAxis(namen);
    reihe->attachAxis(zahlen);
    setAccessibleDescription("Schülerzahlen in " + halbjahrName + ": " + beschreibung.join(", "));
}

}  // namespace qtui
