#pragma once
#include <QtCharts/QChartView>
#include <vector>

#include "uebersicht/jahrgangsuebersicht.h"

namespace qtui {

// One half-year's numbers of students per course as bars, the course kinds (LK, GK, …) apart.
class Kursdiagramm : public QChartView {
public:
    explicit Kursdiagramm(QWidget* parent = nullptr);
    // Shows the courses' numbers in a half-year (0 = Q1.1).
    void zeigen(const std::vector<uebersicht::Kurszeile>& kurse, int halbjahr);
};

}  // namespace qtui
