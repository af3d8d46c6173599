// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/tests/wingtwin.h"

#include "tests/support/chartseries.h"
#include "tests/support/wingparts.h"

namespace testsupport {

// Runs a Joukowski model on two recording charts and compares them with a window's, the function
// plane only once the argument plane matches. The constructor applies the reset, since a new model
// holds zeros; texts for edits outside 0 .. 2 are dropped.
WingTwin::WingTwin()
{
    act(wingmap::Action::Reset);
}

void WingTwin::act(wingmap::Action action)
{
    m_model.apply(action);
}

QString WingTwin::difference(const QWidget *window) const
{
    const testsupport::WingParts parts = testsupport::wingParts(window);
    const QString argument = testsupport::chartDifference(parts.argumentChart, m_argument);
    return argument.isEmpty() ? testsupport::chartDifference(parts.functionChart, m_function) : argument;
}

void WingTwin::setParameterText(int edit, const std::string &text)
{
    if (edit >= 0 && edit < 3)
        m_texts[edit] = text;
}

} // namespace testsupport
