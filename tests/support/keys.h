// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

namespace testsupport {

// Presses and releases `key` where a student's key goes: to the focused control,
// or to `window` when no control has the focus.
void typeKey(QWidget *window, Qt::Key key);

} // namespace testsupport
