// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/derivparts.h"

#include "common/widgets/labelededit.h"
#include "common/widgets/memo.h"
#include "common/widgets/panel.h"
#include "common/widgets/spinedit.h"
#include "tests/support/partfinder.h"

namespace testsupport {

using detail::findPart;
using detail::seriesNamed;

DerivParts derivParts(const QWidget *window)
{
    DerivParts p;
    findPart(window, p.leftPanel, QStringLiteral("Panel1"));
    findPart(window, p.coefficientPanel, QStringLiteral("Panel2"));
    findPart(window, p.chartPanel, QStringLiteral("Panel3"));
    findPart(window, p.heading, QStringLiteral("Memo1"));
    findPart(window, p.instruction, QStringLiteral("Memo2"));
    findPart(window, p.hint, QStringLiteral("Memo3"));
    findPart(window, p.remarks, QStringLiteral("Memo4"));
    // a0 is SpinEdit4, a1 .. a3 are SpinEdit1 .. SpinEdit3.
    const int spins[4] = {4, 1, 2, 3};
    // One index joins a coefficient to its read-out: i = 0 pairs SpinEdit4 with LabeledEdit1, i =
    // 1 pairs SpinEdit1 with LabeledEdit2. So coefficients[i] is the coefficient of degree i and
    // readouts[i] the derivative of order i.
    for (int i = 0; i < 4; ++i) {
        findPart(window, p.coefficients[i], QStringLiteral("SpinEdit%1").arg(spins[i]));
        findPart(window, p.readouts[i], QStringLiteral("LabeledEdit%1").arg(i + 1));
    }
    // The chart has to be found before the loop below, which looks for the series in p.chart.
    // Their names start at 2, so series[0] is FastLineSeries2 and series[4] is FastLineSeries6.
    findPart(window, p.chart, QStringLiteral("Chart1"));
    for (int i = 0; i < 5; ++i)
        p.series[i] = seriesNamed(p.chart, QStringLiteral("FastLineSeries%1").arg(i + 2));
    return p;
}

} // namespace testsupport
