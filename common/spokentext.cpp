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

bool isLatin(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// The Russian names of the Latin letters, as said in a mathematics lesson.
constexpr std::string_view kLetterNames[26] = {
    "а", "бэ", "цэ", "дэ", "е", "эф", "же", "аш", "и", "йот", "ка", "эль", "эм",
    "эн", "о", "пэ", "ку", "эр", "эс", "тэ", "у", "вэ", "дубль-вэ", "икс", "игрек", "зет",
};

std::string_view letterName(char c)
{
    return kLetterNames[isLower(c) ? c - 'a' : c - 'A'];
}

// The letters that take a lower-case index as a coordinate does: Xc, yc.
bool takesIndex(char c)
{
    return c == 'X' || c == 'Y' || c == 'x' || c == 'y';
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

std::string spokenLetters(std::string_view text)
{
    std::string spoken;
    spoken.reserve(text.size() + 32);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLatin(text[i]) || (i > 0 && isLatin(text[i - 1]))) {
            spoken += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isLatin(text[end]))
            ++end;
        const std::size_t length = end - i;
        if (length == 1)
            spoken += letterName(text[i]);
        else if (length == 2 && takesIndex(text[i]) && isLower(text[i + 1]))
            (spoken += letterName(text[i])).append(" ").append(letterName(text[i + 1]));
        else {
            spoken += text.substr(i, length);
            i = end;
            continue;
        }
        // The primes of a derivative: Y' «игрек штрих», Y'' «игрек два штриха».
        std::size_t primes = 0;
        while (end + primes < text.size() && text[end + primes] == '\'')
            ++primes;
        if (primes == 1)
            spoken += " штрих";
        else if (primes == 2)
            spoken += " два штриха";
        else if (primes == 3)
            spoken += " три штриха";
        else
            primes = 0;
        i = end + primes;
    }
    return spoken;
}

std::string spokenText(std::string_view text)
{
    // The letters' Russian names are for espeak-ng's Russian voice; its English voice
    // names Latin letters as an English teacher does.
    if (textLanguage() == Language::English)
        return spokenSigns(text, Language::English);
    return spokenLetters(spokenSigns(text, Language::Russian));
}

} // namespace common
