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
    m_states.created(m_automatic);
}

void IterTwin::follow(QWidget *window)
{
    const testsupport::IterParts parts = testsupport::iterParts(window);
    common::RadioGroup *group = parts.modeGroup;
    QObject::connect(group, &common::RadioGroup::clicked, window, [this, group] { modeChosen(group->itemIndex() == 0); });
    QObject::connect(parts.startButton, &QPushButton::clicked, window, [this] { startPressed(); });
    QObject::connect(parts.decreaseButton, &QPushButton::clicked, window, [this] { decreasePressed(); });
    QObject::connect(parts.stepButton, &QPushButton::clicked, window, [this] { stepPressed(); });
}

void IterTwin::modeChosen(bool automatic)
{
    m_automatic = automatic;
    m_states.modeChosen(automatic);
}

void IterTwin::startPressed()
{
    m_model.startOrIncrease(m_automatic);
    m_states.startPressed(m_automatic);
}

void IterTwin::decreasePressed()
{
    m_model.decreaseAndRun(m_automatic);
    m_states.decreasePressed(m_automatic);
}

void IterTwin::stepPressed()
{
    m_model.step();
    m_states.stepPressed();
}

} // namespace testsupport
