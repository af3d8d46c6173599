// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/hint.h"

#include "common/translatedtext.h"

namespace derivview {

// Maps an order from 0 to 3 to a translated sentence and its colour. An order outside that range
// gets a default Hint, with empty text and clBlack, and the window's tellHint() announces nothing
// for an empty text.
Hint derivativeHint(int order)
{
    // The third derivative's colour: red 204, green 75, blue 2.
    constexpr common::TColor kThirdDerivativeColour = 0x024BCC;
    switch (order) {
    case 0: return {common::translatedText("Hint", "Меняются значения функции"), common::clBlack};
    case 1: return {common::translatedText("Hint", "Меняются значения первой производной"), common::clRed};
    case 2: return {common::translatedText("Hint", "Меняются значения второй производной"), common::clBlue};
    case 3: return {common::translatedText("Hint", "Меняются значения третьей производной"), kThirdDerivativeColour};
    default: return {};
    }
}

} // namespace derivview
