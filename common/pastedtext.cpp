// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pastedtext.h"

namespace common {

// Copies the text one UTF-16 unit at a time, replacing or dropping units but never adding any, so
// the input's length is room enough.
std::u16string pastedText(std::u16string_view text, PasteTarget target)
{
    // Only one NUL goes; others become blanks in the loop.
    if (!text.empty() && text.back() == u'\0')
        text.remove_suffix(1);
    const char16_t lineBreak = target == PasteTarget::Lines ? u'\n' : u' ';
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A CR at the very end has no follower and is a break itself.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the LF that follows makes the one break
        if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029')
            result += lineBreak;
        else if ((c < u' ' && c != u'\t') || c == u'\uFFFC')
            result += u' ';
        else
            result += c;
    }
    return result;
}

} // namespace common
