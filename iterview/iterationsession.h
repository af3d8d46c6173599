// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "iterview/buttonstates.h"
#include "iterview/iterationmodel.h"
#include "iterview/spokenpress.h"

namespace iterview {

// What a student does to iterview's run, each applied at once to the iteration and to
// the table of pressable buttons, in the mode chosen last: the window forwards its
// mode group and its three buttons here, and a test's twin of the window does the same.
class IterationSession
{
public:
    // A run drawn on `chart`, in automatic mode, as the window opens.
    explicit IterationSession(common::SeriesSink &chart);

    // A mode is chosen in the mode group.
    void chooseMode(bool automatic);
    // One of the three buttons is pressed.
    void press(Press press);

    bool automatic() const { return m_automatic; }
    const IterationModel &model() const { return m_model; }
    const ButtonStates &buttonStates() const { return m_states; }

private:
    IterationModel m_model;
    ButtonStates m_states;
    bool m_automatic = true;
};

} // namespace iterview
