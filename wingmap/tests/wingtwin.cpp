// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/tests/wingtwin.h"

#include "tests/support/chartseries.h"

namespace wingmap::testing {

WingTwin::WingTwin()
{
    act(Action::Reset);
}

void WingTwin::act(Action action)
{
    m_model.apply(action);
}

QString WingTwin::difference(const QWidget *window) const
{
    const QString argument = testsupport::chartDifference(window, QStringLiteral("Chart1"), m_argument);
    return argument.isEmpty() ? testsupport::chartDifference(window, QStringLiteral("Chart2"), m_function) : argument;
}

void WingTwin::setParameterText(int edit, const std::string &text)
{
    if (edit >= 0 && edit < 3)
        m_texts[edit] = text;
}

} // namespace wingmap::testing
