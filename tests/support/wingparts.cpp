// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/wingparts.h"

#include "common/widgets/labelededit.h"
#include "tests/support/partfinder.h"

#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

using detail::findPart;
using detail::seriesNamed;

// Gathers the window's buttons, edits, charts and chart series into one struct, looking each up by
// its name. The charts are found before the series, as each series is searched for in a chart
// already stored.
WingParts wingParts(const QWidget *window)
{
    WingParts p;
    findPart(window, p.redrawButton, QStringLiteral("Button1"));
    findPart(window, p.idleButton, QStringLiteral("Button2"));
    findPart(window, p.titleButton, QStringLiteral("Button3"));
    findPart(window, p.argumentChart, QStringLiteral("Chart1"));
    findPart(window, p.functionChart, QStringLiteral("Chart2"));
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and indices from 0: i = 0 stands for LabeledEdit1 and Edit1.
        findPart(window, p.parameters[i], QStringLiteral("LabeledEdit%1").arg(i + 1));
        findPart(window, p.keyHints[i], QStringLiteral("Edit%1").arg(i + 1));
    }
    findPart(window, p.formula, QStringLiteral("Edit4"));
    for (int i = 0; i < 4; ++i) {
        p.argumentSeries[i] = seriesNamed(p.argumentChart, QStringLiteral("Series%1").arg(i + 1));
        // The second chart continues the numbering, from Series5 to Series8.
        p.functionSeries[i] = seriesNamed(p.functionChart, QStringLiteral("Series%1").arg(i + 5));
    }
    return p;
}

} // namespace testsupport
