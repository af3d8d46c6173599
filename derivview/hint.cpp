// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/hint.h"

namespace derivview {

Hint derivativeHint(int order)
{
    // The third derivative's colour: red 204, green 75, blue 2.
    constexpr common::TColor kThirdDerivativeColour = 0x024BCC;
    switch (order) {
    case 0: return {"Меняются значения функции", common::clBlack};
    case 1: return {"Меняются значения первой производной", common::clRed};
    case 2: return {"Меняются значения второй производной", common::clBlue};
    case 3: return {"Меняются значения третьей производной", kThirdDerivativeColour};
    default: return {};
    }
}

} // namespace derivview
