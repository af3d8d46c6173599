// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "iterview/iterationmodel.h"

#include <cstdint>
#include <string>

namespace iterview {

// The three buttons: Старт, later Увеличить; Уменьшить; ШАГ.
enum class Press { StartOrIncrease, Decrease, Step };

// What of the model a press's words depend on, taken before the press.
struct BeforePress
{
    std::uint8_t coefStep = 0;
    bool firstStart = true;
    bool runPrepared = false;
};

BeforePress beforePress(const IterationModel &model);

// What a press is heard saying, from the model as it left it: every press says what it
// did. The first Старт names the caption it turned into; Увеличить and Уменьшить say b
// and, in automatic mode, where the path now goes («b = 0.30, процесс сходится»);
// Уменьшить at b = 0.00 says that b is at its least; each ШАГ says its step and the
// point it reached («шаг 3: u = -40.00»), with the verdict once the window shows it.
std::string spokenPress(Press press, const BeforePress &before, const IterationModel &after, bool automatic);

} // namespace iterview
