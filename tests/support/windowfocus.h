// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// The widget with the keyboard focus, or nullptr.
QWidget *focused();

// The name of the control with the focus, as a student names it: a spin edit's field
// stands for its spin edit, a page control's tab bar for the page control, a radio
// item for its group; "(none)" without a focus.
QString focusName();

// Shows `w` and waits until the server has exposed it and made it active.
bool shownAndActive(QWidget *w);

} // namespace testsupport
