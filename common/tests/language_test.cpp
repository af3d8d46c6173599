// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language.h"
#include "common/translatedtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using common::Language;

namespace {

// Checks how the programs choose their interface language and produce text in it. The first table
// feeds interfaceLanguage a list of locale names and an optional explicit choice; a plain test
// covers languageNamed, which reads one such name. The second table fills numbered markers through
// withArguments, and the last test swaps the translator behind translatedText, which is shared by
// the whole process and so must be removed again.
struct LanguageCase {
    const char *name;
    // Ordered by preference. Entries in other languages are passed over, so {"uk", "ru", "en"}
    // gives Russian through its second entry.
    std::vector<std::string> uiLanguages; // as QLocale::uiLanguages() gives them
    // When set it wins over the whole list: {"en-US"} with Russian requested gives Russian.
    std::optional<Language> requested;    // --lang
    Language expected;
};

class InterfaceLanguage : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(InterfaceLanguage, IsTheFirstTheProgramsHave)
{
    const LanguageCase &c = GetParam();
    EXPECT_EQ(common::interfaceLanguage(c.uiLanguages, c.requested), c.expected);
}

// Russian is also the fallback when no entry is Russian or English, so the empty list, "C" and
// German all expect it. The "russian" row therefore cannot tell a match from the fallback;
// "russianBeforeEnglish" can, because English stands later in its list.
INSTANTIATE_TEST_SUITE_P(
    Locales, InterfaceLanguage,
    testing::Values(LanguageCase{"none", {}, {}, Language::Russian},
                    // C, C.UTF-8, POSIX, an empty LANG, LC_MESSAGES=C: Qt 6.4 and 6.8 both say "C".
                    LanguageCase{"C", {"C"}, {}, Language::Russian},
                    LanguageCase{"russian", {"ru-RU", "ru-Cyrl-RU", "ru"}, {}, Language::Russian},
                    LanguageCase{"english", {"en-US", "en-Latn-US", "en"}, {}, Language::English},
                    LanguageCase{"british", {"en-GB", "en-Latn-GB"}, {}, Language::English},
                    LanguageCase{"german", {"de-DE", "de-Latn-DE", "de"}, {}, Language::Russian},
                    LanguageCase{"frenchThenEnglish",
                                 {"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"},
                                 {},
                                 Language::English},
                    // LANGUAGE=en over LANG=C: Qt takes LANGUAGE, and so do the programs.
                    LanguageCase{"languageOverC", {"en", "en-Latn-US", "en-US"}, {}, Language::English},
                    LanguageCase{"russianBeforeEnglish", {"uk", "ru", "en"}, {}, Language::Russian},
                    LanguageCase{"optionOverEnglish", {"en-US"}, Language::Russian, Language::Russian},
                    LanguageCase{"optionOverRussian", {"ru-RU"}, Language::English, Language::English}),
    [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

TEST(LanguageNamed, ReadsTheLanguageOfALocaleName)
{
    // The language may be followed by a country, an encoding or a modifier, with either "_" or "-"
    // before the country.
    for (const char *name : {"ru", "ru_RU", "ru-RU", "ru_RU.UTF-8", "ru_UA@euro"})
        EXPECT_EQ(common::languageNamed(name), Language::Russian) << name;
    for (const char *name : {"en", "en-GB", "en_US.UTF-8", "en_IE@euro"})
        EXPECT_EQ(common::languageNamed(name), Language::English) << name;
    // The language part has to match whole: "rus" and "english" begin with a known code but are
    // not taken for it. An unknown name gives nullopt, not a default language, so the caller can
    // go on to its next candidate.
    for (const char *name : {"", "C", "POSIX", "C.UTF-8", "de_DE", "rus", "english", "e", "-ru"})
        EXPECT_EQ(common::languageNamed(name), std::nullopt) << name;
}

struct ArgumentsCase {
    const char *name;
    const char *pattern;
    // At most two: the test passes on no more than the first two.
    std::vector<std::string> arguments;
    const char *expected;
};

class WithArguments : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(WithArguments, ReplacesEachMarkerOnce)
{
    const ArgumentsCase &c = GetParam();
    std::string text;
    // A braced argument list has its length fixed in the source, so the row's vector cannot be
    // handed over directly and each count gets its own call. A row with three arguments would need
    // another case here.
    switch (c.arguments.size()) {
    case 0: text = common::withArguments(c.pattern, {}); break;
    case 1: text = common::withArguments(c.pattern, {c.arguments[0]}); break;
    default: text = common::withArguments(c.pattern, {c.arguments[0], c.arguments[1]}); break;
    }
    EXPECT_EQ(text, c.expected);
}

// Inserted text is not searched for markers again: "%1 and %2" with "%2" and "x" gives "%2 and x",
// not "x and x". Markers count from 1, and one without an argument stays in the text as written.
INSTANTIATE_TEST_SUITE_P(
    Patterns, WithArguments,
    testing::Values(ArgumentsCase{"one", "шаг %1", {"3"}, "шаг 3"},
                    ArgumentsCase{"reordered", "%2 of %1", {"a", "b"}, "b of a"},
                    ArgumentsCase{"argumentHoldsAMarker", "%1 and %2", {"%2", "x"}, "%2 and x"},
                    ArgumentsCase{"missingArgumentStays", "%1 %2", {"a"}, "a %2"},
                    ArgumentsCase{"percentAtEnd", "100%", {"a"}, "100%"},
                    ArgumentsCase{"zeroIsNoMarker", "%0 %1", {"a"}, "%0 a"},
                    ArgumentsCase{"utf8", "«%1»", {"−0.60"}, "«−0.60»"}),
    [](const testing::TestParamInfo<ArgumentsCase> &info) { return std::string(info.param.name); });

std::string upper(const char *, const char *source)
{
    return std::string("EN:") + source;
}

TEST(TranslatedText, AsksTheInstalledTranslatorElseIsTheSource)
{
    // Relies on no translator being installed yet in this process.
    EXPECT_EQ(common::translatedText("Ctx", "текст"), "текст");
    common::setTextTranslator(upper);
    EXPECT_EQ(common::translatedText("Ctx", "текст"), "EN:текст");
    // Null removes the translator; without this, tests run later in the same process would get the
    // prefix too.
    common::setTextTranslator(nullptr);
    EXPECT_EQ(common::translatedText("Ctx", "текст"), "текст");
}

} // namespace
