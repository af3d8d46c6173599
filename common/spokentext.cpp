// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/spokentext.h"

#include "common/translatedtext.h"

namespace common {

namespace {

constexpr std::string_view kHyphen = "-";
constexpr std::string_view kMinus = "\u2212";

// The word a voice of `language` says for a minus sign, a blank after it.
std::string_view minusWord(Language language)
{
    return language == Language::English ? "minus " : "минус ";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the character before `at` ends a word or a number: a sign there is a hyphen.
bool followsWord(std::string_view text, std::size_t at)
{
    if (at == 0)
        return false;
    const auto c = static_cast<unsigned char>(text[at - 1]);
    return isDigit(char(c)) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

} // namespace

std::string spokenSigns(std::string_view text)
{
    return spokenSigns(text, textLanguage());
}

std::string spokenSigns(std::string_view text, Language language)
{
    std::string spoken;
    spoken.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t sign = 0;
        if (text.substr(i).starts_with(kHyphen))
            sign = kHyphen.size();
        else if (text.substr(i).starts_with(kMinus))
            sign = kMinus.size();
        const std::size_t digits = i + sign;
        if (sign == 0 || digits >= text.size() || !isDigit(text[digits]) || followsWord(text, i)) {
            spoken += text[i++];
            continue;
        }
        std::size_t end = digits;
        bool zero = true;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) {
            zero = zero && (text[end] == '0' || text[end] == '.');
            ++end;
        }
        if (!zero)
            spoken += minusWord(language);
        spoken += text.substr(digits, end - digits);
        i = end;
    }
    return spoken;
}

} // namespace common
