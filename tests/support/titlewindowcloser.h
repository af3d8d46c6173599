// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace common {
class TitleWindow;
} // namespace common

namespace testsupport {

// Closes the title window `box` as a student does: through its help page where it
// has one (wingmap), else with its OK button.
void closeTitleWindow(common::TitleWindow *box);

// Closes the title window that is about to open, once its modal loop runs.
void closeTitleWindowSoon();

// The title window on screen now, or nullptr.
common::TitleWindow *shownTitleWindow();

// Every title window still alive, shown or hidden.
QList<common::TitleWindow *> liveTitleWindows();

} // namespace testsupport
