// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterationsession.h"

namespace iterview {

IterationSession::IterationSession(common::SeriesSink &chart)
    : m_model(chart)
{
    // The body runs after all members have their initial values, so m_automatic is already true
    // here and ШАГ starts out not pressable.
    m_states.created(m_automatic);
}

void IterationSession::chooseMode(bool automatic)
{
    m_automatic = automatic;
    m_states.modeChosen(automatic);
}

void IterationSession::press(Press press)
{
    switch (press) {
    case Press::StartOrIncrease:
        // The model acts before the buttons change, and both get the same mode.
        m_model.startOrIncrease(m_automatic);
        m_states.startPressed(m_automatic);
        break;
    case Press::Decrease:
        m_model.decreaseAndRun(m_automatic);
        m_states.decreasePressed(m_automatic);
        break;
    case Press::Step:
        m_model.step();
        m_states.stepPressed();
        break;
    }
}

} // namespace iterview
