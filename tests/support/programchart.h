// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QWidget>

namespace testsupport {

// The chart of any program's main window, for the tests that run all three: plane 0 is
// derivview's and iterview's one chart and wingmap's argument plane Z, plane 1 wingmap's
// function plane W; nullptr where the window has no such chart.
inline QChartView *programChart(const QWidget *window, int plane = 0)
{
    return window ? window->findChild<QChartView *>(plane == 0 ? QStringLiteral("Chart1") : QStringLiteral("Chart2"))
                  : nullptr;
}

} // namespace testsupport
