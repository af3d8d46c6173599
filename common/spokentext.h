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
// ("-0.00", a small negative value rounded) loses its sign: it is heard as zero. A
// minus one blank before its number where a number begins, after "=" or "(", is its
// sign too: "F1= - 0.02" is heard "F1= минус 0.02". A comparison with a number, whose
// sign the voices drop, is said in words: "y > 0 ( <0)" is heard "y больше нуля ( меньше
// нуля)", "y greater than 0 ( less than 0)"; a "<" before anything else (the "<br>" of
// a rich text) stays. Everything else is kept as it is.
std::string spokenSigns(std::string_view text, Language language);

// The same in the interface's language (textLanguage()).
std::string spokenSigns(std::string_view text);

// A text composed for speech, with its Latin letters named as a Russian teacher names
// them: espeak-ng's Russian voice reads a Latin letter in English ("x" is "eks", "Yc"
// "ik"). A letter standing alone (not inside a word such as "Home" or "PNG") is said by
// its Russian name, "x" «икс», "y" «игрек», "a1" «а1»; so is a coordinate with its
// lower-case index, "Xc" «икс цэ»; the primes after it are said, "Y'" «игрек штрих»,
// and so is y"' (a double quote and an apostrophe) «игрек три штриха». A letter that
// stands alone in the text both as a capital and as a small one is said with its case,
// as a teacher tells B from b: «бэ большое», «бэ малое».
// Words of Latin letters, and everything else, are kept as they are.
std::string spokenLetters(std::string_view text);

// For the English voice: a letter that stands alone in the text both as a capital and
// as a small one is said with its case, "capital B", "small b".
std::string spokenCases(std::string_view text);

// What a screen reader is to say for `text` in the interface's language (textLanguage()):
// its signs as words, in Russian its Latin letters named, in English B told from b.
std::string spokenText(std::string_view text);

} // namespace common
