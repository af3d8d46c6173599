// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace common {

// What a text field takes of a pasted text. A line break (CR LF, CR, LF, U+2028,
// U+2029) starts a new line, as LF, where the field has lines, and is one blank
// where it has one line. Every other control character below U+0020 but Tab, and
// U+FFFC, becomes a blank, as a line edit shows them: a NUL would end the text for
// a screen reader, an ESC or a BEL would be typed into it unseen. One NUL at the
// very end is the owner's string terminator and is left out.
enum class PasteTarget { OneLine, Lines };
std::u16string pastedText(std::u16string_view text, PasteTarget target);

} // namespace common
