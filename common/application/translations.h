// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/language.h"

#include <initializer_list>

class QCoreApplication;

namespace common {

// Makes `language` the interface's: loads the compiled translations of the catalogs
// named ("common" and the program's own, "derivview") from the translations folder
// beside the programs' folder, and makes translatedText() answer with them. Works
// before the application object exists, so that --help and the command line's
// messages speak the language too. Russian, the source, loads nothing and restores
// the texts written in the code. Returns false when a catalog cannot be loaded; its
// texts then stay Russian.
bool loadInterfaceTexts(Language language, std::initializer_list<const char *> catalogs);

// The language loadInterfaceTexts() last made the interface's; Russian before.
Language interfaceLanguageInUse();

// Installs the loaded texts into `app`, so that tr() answers with them, with Qt's own
// texts of the language (the context menus of edits and memos, the standard buttons)
// whatever the system locale says; for English, Qt's texts are its source. Returns
// whether Qt's texts were found where the language needs them.
bool installInterfaceTexts(QCoreApplication &app);

} // namespace common
