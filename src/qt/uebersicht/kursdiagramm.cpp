#include "qt/uebersicht/kursdiagramm.h"

#include <QCollator>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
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

    // The subjects in German order, each with its number per kind.
    QStringList faecher;
    for (const auto& k : kurse)
        if (!faecher.contains(QString::fromStdString(k.kurs))) faecher << QString::fromStdString(k.kurs);
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    std::sort(faecher.begin(), faecher.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    std::map<uebersicht::Kursart, std::vector<int>> zahlen;
    int groesste = 0;
    for (const auto& k : kurse) {
        auto& z = zahlen[k.art];
        z.resize(std::size_t(faecher.size()), 0);
        int anzahl = k.anzahl(halbjahr);
        z[std::size_t(faecher.indexOf(QString::fromStdString(k.kurs)))] = anzahl;
        groesste = std::max(groesste, anzahl);
    }

    auto* reihe = new QBarSeries;
    QStringList beschreibung;
    for (auto art : uebersicht::Kursarten) {
        auto it = zahlen.find(art);
        if (it == zahlen.end()) continue;
        const QString name = QString::fromStdString(uebersicht::kursartName(art));
        auto* satz = new QBarSet(name);
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            *satz << it->second[i];
            if (it->second[i] > 0) beschreibung << faecher[qsizetype(i)] + " " + name + " " + QString::number(it->second[i]);
        }
        reihe->append(satz);
    }
    diagramm->addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->append(faecher);
    x->setLabelsAngle(-60);
    auto* y = new QValueAxis;
    y->setRange(0, std::max(groesste, 1));
    y->setLabelFormat("%d");
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickInterval(std::max(1, (groesste + 9) / 10));
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    // What the bars show, for those who cannot see them.
    setAccessibleDescription("Schülerzahlen in " + halbjahrName + ": " + beschreibung.join(", "));
}

}  // namespace qtui
