// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"
#include "iterview/buttonstates.h"
#include "iterview/iterationmodel.h"

class QWidget;

namespace testsupport {

// A twin of iterview's window for the tests: the same IterationModel on a chart without
// a window, fed the presses a test gives the window, with the table of which buttons can
// be pressed beside it. A test compares what the window shows with it.
class IterTwin
{
public:
    // The window as it opens, in automatic mode.
    IterTwin();

    // Follows what reaches iterview's `window`: each click of the mode group and of the
    // three buttons, after the window's own handler, while the window lives.
    void follow(QWidget *window);

    // A mode is chosen in the mode group.
    void modeChosen(bool automatic);
    // Старт the first time, Увеличить afterwards.
    void startPressed();
    // Уменьшить.
    void decreasePressed();
    // ШАГ.
    void stepPressed();

    bool automatic() const { return m_automatic; }
    const iterview::IterationModel &model() const { return m_model; }
    const common::RecordingChart &chart() const { return m_chart; }
    const iterview::ButtonStates &buttonStates() const { return m_states; }

private:
    common::RecordingChart m_chart{3};
    iterview::IterationModel m_model{m_chart};
    iterview::ButtonStates m_states;
    bool m_automatic = true;
};

} // namespace testsupport
