// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterwindow.h"

#include "common/application/startup.h"
#include "common/translatedtext.h"

int main(int argc, char *argv[])
{
    return common::runProgram(
        argc, argv,
        {.name = "iterview",
         .displayName = MATHVIEWS_TRANSLATE_NOOP("Program", "Демпфирование итераций"),
         .summary = MATHVIEWS_TRANSLATE_NOOP("Program", "Расходящийся итерационный процесс и его сходящийся демпфированный двойник."),
         .windows = iterview::kWindowSizes,
         // iterview keeps the classic look of controls without a visual style.
         .classicStyle = true,
         .mainWindow = [] { return std::make_unique<iterview::IterWindow>(); }});
}
