// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/labelededit.h"

#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QXYSeries>

#include <array>

namespace testsupport {

// The parts of wingmap's main window by role, found by the names the window gives
// them; nullptr where a part is missing.
struct WingParts
{
    QPushButton *redrawButton = nullptr;                // redraws
    QPushButton *idleButton = nullptr;                  // no action, under the argument plane
    QPushButton *titleButton = nullptr;                 // «показать титул»
    QChartView *argumentChart = nullptr;                // the argument plane Z
    QChartView *functionChart = nullptr;                // the function plane W
    std::array<common::LabeledEdit *, 3> parameters = {}; // Xc, Yc, R
    std::array<QLineEdit *, 3> keyHints = {};           // the keys of Xc, Yc and R, over Z
    QLineEdit *formula = nullptr;                       // W = Z + 1/Z, over W
    // Each plane's series in the order of wingmap::PlaneSeries.
    std::array<QXYSeries *, 4> argumentSeries = {};
    std::array<QXYSeries *, 4> functionSeries = {};
};

WingParts wingParts(const QWidget *window);

} // namespace testsupport
