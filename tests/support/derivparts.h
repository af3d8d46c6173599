// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/labelededit.h"
#include "common/widgets/memo.h"
#include "common/widgets/panel.h"
#include "common/widgets/spinedit.h"

#include <QChartView>
#include <QXYSeries>
#include <QWidget>

#include <array>

namespace testsupport {

// The parts of derivview's main window by role, found by the names the window gives
// them; nullptr where a part is missing.
struct DerivParts
{
    common::Panel *leftPanel = nullptr;                   // the texts and the coefficients
    common::Panel *coefficientPanel = nullptr;            // the spin fields, the read-outs and the hint
    common::Panel *chartPanel = nullptr;                  // under the chart
    common::Memo *heading = nullptr;                      // the heading
    common::Memo *instruction = nullptr;                  // what to do
    common::Memo *hint = nullptr;                         // which value changes, in its colour
    common::Memo *remarks = nullptr;                      // shown once a coefficient is touched
    std::array<common::SpinEdit *, 4> coefficients = {};  // a0 .. a3
    std::array<common::LabeledEdit *, 4> readouts = {};   // Y, Y', Y'', Y''' at x = 0
    QChartView *chart = nullptr;                          // the cubic, its tangent and the verticals
    std::array<QXYSeries *, 5> series = {};               // in the order of derivview::PlotSeries
};

DerivParts derivParts(const QWidget *window);

} // namespace testsupport
