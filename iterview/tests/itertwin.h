// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"
#include "iterview/iterationsession.h"

class QWidget;

namespace testsupport {

// A twin of iterview's window for the tests: a session of its own on a chart without a
// window, fed the mode and the presses a test gives the window. A test compares what the
// window shows (its chart, texts and buttons) with the twin's model and button table.
class IterTwin
{
public:
    // The window as it opens, in automatic mode.
    IterTwin();

    // Follows what reaches iterview's `window`: each click of the mode group and of the
    // three buttons, after the window's own handler, while the window lives.
    void follow(QWidget *window);

    void chooseMode(bool automatic) { m_session.chooseMode(automatic); }
    void press(iterview::Press press) { m_session.press(press); }

    bool automatic() const { return m_session.automatic(); }
    const iterview::IterationModel &model() const { return m_session.model(); }
    const common::RecordingChart &chart() const { return m_chart; }
    const iterview::ButtonStates &buttonStates() const { return m_session.buttonStates(); }

private:
    common::RecordingChart m_chart{3};
    iterview::IterationSession m_session{m_chart};
};

} // namespace testsupport
