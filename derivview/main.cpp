// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/derivwindow.h"

#include "common/application/startup.h"
#include "common/translatedtext.h"

// Starts the program by handing the command line, its names and texts, and the window sizes to
// runProgram(), whose result becomes the exit code.
int main(int argc, char *argv[])
{
    // The main window comes from a lambda because Qt allows no QWidget before the application
    // object exists.
    return common::runProgram(
        argc, argv,
        {.name = "derivview",
         .displayName = MATHVIEWS_TRANSLATE_NOOP("Program", "Геометрический смысл производных"),
         .summary = MATHVIEWS_TRANSLATE_NOOP("Program", "Геометрический смысл производных: кубический многочлен, касательная в точке x = 0 и три производные."),
         .windows = derivview::kWindowSizes,
         .mainWindow = [] { return std::make_unique<derivview::DerivWindow>(); }});
}
