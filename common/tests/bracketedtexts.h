// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/translatedtext.h"

#include <string>

namespace testsupport {

// Stands in for the English catalog while it lives: each text a model hands through
// the translator comes back in ⟦ ⟧, so that a text that bypasses the catalog, and so
// would stay Russian in English, shows as Cyrillic outside the brackets.
class BracketedTexts
{
public:
    BracketedTexts() { common::setTextTranslator(bracketed); }
    ~BracketedTexts() { common::setTextTranslator(nullptr); }
    BracketedTexts(const BracketedTexts &) = delete;
    BracketedTexts &operator=(const BracketedTexts &) = delete;

private:
    static std::string bracketed(const char *, const char *source) { return std::string("⟦") + source + "⟧"; }
};

// `text` without the brackets; `stray` tells whether a Cyrillic letter (UTF-8 lead byte
// 0xD0 or 0xD1) lies outside them.
inline std::string unbracketed(const std::string &text, bool &stray)
{
    const std::string open = "⟦", close = "⟧";
    std::string plain;
    int depth = 0;
    stray = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, open.size(), open) == 0) {
            ++depth;
            i += open.size();
        } else if (text.compare(i, close.size(), close) == 0) {
            --depth;
            i += close.size();
        } else {
            const auto byte = static_cast<unsigned char>(text[i]);
            stray = stray || (depth == 0 && (byte == 0xD0 || byte == 0xD1));
            plain += text[i++];
        }
    }
    return plain;
}

} // namespace testsupport
