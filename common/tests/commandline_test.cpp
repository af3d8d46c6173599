// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commandline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how the shared command-line functions read scale, language and font resolution, how
// environment values are judged beside the options, and how the largest scale that fits a screen
// is found. The tables work alike: a struct describes a case, a fixture class carries it, one test
// body runs for each row, and a generator turns the row's name into the test's name. Those names
// must be unique within a table and free of blanks and punctuation. Environment values are handed
// in as arguments, so the process's own environment is left as it is.
struct ScaleCase {
    const char *name;
    const char *text;
    std::optional<double> scale;
};

class ParseScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(ParseScale, AcceptsDecimalsInRangeOnly)
{
    // The optionals are compared whole: a refused text must give no value, an accepted one exactly
    // the double of the expected literal. "1.25000000000000000001" passes as 1.25 because its
    // surplus digits lie below what a double can hold.
    EXPECT_EQ(common::parseScale(GetParam().text), GetParam().scale);
}

// Both ends of the range belong to it: 1 and 4 pass, 0.99 and 4.01 do not. "+1.5", " 1.5" and
// "1e0" are refused for their form alone, since the numbers they would give lie within the range.
INSTANTIATE_TEST_SUITE_P(Table, ParseScale,
    testing::Values(ScaleCase{"projector", "1.5", 1.5}, ScaleCase{"whole", "2", 2.0},
                    ScaleCase{"smallest", "1", 1.0}, ScaleCase{"largest", "4", 4.0},
                    ScaleCase{"trailingPoint", "2.", 2.0}, ScaleCase{"leadingZero", "01.25", 1.25},
                    ScaleCase{"manyDigits", "1.25000000000000000001", 1.25},
                    // the cases that must fail
                    ScaleCase{"empty", "", std::nullopt}, ScaleCase{"comma", "1,5", std::nullopt},
                    ScaleCase{"belowRange", "0.99", std::nullopt}, ScaleCase{"half", "0.5", std::nullopt},
                    ScaleCase{"leadingPoint", ".75", std::nullopt}, ScaleCase{"aboveRange", "4.01", std::nullopt},
                    ScaleCase{"zero", "0", std::nullopt}, ScaleCase{"negative", "-1.5", std::nullopt},
                    ScaleCase{"plusSign", "+1.5", std::nullopt}, ScaleCase{"exponent", "1e0", std::nullopt},
                    ScaleCase{"nan", "nan", std::nullopt}, ScaleCase{"infinity", "inf", std::nullopt},
                    ScaleCase{"twoPoints", "1.5.1", std::nullopt}, ScaleCase{"onlyPoint", ".", std::nullopt},
                    ScaleCase{"suffix", "1.5x", std::nullopt}, ScaleCase{"blank", " 1.5", std::nullopt},
                    ScaleCase{"hugeNumber", "99999999999999999999999999", std::nullopt}),
    [](const testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

// `args` leaves out the program's name, which the test puts first. `version` stands last and has a
// default, so rows about other options can omit it.
struct LineCase {
    const char *name;
    std::vector<const char *> args;
    bool help;
    // The scale's text as typed, not a number. It is expected even beside an error: "--scale big"
    // leaves "big" here.
    const char *scale;
    // Says only whether there is a message. Its wording is not compared in this table, but it is
    // printed when the check fails.
    bool error;
    bool version = false;
};

class ParseCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, ReadsItsOwnOptions)
{
    // The vector ends without the null pointer that follows the arguments of main(), so the parser
    // has to go by the count it is given.
    std::vector<const char *> argv{"derivview"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const common::CommandLine line = common::parseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.help, GetParam().help);
    EXPECT_EQ(line.version, GetParam().version);
    EXPECT_EQ(line.scale, GetParam().scale);
    EXPECT_EQ(!line.error.empty(), GetParam().error) << line.error;
}

// Options the parser does not know are no error: "-platform xcb" passes through, and "-v" neither
// asks for the version nor fails. A --scale with nothing after it and an empty "--scale=" are both
// errors that leave the scale's text empty.
INSTANTIATE_TEST_SUITE_P(Table, ParseCommandLine,
    testing::Values(LineCase{"none", {}, false, "", false},
                    LineCase{"scaleSeparate", {"--scale", "1.5"}, false, "1.5", false},
                    LineCase{"scaleJoined", {"--scale=2"}, false, "2", false},
                    LineCase{"help", {"--help"}, true, "", false}, LineCase{"shortHelp", {"-h"}, true, "", false},
                    LineCase{"version", {"--version"}, false, "", false, true},
                    LineCase{"versionBesideScale", {"--scale", "2", "--version"}, false, "2", false, true},
                    LineCase{"noShortVersion", {"-v"}, false, "", false, false},
                    LineCase{"qtOptionsPass", {"-platform", "xcb", "--scale", "1.5"}, false, "1.5", false},
                    LineCase{"lastScaleWins", {"--scale", "1.5", "--scale=2"}, false, "2", false},
                    // the cases that must fail
                    LineCase{"scaleMissing", {"--scale"}, false, "", true},
                    LineCase{"scaleBad", {"--scale", "big"}, false, "big", true},
                    LineCase{"scaleEmpty", {"--scale="}, false, "", true},
                    LineCase{"scaleComma", {"--scale", "1,5"}, false, "1,5", true}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// --lang chooses the interface's language; the last one counts, a wrong value stops.
struct LanguageOptionCase {
    const char *name;
    std::vector<const char *> args;
    // Empty both when --lang is absent and when its value is refused; `error` tells the two apart.
    std::optional<common::Language> language;
    bool error;
};

class LanguageOption : public testing::TestWithParam<LanguageOptionCase> {};

TEST_P(LanguageOption, IsReadBeforeEverythingElse)
{
    std::vector<const char *> argv{"iterview"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const common::CommandLine line = common::parseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(!line.error.empty(), GetParam().error) << line.error;
    // After an error nothing is asked of line.language. requestedLanguage() below is checked in
    // both cases and must give no language for a wrong value.
    if (!GetParam().error) {
        EXPECT_EQ(line.language, GetParam().language);
    }
    // What chooses the language before any message is printed sees the same.
    EXPECT_EQ(common::requestedLanguage(int(argv.size()), argv.data()), GetParam().language);
}

// Only the exact codes get through: "EN" and "en_US" are refused, not folded or shortened to "en".
INSTANTIATE_TEST_SUITE_P(Table, LanguageOption,
    testing::Values(LanguageOptionCase{"none", {}, std::nullopt, false},
                    LanguageOptionCase{"english", {"--lang", "en"}, common::Language::English, false},
                    LanguageOptionCase{"russianJoined", {"--lang=ru"}, common::Language::Russian, false},
                    LanguageOptionCase{"besideScale", {"--scale", "2", "--lang", "en"}, common::Language::English, false},
                    LanguageOptionCase{"lastWins", {"--lang", "en", "--lang=ru"}, common::Language::Russian, false},
                    // the cases that must fail
                    LanguageOptionCase{"missing", {"--lang"}, std::nullopt, true},
                    LanguageOptionCase{"unknown", {"--lang", "de"}, std::nullopt, true},
                    LanguageOptionCase{"localeName", {"--lang=en_US"}, std::nullopt, true},
                    LanguageOptionCase{"empty", {"--lang="}, std::nullopt, true},
                    LanguageOptionCase{"upperCase", {"--lang", "EN"}, std::nullopt, true}),
    [](const testing::TestParamInfo<LanguageOptionCase> &info) { return std::string(info.param.name); });

// QT_SCALE_FACTOR is held to what --scale takes, and --scale replaces it.
struct EnvironmentCase {
    const char *name;
    std::vector<const char *> args;
    // The environment variable's value: null stands for a variable that is not set, "" for one set
    // to nothing, and neither is an error. The font resolution table further down uses this struct
    // too, for its own variable.
    const char *variable;
    bool error;
};

class EnvironmentScale : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentScale, IsCheckedAsScaleIs)
{
    std::vector<const char *> argv{"wingmap"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    // The third argument takes the place of QT_SCALE_FACTOR.
    const common::CommandLine line = common::parseCommandLine(int(argv.size()), argv.data(), GetParam().variable);
    EXPECT_EQ(!line.error.empty(), GetParam().error) << line.error;
    if (GetParam().error) {
        // rfind() with position 0 can match only at the start, so this checks that the message
        // begins with the variable's name, which tells the user that the environment and not an
        // option is at fault. The next check wants the refused value quoted in it.
        EXPECT_EQ(line.error.rfind("QT_SCALE_FACTOR: неверный масштаб «", 0), 0u) << line.error;
        EXPECT_NE(line.error.find(GetParam().variable), std::string::npos) << line.error;
    }
}

// The same "0" and "nan" that fail alone pass beside --scale, be it a number or "fit": once the
// option is given, the variable is not judged. "100" is a proper number and fails only for being
// above the range.
INSTANTIATE_TEST_SUITE_P(Table, EnvironmentScale,
    testing::Values(EnvironmentCase{"unset", {}, nullptr, false}, EnvironmentCase{"empty", {}, "", false},
                    EnvironmentCase{"double", {}, "2", false}, EnvironmentCase{"projector", {}, "1.5", false},
                    EnvironmentCase{"optionReplacesBad", {"--scale", "1.5"}, "0", false},
                    EnvironmentCase{"fitReplacesBad", {"--scale", "fit"}, "nan", false},
                    // the cases that must fail
                    EnvironmentCase{"zero", {}, "0", true}, EnvironmentCase{"nan", {}, "nan", true},
                    EnvironmentCase{"infinity", {}, "inf", true}, EnvironmentCase{"negative", {}, "-1", true},
                    EnvironmentCase{"hundred", {}, "100", true}, EnvironmentCase{"comma", {}, "1,5", true}),
    [](const testing::TestParamInfo<EnvironmentCase> &info) { return std::string(info.param.name); });

struct FontDpiCase {
    const char *name;
    const char *text;
    std::optional<int> dpi;
};

class ParseFontDpi : public testing::TestWithParam<FontDpiCase> {};

TEST_P(ParseFontDpi, AcceptsWholeNumbersInRangeOnly)
{
    EXPECT_EQ(common::parseFontDpi(GetParam().text), GetParam().dpi);
}

// The bounds 48 and 384 are included. "0144" is refused for its leading zero, not its size: read
// as decimal it is 144, read as octal 64 + 32 + 4 = 100, and both lie within the bounds. In the
// same way "0x60" would be 96.
INSTANTIATE_TEST_SUITE_P(Table, ParseFontDpi,
    testing::Values(FontDpiCase{"usual", "96", 96}, FontDpiCase{"projector", "144", 144},
                    FontDpiCase{"smallest", "48", 48}, FontDpiCase{"largest", "384", 384},
                    // the cases that must fail
                    FontDpiCase{"huge", "2000", std::nullopt}, FontDpiCase{"belowRange", "47", std::nullopt},
                    FontDpiCase{"aboveRange", "385", std::nullopt}, FontDpiCase{"zero", "0", std::nullopt},
                    FontDpiCase{"empty", "", std::nullopt}, FontDpiCase{"negative", "-96", std::nullopt},
                    FontDpiCase{"plusSign", "+96", std::nullopt}, FontDpiCase{"octal", "0144", std::nullopt},
                    FontDpiCase{"hex", "0x60", std::nullopt}, FontDpiCase{"decimals", "96.0", std::nullopt},
                    FontDpiCase{"blank", " 96", std::nullopt}, FontDpiCase{"letters", "big", std::nullopt},
                    FontDpiCase{"hugeNumber", "99999999999999999999", std::nullopt}),
    [](const testing::TestParamInfo<FontDpiCase> &info) { return std::string(info.param.name); });

// QT_FONT_DPI is held to its bounds as QT_SCALE_FACTOR is; no option replaces it.
class EnvironmentFontDpi : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentFontDpi, IsCheckedAsTheScaleIs)
{
    std::vector<const char *> argv{"derivview"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    // The scale variable is passed as null, so an error here can come only from the font
    // resolution or the arguments. Unlike the scale's message, this one is compared whole, so a
    // change of its wording or bounds must be made here too.
    const common::CommandLine line = common::parseCommandLine(int(argv.size()), argv.data(), nullptr, GetParam().variable);
    EXPECT_EQ(!line.error.empty(), GetParam().error) << line.error;
    if (GetParam().error) {
        EXPECT_EQ(line.error, std::string("QT_FONT_DPI: неверное разрешение шрифтов «") + GetParam().variable +
                                  "»: нужно целое число от 48 до 384, например 144");
    }
}

// The last two rows set this variable apart from the scale's: a wrong value stays an error beside
// --scale, with a number or with "fit".
INSTANTIATE_TEST_SUITE_P(Table, EnvironmentFontDpi,
    testing::Values(EnvironmentCase{"unset", {}, nullptr, false}, EnvironmentCase{"empty", {}, "", false},
                    EnvironmentCase{"projector", {}, "144", false},
                    EnvironmentCase{"withScale", {"--scale", "1.5"}, "96", false},
                    // the cases that must fail
                    EnvironmentCase{"huge", {}, "2000", true}, EnvironmentCase{"zero", {}, "0", true},
                    EnvironmentCase{"letters", {}, "big", true},
                    EnvironmentCase{"scaleDoesNotReplaceIt", {"--scale", "1.5"}, "2000", true},
                    EnvironmentCase{"fitDoesNotReplaceIt", {"--scale", "fit"}, "1", true}),
    [](const testing::TestParamInfo<EnvironmentCase> &info) { return std::string(info.param.name); });

TEST(ParseCommandLine, FitIsAScaleOfItsOwn)
{
    const char *argv[] = {"iterview", "--scale=fit"};
    const common::CommandLine line = common::parseCommandLine(2, argv);
    // "fit" sets a flag of its own, with no error from the check that wants a number. The word is
    // matched by case, so "Fit" below is taken for a wrong scale.
    EXPECT_TRUE(line.fit);
    EXPECT_TRUE(line.error.empty()) << line.error;
    const char *wrong[] = {"iterview", "--scale", "Fit"};
    EXPECT_FALSE(common::parseCommandLine(3, wrong).error.empty());
}

// The projector's scale on the screens of classrooms, for the client areas that show
// derivview's windows whole (1006 × 680 framed, 700 × 396 not) and wingmap's (990 ×
// 665 framed, 900 × 396 not), without a frame, in a window manager's frame of fixed
// pixels, and in Qt's own frame, which grows with the scale. Never below 1.
struct FitCase {
    const char *name;
    // The area available on the screen, then the frame that framed windows get there.
    common::ScreenRoom room;
    std::vector<common::WindowExtent> windows;
    // No value where the area has no width or height to fit into.
    std::optional<double> scale;
};

class FitScale : public testing::TestWithParam<FitCase> {};

// The outer size of `window` at `scale` in the frame of `room`.
double outer(double size, int frame, bool scales, double scale)
{
    // For a window 680 high at 1.12, Qt's frame of 33 gives (680 + 33) × 1.12 = 798.56, and a
    // manager's frame of 34 gives 680 × 1.12 + 34 = 795.6. Both fit a height of 800, and at 1.13
    // neither does.
    return scales ? (size + frame) * scale : size * scale + frame;
}

TEST_P(FitScale, TakesTheLargestScaleThatFits)
{
    const FitCase &c = GetParam();
    const std::optional<double> scale = common::fitScale(c.room, c.windows);
    // Compared without tolerance, so fitScale() must return the very double that the literal, such
    // as 1.17, stands for.
    EXPECT_EQ(scale, c.scale);
    // The smallest scale is given even where the windows do not fit at it, so the checks of the
    // fit below would fail there.
    if (!scale || *scale <= common::kMinScale)
        return;
    // Every window fits at that scale, and one of them would not at the next hundredth.
    bool tight = *scale == common::kProjectorScale;
    // `tight` starts true at the projector's scale, because the search stops there however much
    // room is left; below it, some window must prove that the next hundredth is too much.
    for (const common::WindowExtent &w : c.windows) {
        // A window without a frame is measured with an empty one, whatever frame the room has.
        const common::Frame f = w.framed ? c.room.frame : common::Frame{};
        const auto width = [&](double s) { return outer(w.size.width, f.size.width, f.scales, s); };
        const auto height = [&](double s) { return outer(w.size.height, f.size.height, f.scales, s); };
        // The small allowance takes up rounding in the products, which could put an exact fit a
        // hair over the edge.
        EXPECT_LE(width(*scale), c.room.available.width + 1e-9);
        EXPECT_LE(height(*scale), c.room.available.height + 1e-9);
        // One side of one window is enough to hold the scale down.
        tight = tight || width(*scale + 0.01) > c.room.available.width ||
                height(*scale + 0.01) > c.room.available.height;
    }
    EXPECT_TRUE(tight);
}

// The larger framed window comes first, then the smaller one without a frame; the same scale has
// to suit both.
const std::vector<common::WindowExtent> kDerivview{{{1006, 680}, true}, {{700, 396}, false}};
const std::vector<common::WindowExtent> kWingmap{{{990, 665}, true}, {{900, 396}, false}};
// A window manager's frame: 4 px each side, a title bar of 30 and a bottom edge of 4.
constexpr common::Frame kManagerFrame{{8, 34}, false};
// Qt's own decorations on Wayland: 3 px each side, a title bar of 30 and an edge of 3.
constexpr common::Frame kQtFrame{{6, 33}, true};

// Scales are cut down to hundredths, not rounded: 1024 / 1006 is about 1.018, yet 1.02 would need
// 1026.12 pixels, so the answer is 1.01. In "frameOnlyOnFramedWindows" 396 × 1.26 = 498.96 fits
// into 500; counting the frame's 34 would allow only 1.17. A screen too small for the windows, or
// even for the frame, still gives 1, and only an area with a zero or negative side gives no value.
INSTANTIATE_TEST_SUITE_P(Table, FitScale,
    testing::Values(FitCase{"derivview1024x768", {{1024, 768}, {}}, kDerivview, 1.01},
                    FitCase{"derivview1280x800", {{1280, 800}, {}}, kDerivview, 1.17},
                    FitCase{"derivview1280x800Framed", {{1280, 800}, kManagerFrame}, kDerivview, 1.12},
                    FitCase{"derivview1280x800QtFrame", {{1280, 800}, kQtFrame}, kDerivview, 1.12},
                    FitCase{"derivview1366x768", {{1366, 768}, {}}, kDerivview, 1.12},
                    FitCase{"derivview1920x1080", {{1920, 1080}, {}}, kDerivview, 1.5},
                    FitCase{"wingmap1024x768", {{1024, 768}, {}}, kWingmap, 1.03},
                    FitCase{"wingmap1024x768QtFrame", {{1024, 768}, kQtFrame}, kWingmap, 1.02},
                    FitCase{"wingmap1280x800", {{1280, 800}, {}}, kWingmap, 1.2},
                    FitCase{"wingmapWorkArea1920x1040", {{1920, 1040}, kManagerFrame}, kWingmap, 1.5},
                    FitCase{"wingmap3840x2160", {{3840, 2160}, kQtFrame}, kWingmap, 1.5},
                    FitCase{"exactFit", {{1332, 1163}, {}}, {{{888, 775}, true}}, 1.5},
                    FitCase{"frameOnlyOnFramedWindows", {{1200, 500}, kManagerFrame}, {{{900, 396}, false}}, 1.26},
                    FitCase{"narrowerThanAtOne", {{1000, 768}, {}}, kDerivview, 1.0},
                    FitCase{"frameLargerThanScreen", {{1024, 20}, kManagerFrame}, kWingmap, 1.0},
                    FitCase{"tinyScreenStopsAtSmallest", {{320, 240}, {}}, kWingmap, 1.0},
                    FitCase{"noWindows", {{1024, 768}, {}}, {}, 1.5},
                    FitCase{"emptyArea", {{0, 768}, {}}, kWingmap, std::nullopt},
                    FitCase{"negativeArea", {{1024, -1}, {}}, kWingmap, std::nullopt}),
    [](const testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

TEST(ScaleText, IsWhatScaleAccepts)
{
    // The text must read back as the same double. 1.01 and 1.03 have no exact binary form, so they
    // show whether enough digits are written; 1 and 4 are the ends of the range.
    for (double scale : {1.0, 1.01, 1.03, 1.5, 4.0}) {
        const std::string text = common::scaleText(scale);
        EXPECT_EQ(common::parseScale(text), scale) << text;
    }
    // No trailing zeros or point are written for whole or short values.
    EXPECT_EQ(common::scaleText(1.0), "1");
    EXPECT_EQ(common::scaleText(1.5), "1.5");
}

TEST(Usage, NamesTheProgramAndTheOption)
{
    // Only fragments are looked for, so the help text can be reworded around them as long as the
    // program's name, the options and the example 1.5 remain.
    const std::string text = common::usage("wingmap", "Преобразование Жуковского.");
    EXPECT_NE(text.find("wingmap [--scale F]"), std::string::npos);
    EXPECT_NE(text.find("--scale F"), std::string::npos);
    EXPECT_NE(text.find("1.5"), std::string::npos);
    EXPECT_NE(text.find("--scale fit"), std::string::npos);
    EXPECT_NE(text.find("--version"), std::string::npos);
}

} // namespace
