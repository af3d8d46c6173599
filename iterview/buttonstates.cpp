// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/buttonstates.h"

namespace iterview {

void ButtonStates::created(bool automatic)
{
    modeChosen(automatic);
    // modeChosen() can set m_step but never clears it, so the automatic case is cleared here.
    if (automatic)
        m_step = false;
}

void ButtonStates::modeChosen(bool automatic)
{
    if (!automatic)
        m_step = true;
}

void ButtonStates::startPressed(bool automatic)
{
    if (!automatic)
        m_start = false;
}

void ButtonStates::decreasePressed(bool automatic)
{
    if (automatic)
        m_step = false;
    else
        m_decrease = false;
}

void ButtonStates::stepPressed()
{
    // Nothing else sets these two back to true; a change of mode leaves them alone.
    m_start = true;
    m_decrease = true;
}

} // namespace iterview
