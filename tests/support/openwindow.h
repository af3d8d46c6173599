// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace testsupport {

// What openWindow does with the title window that a main window's creation shows.
enum class TitleWindowAtStart { Close, Leave };

// Builds the main window of `program` ("derivview", "wingmap" or "iterview") as the
// program builds it; the window is not shown yet. The title window its creation shows
// is closed through its buttons, or left to the caller to close (derivview keeps
// its closed title window, hidden, as long as the main window lives). Nothing for
// another name.
std::unique_ptr<QWidget> openWindow(const QString &program, TitleWindowAtStart title = TitleWindowAtStart::Close);

} // namespace testsupport
