// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/tests/itertwin.h"

#include "common/widgets/radiogroup.h"
#include "tests/support/iterparts.h"

#include <QPushButton>

namespace testsupport {

IterTwin::IterTwin()
{
    // The path is drawn in the order of its points.
    m_chart.setOrderNone(int(iterview::IterationSeries::Path));
}

// Call it once the window has made its own connections, since Qt calls slots in the order they
// were connected. The window is the context object, so its end drops the connections; the twin
// must live as long as clicks can come.
void IterTwin::follow(QWidget *window)
{
    using iterview::Press;
    const testsupport::IterParts parts = testsupport::iterParts(window);
    common::RadioGroup *group = parts.modeGroup;
    QObject::connect(group, &common::RadioGroup::clicked, window, [this, group] { chooseMode(group->itemIndex() == 0); });
    const std::pair<QPushButton *, Press> buttons[] = {
        {parts.startButton, Press::StartOrIncrease}, {parts.decreaseButton, Press::Decrease}, {parts.stepButton, Press::Step}};
    // The init-capture copies the press, as a structured binding cannot be captured by name before
    // C++20.
    for (auto [button, what] : buttons)
        QObject::connect(button, &QPushButton::clicked, window, [this, what = what] { press(what); });
}

} // namespace testsupport
