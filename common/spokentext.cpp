// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/spokentext.h"

#include "common/translatedtext.h"

#include <array>
#include <utility>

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

// Whether a number would begin at the sign at `at`: the text before it, blanks aside,
// is empty or ends with "=" or "(".
bool beginsNumber(std::string_view text, std::size_t at)
{
    while (at > 0 && text[at - 1] == ' ')
        --at;
    return at == 0 || text[at - 1] == '=' || text[at - 1] == '(';
}

// Where the number that a comparison sign ">" or "<" at `at` compares with begins, its
// own sign and one blank after the comparison allowed; 0 where `at` holds no such sign or no number follows
// it (the "<br>" of a rich text).
std::size_t comparedNumber(std::string_view text, std::size_t at)
{
    if (text[at] != '>' && text[at] != '<')
        return 0;
    std::size_t number = at + 1;
    if (number < text.size() && text[number] == ' ')
        ++number;
    const std::string_view rest = text.substr(number);
    const std::size_t sign = rest.starts_with(kHyphen) ? kHyphen.size() : rest.starts_with(kMinus) ? kMinus.size() : 0;
    return sign < rest.size() && isDigit(rest[sign]) ? number : 0;
}

// Whether the number at `at` is a bare 0, not 0.5 nor 05.
bool isBareZero(std::string_view text, std::size_t at)
{
    const std::size_t next = at + 1;
    if (text[at] != '0')
        return false;
    if (next == text.size())
        return true;
    return !isDigit(text[next]) && !(text[next] == '.' && next + 1 < text.size() && isDigit(text[next + 1]));
}

std::string_view comparisonWord(char sign, Language language)
{
    if (language == Language::English)
        return sign == '>' ? "greater than" : "less than";
    return sign == '>' ? "больше" : "меньше";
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

// Whether a Latin letter stands alone at `at`, not inside a word of Latin letters.
bool isLoneLetter(std::string_view text, std::size_t at)
{
    return isLatin(text[at]) && (at == 0 || !isLatin(text[at - 1])) &&
           (at + 1 == text.size() || !isLatin(text[at + 1]));
}

// Which Latin letters stand alone in a text both as a capital and as a small one, as B
// and b in "B = b·|f′|": a voice says the two alike unless told them apart.
class LetterCases
{
public:
    explicit LetterCases(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (isLoneLetter(text, i))
                (isLower(text[i]) ? m_small : m_capital)[index(text[i])] = true;
    }

    bool both(char letter) const { return m_small[index(letter)] && m_capital[index(letter)]; }

private:
    static std::size_t index(char letter) { return std::size_t(isLower(letter) ? letter - 'a' : letter - 'A'); }

    std::array<bool, 26> m_small{};
    std::array<bool, 26> m_capital{};
};

// The primes after a letter, at `at`: how many characters they take and how many primes
// they are, one to three; (0, 0) for anything else. A double quote is two primes where
// an apostrophe goes with it, y"' for y''' (alone it may close a quotation).
std::pair<std::size_t, int> primesAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    int count = 0;
    bool quote = false;
    while (end < text.size() && (text[end] == '\'' || text[end] == '"')) {
        quote = quote || text[end] == '"';
        count += text[end] == '"' ? 2 : 1;
        ++end;
    }
    if (count > 3 || (quote && end - at != 2))
        return {0, 0};
    return {end - at, count};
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
        if (const std::size_t number = comparedNumber(text, i)) {
            // y"'>0 is heard «больше нуля»: the sign a word between blanks.
            if (!spoken.empty() && spoken.back() != ' ')
                spoken += ' ';
            spoken += comparisonWord(text[i], language);
            spoken += ' ';
            i = number;
            if (language == Language::Russian && isBareZero(text, number)) {
                spoken += "нуля";
                ++i;
            }
            continue;
        }
        std::size_t sign = 0;
        if (text.substr(i).starts_with(kHyphen))
            sign = kHyphen.size();
        else if (text.substr(i).starts_with(kMinus))
            sign = kMinus.size();
        std::size_t digits = i + sign;
        // "F1= - 0.02": a sign one blank before its number, where a number begins (after
        // "=" or "("), is the number's sign all the same.
        if (sign != 0 && digits + 1 < text.size() && text[digits] == ' ' && isDigit(text[digits + 1]) &&
            beginsNumber(text, i))
            ++digits;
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
    const LetterCases cases(text);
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
        if (length == 1) {
            spoken += letterName(text[i]);
            // "B" and "b" in one text: «бэ большое» and «бэ малое».
            if (cases.both(text[i]))
                spoken += isLower(text[i]) ? " малое" : " большое";
        } else if (length == 2 && takesIndex(text[i]) && isLower(text[i + 1])) {
            (spoken += letterName(text[i])).append(" ").append(letterName(text[i + 1]));
        } else {
            spoken += text.substr(i, length);
            i = end;
            continue;
        }
        // The primes of a derivative: Y' «игрек штрих», Y'' «игрек два штриха».
        const auto [primes, count] = primesAt(text, end);
        if (count == 1)
            spoken += " штрих";
        else if (count == 2)
            spoken += " два штриха";
        else if (count == 3)
            spoken += " три штриха";
        i = end + primes;
    }
    return spoken;
}

std::string spokenCases(std::string_view text)
{
    const LetterCases cases(text);
    std::string spoken;
    spoken.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLoneLetter(text, i) && cases.both(text[i]))
            spoken += isLower(text[i]) ? "small " : "capital ";
        spoken += text[i];
    }
    return spoken;
}

std::string spokenText(std::string_view text)
{
    // The letters' Russian names are for espeak-ng's Russian voice; its English voice
    // names Latin letters as an English teacher does.
    if (textLanguage() == Language::English)
        return spokenCases(spokenSigns(text, Language::English));
    return spokenLetters(spokenSigns(text, Language::Russian));
}

} // namespace common
