// A scaled main window shrinks what the style would draw at a fixed size along with its controls.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include "gebundenes_programm.h"
#include "testkit/pruefzugang.h"

namespace {

TEST(Skalierung, CheckBoxIndicatorsAndFontsFollowTheWindow) {
    const int entwurf = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    struct Fall {
        vcl::Groesse screen;
        double faktor;
    };
    for (const Fall& f : {Fall{{1280, 800}, 1}, Fall{{1024, 768}, 0.8}, Fall{{1920, 1080}, 1.35}}) {
        SCOPED_TRACE(f.screen.breite);
        TempVerzeichnis tmp;
        Programm p({1, 2, 2021, 10, 0}, f.screen);
        p.plattform.verzeichnis = tmp.text();
        GebundenesProgramm g{p};
        g.starten();
        auto& s = steuer(p.F1());
        auto* box = g.widget<QCheckBox>(*s.FS1BoxSchriftl);
        EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), std::lround(entwurf * f.faktor));
        EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box),
                  std::lround(QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight) * f.faktor));
        // Where the style draws the indicator.
        QStyleOptionButton option;
        option.initFrom(box);
        EXPECT_EQ(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).width(), std::lround(entwurf * f.faktor));
        // The check box's caption is 16 pixels high in the design.
        EXPECT_EQ(box->font().pixelSize(), std::lround(16 * f.faktor));
    }
}

}  // namespace
