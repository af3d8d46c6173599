// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace common {

// Loads Qt's own Russian texts (the context menus of edits and memos, the standard
// buttons) whatever the system locale: the interface is Russian throughout.
// Returns whether the translation was found.
bool installRussianQtTexts(QCoreApplication &app);

} // namespace common
