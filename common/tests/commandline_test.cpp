#include "commandline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScaleCase {
    const char *name;
    const char *text;
    std::optional<double> scale;
};

class ParseScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(ParseScale, AcceptsDecimalsInRangeOnly)
{
    EXPECT_EQ(common::parseScale(GetParam().text), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseScale,
    testing::Values(ScaleCase{"projector", "1.5", 1.5}, ScaleCase{"whole", "2", 2.0},
                    ScaleCase{"smallest", "0.5", 0.5}, ScaleCase{"largest", "4", 4.0},
                    ScaleCase{"trailingPoint", "2.", 2.0}, ScaleCase{"leadingPoint", ".75", 0.75},
                    ScaleCase{"manyDigits", "1.25000000000000000001", 1.25},
                    // the cases that must fail
                    ScaleCase{"empty", "", std::nullopt}, ScaleCase{"comma", "1,5", std::nullopt},
                    ScaleCase{"belowRange", "0.49", std::nullopt}, ScaleCase{"aboveRange", "4.01", std::nullopt},
                    ScaleCase{"zero", "0", std::nullopt}, ScaleCase{"negative", "-1.5", std::nullopt},
                    ScaleCase{"plusSign", "+1.5", std::nullopt}, ScaleCase{"exponent", "1e0", std::nullopt},
                    ScaleCase{"nan", "nan", std::nullopt}, ScaleCase{"infinity", "inf", std::nullopt},
                    ScaleCase{"twoPoints", "1.5.1", std::nullopt}, ScaleCase{"onlyPoint", ".", std::nullopt},
                    ScaleCase{"suffix", "1.5x", std::nullopt}, ScaleCase{"blank", " 1.5", std::nullopt},
                    ScaleCase{"hugeNumber", "99999999999999999999999999", std::nullopt}),
    [](const testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

struct LineCase {
    const char *name;
    std::vector<const char *> args;
    bool help;
    const char *scale;
    bool error;
};

class ParseCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, ReadsItsOwnOptions)
{
    std::vector<const char *> argv{"derivview"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const common::CommandLine line = common::parseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.help, GetParam().help);
    EXPECT_EQ(line.scale, GetParam().scale);
    EXPECT_EQ(!line.error.empty(), GetParam().error) << line.error;
}

INSTANTIATE_TEST_SUITE_P(Table, ParseCommandLine,
    testing::Values(LineCase{"none", {}, false, "", false},
                    LineCase{"scaleSeparate", {"--scale", "1.5"}, false, "1.5", false},
                    LineCase{"scaleJoined", {"--scale=2"}, false, "2", false},
                    LineCase{"help", {"--help"}, true, "", false}, LineCase{"shortHelp", {"-h"}, true, "", false},
                    LineCase{"qtOptionsPass", {"-platform", "xcb", "--scale", "1.5"}, false, "1.5", false},
                    LineCase{"lastScaleWins", {"--scale", "1.5", "--scale=2"}, false, "2", false},
                    // the cases that must fail
                    LineCase{"scaleMissing", {"--scale"}, false, "", true},
                    LineCase{"scaleBad", {"--scale", "big"}, false, "big", true},
                    LineCase{"scaleEmpty", {"--scale="}, false, "", true},
                    LineCase{"scaleComma", {"--scale", "1,5"}, false, "1,5", true}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST(Usage, NamesTheProgramAndTheOption)
{
    const std::string text = common::usage("wingmap", "Преобразование Жуковского.");
    EXPECT_NE(text.find("wingmap [--scale F]"), std::string::npos);
    EXPECT_NE(text.find("--scale F"), std::string::npos);
    EXPECT_NE(text.find("1.5"), std::string::npos);
}

} // namespace
