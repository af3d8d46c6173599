// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commandline.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace common {

// Creates the program's application object. Where the platform cannot start (no
// display, or one that cannot be reached), prints one line in Russian instead of
// Qt's abort and exits with code 1; otherwise Qt's messages of the start pass on.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

// The primary screen's available area at scale 1, and the frame a window gets there,
// read by a short-lived application object on the same platform before the
// program's own one starts: it shows a small empty window for a moment to learn its
// frame. Nothing when there is no screen (and exits as startApplication does
// without a display).
std::optional<ScreenRoom> probeScreenRoom(int argc, char **argv);

// What a program tells runProgram about itself.
struct ProgramStart {
    const char *name;               // the application name; its desktop entry is org.mathviews.NAME
    // Both in Russian, marked MATHVIEWS_TRANSLATE_NOOP("Program", ...) and translated here.
    const char *displayName;        // the name the desktop shows beside the window titles
    std::string_view summary;       // the subject, printed by --help
    std::span<const WindowExtent> windows; // all its windows, as --scale fit fits them
    bool classicStyle = false;      // controls in the classic look, without a visual style
    std::function<std::unique_ptr<QWidget>()> mainWindow; // builds the main window
};

// Runs a program: its command line (which may end it at once, see applyCommandLine),
// the interface's language (--lang, else the system's languages, else Russian), the
// application object with that language's texts and the program's names, then its
// main window, shown until the event loop ends. Returns the program's exit code.
int runProgram(int argc, char **argv, const ProgramStart &program);

} // namespace common
