// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/wingwindow.h"

#include "common/application/startup.h"
#include "common/translatedtext.h"

// Describes wingmap to common::runProgram and returns that call's result as the exit code. The
// main window is handed over as a factory, so no window exists until runProgram calls it.
int main(int argc, char *argv[])
{
    return common::runProgram(
        argc, argv,
        {.name = "wingmap",
         .displayName = MATHVIEWS_TRANSLATE_NOOP("Program", "Преобразование Жуковского"),
         .summary = MATHVIEWS_TRANSLATE_NOOP("Program", "Преобразование Жуковского W = Z + 1/Z: окружность и её образ, профиль крыла; клавиши F1..F6."),
         .windows = wingmap::kWindowSizes,
         .mainWindow = [] { return std::make_unique<wingmap::WingWindow>(); }});
}
