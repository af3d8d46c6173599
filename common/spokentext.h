// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/language.h"

#include <string>
#include <string_view>

namespace common {

// A text composed for speech in `language`, with its signs as words: a minus sign,
// the hyphen "-" or the true minus "−", that stands before a number (not inside a
// word such as "1-я") becomes the language's word, "минус " or "minus ", so that the
// voice says it: "a1 = -0.60" is heard "a1 = минус 0.60", "a1 = minus 0.60".
// espeak-ng drops the hyphen before a digit in both its Russian and English voices
// (and with speech-dispatcher's punctuation on, says "hyphen" in English), and its
// Russian voice reads "−" as the English word. A number whose digits are all zeros
// ("-0.00", a small negative value rounded) loses its sign: it is heard as zero.
// Everything else is kept as it is.
std::string spokenSigns(std::string_view text, Language language);

// The same in the interface's language (textLanguage()).
std::string spokenSigns(std::string_view text);

} // namespace common
