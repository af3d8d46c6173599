// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/pagecontrol.h"
#include "common/widgets/panel.h"
#include "common/widgets/radiogroup.h"
#include "common/widgets/statictext.h"

#include <QChartView>
#include <QPushButton>
#include <QWidget>
#include <QXYSeries>

#include <array>

namespace testsupport {

// The parts of iterview's main window by role, found by the names the window gives
// them; nullptr where a part is missing.
struct IterParts
{
    common::Panel *buttonPanel = nullptr;                  // the buttons and the mode
    common::RadioGroup *modeGroup = nullptr;               // automatic or step by step
    common::StaticText *dampingLabel = nullptr;            // «Демпфирующий » once a run has started
    common::StaticText *coefficientLabel = nullptr;        // «коэффициент: »
    QPushButton *startButton = nullptr;                    // Старт, then Увеличить
    QPushButton *decreaseButton = nullptr;                 // Уменьшить
    QPushButton *stepButton = nullptr;                     // ШАГ
    common::PageControl *pages = nullptr;                  // the page control
    QWidget *chartPage = nullptr;                          // the chart, b, the verdict and the formulas
    QWidget *emptyPage = nullptr;                          // the second page
    QChartView *chart = nullptr;                           // y = x, y = −2x and the path
    std::array<QXYSeries *, 3> series = {};                // in the order of iterview::IterationSeries
    common::StaticText *coefficient = nullptr;             // « b = …»
    common::StaticText *verdict = nullptr;                 // the verdict
    common::StaticText *verdictTail = nullptr;             // its second line
    std::array<common::StaticText *, 3> explanation = {};  // the explanation's three texts
    std::array<QWidget *, 3> formulas = {};                // its formula pictures, in reading order
};

IterParts iterParts(const QWidget *window);

} // namespace testsupport
