// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"
#include "wingmap/joukowski.h"

#include <QString>

#include <string>

class QWidget;

namespace testsupport {

// A twin of wingmap's window for the tests: the same Joukowski model on two charts
// without a window, fed the parameter actions a test gives the window. A test compares
// what the window shows with it.
class WingTwin : private wingmap::ParameterTextSink
{
public:
    // The parameters and the picture of the window as it shows.
    WingTwin();

    // The action of one of F1 .. F6, or the reset.
    void act(wingmap::Action action);

    const wingmap::Joukowski &model() const { return m_model; }
    const common::RecordingChart &argumentPlane() const { return m_argument; }
    const common::RecordingChart &functionPlane() const { return m_function; }
    // The text the model last wrote to parameter edit `edit` (0 .. 2: Xc, Yc, R).
    const std::string &text(int edit) const { return m_texts[edit]; }

    // Empty when both planes of `window` hold exactly the finite points of the
    // twin's argument and function planes; otherwise what differs first.
    QString difference(const QWidget *window) const;

private:
    void setParameterText(int edit, const std::string &text) override;

    common::RecordingChart m_argument{4};
    common::RecordingChart m_function{4};
    std::string m_texts[3];
    wingmap::Joukowski m_model{m_argument, m_function, *this};
};

} // namespace testsupport
