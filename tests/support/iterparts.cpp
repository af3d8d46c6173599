// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/iterparts.h"

#include "common/widgets/pagecontrol.h"
#include "common/widgets/panel.h"
#include "common/widgets/radiogroup.h"
#include "common/widgets/statictext.h"
#include "tests/support/partfinder.h"

#include <QPushButton>

namespace testsupport {

using detail::findPart;
using detail::seriesNamed;

// Collects the controls of one window into an IterParts by object name, so tests can reach them by
// role. Each lookup stands alone: a name that is not found, or a null `window`, leaves nullptr in
// its field and the rest go on. The series are the exception in order, since they are sought in
// the chart found just before them.
IterParts iterParts(const QWidget *window)
{
    IterParts p;
    findPart(window, p.buttonPanel, QStringLiteral("Panel1"));
    findPart(window, p.modeGroup, QStringLiteral("RadioGroup1"));
    findPart(window, p.dampingLabel, QStringLiteral("Label1"));
    findPart(window, p.coefficientLabel, QStringLiteral("Label2"));
    findPart(window, p.startButton, QStringLiteral("Button1"));
    findPart(window, p.decreaseButton, QStringLiteral("Button2"));
    findPart(window, p.stepButton, QStringLiteral("Button3"));
    findPart(window, p.pages, QStringLiteral("PageControl1"));
    findPart(window, p.chartPage, QStringLiteral("TabSheet1"));
    findPart(window, p.emptyPage, QStringLiteral("TabSheet2"));
    findPart(window, p.chart, QStringLiteral("Chart1"));
    // Needs p.chart set above; without a chart all three stay nullptr.
    for (int i = 0; i < 3; ++i)
        p.series[i] = seriesNamed(p.chart, QStringLiteral("Series%1").arg(i + 1));
    findPart(window, p.coefficient, QStringLiteral("Varb"));
    findPart(window, p.verdict, QStringLiteral("Proc"));
    findPart(window, p.verdictTail, QStringLiteral("Proc1"));
    // Label1 and Label2 are taken above, so i = 0 gives Label3 with Image1 and i = 2 gives Label5
    // with Image3.
    for (int i = 0; i < 3; ++i) {
        findPart(window, p.explanation[i], QStringLiteral("Label%1").arg(i + 3));
        findPart(window, p.formulas[i], QStringLiteral("Image%1").arg(i + 1));
    }
    return p;
}

} // namespace testsupport
