// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/commandline.h"

#include "common/translatedtext.h"
#include "common/version.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cmath>

namespace common {

// Reads the options and Qt's two environment variables for scale and font resolution, and prepares
// the environment before the program's windows open. applyCommandLine drives it all: it settles
// the language first, so that messages come out in it, then has parseCommandLine check the input,
// and prints an error, the help or the version, or else sets QT_SCALE_FACTOR. For a scale of fit
// that value comes from fitScale, written out by scaleText.
std::optional<double> parseScale(std::string_view text)
{
    // Digits, at most one full stop between or after them: 1, 1.5, 0.75, 2.
    bool digits = false, point = false;
    // This filter is stricter than from_chars, which would also take -1, 1e0, inf or nan. A second
    // point ends up in the last branch and is refused.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // Catches the empty text and a lone point, which both pass the loop.
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < kMinScale || value > kMaxScale)
        return std::nullopt;
    return value;
}

// At most three digits can't overflow an int, and the text is known to be all digits by then, so
// the result of from_chars needs no check.
std::optional<int> parseFontDpi(std::string_view text)
{
    // Qt reads the variable as C does an integer: 0144 would be octal, 0x90 hex.
    if (text.empty() || text.size() > 3 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < kMinFontDpi || value > kMaxFontDpi)
        return std::nullopt;
    return value;
}

namespace {

// Shared by --scale and QT_SCALE_FACTOR. The limits in the message are plain text, not taken from
// kMinScale and kMaxScale, so a change to those must be repeated here and in usage.
std::string badScale(std::string_view text)
{
    return withArguments(
        translatedText("CommandLine", "неверный масштаб «%1»: нужно число от 1 до 4 с точкой, например 1.5, или fit"),
        {text});
}

} // namespace

// Stops at the first bad option, with the text in error; otherwise a repeated option overrides the
// earlier one. The environment strings may be null or empty, which counts as not set.
CommandLine parseCommandLine(int argc, const char *const argv[], const char *environmentScale,
                             const char *environmentFontDpi)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--version") {
            line.version = true;
            continue;
        }
        if (arg == "--lang" || arg.starts_with("--lang=")) {
            std::string_view value;
            if (arg == "--lang") {
                if (i + 1 >= argc) {
                    line.error = translatedText("CommandLine", "после --lang нужен язык: ru или en");
                    return line;
                }
                // Takes the next argument whatever it looks like, so "--lang --help" is refused as
                // a bad language and shows no help.
                value = argv[++i];
            } else {
                value = arg.substr(7);
            }
            if (value == "ru" || value == "en") {
                line.language = languageNamed(value);
            } else {
                line.error = withArguments(translatedText("CommandLine", "неверный язык «%1»: нужно ru или en"), {value});
                return line;
            }
            continue;
        }
        if (arg == "--scale") {
            if (i + 1 >= argc) {
                line.error = translatedText("CommandLine", "после --scale нужен масштаб, например --scale 1.5");
                return line;
            }
            line.scale = argv[++i];
        } else if (arg.starts_with("--scale=")) {
            line.scale = arg.substr(8);
        } else {
            // Arguments not known here are passed over without an error.
            continue;
        }
        // Set anew for each --scale, so "--scale fit --scale 2" ends with fit off. An empty value
        // fails parseScale, so after the loop an empty scale means that the option was not given.
        line.fit = line.scale == "fit";
        if (!line.fit && !parseScale(line.scale)) {
            line.error = badScale(line.scale);
            return line;
        }
    }
    // Qt reads the variable unchecked: 0, nan or inf map no window, -1 or 100 one
    // larger than any screen. A value --scale would refuse stops the program too.
    if (line.scale.empty() && environmentScale && *environmentScale && !parseScale(environmentScale))
        line.error = "QT_SCALE_FACTOR: " + badScale(environmentScale);
    // The fonts' resolution alone: at 2000 dpi the title window's texts no longer fit
    // any screen, at 1 none can be read. No option replaces it.
    else if (environmentFontDpi && *environmentFontDpi && !parseFontDpi(environmentFontDpi))
        line.error = "QT_FONT_DPI: " +
                     withArguments(translatedText("CommandLine",
                                                  "неверное разрешение шрифтов «%1»: нужно целое число от 48 до 384, например 144"),
                                   {environmentFontDpi});
    return line;
}

// A separate pass that reports no errors, because it runs before any message is worded.
// parseCommandLine refuses bad values later.
std::optional<Language> requestedLanguage(int argc, const char *const argv[])
{
    std::optional<Language> language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--lang" && i + 1 < argc)
            value = argv[++i];
        else if (arg.starts_with("--lang="))
            value = arg.substr(7);
        else
            continue;
        // The last --lang decides, even a bad one: "--lang=en --lang=xx" yields no language.
        language = value == "ru" || value == "en" ? languageNamed(value) : std::nullopt;
    }
    return language;
}

// Gives the largest scale, up to kProjectorScale, that the windows allow. Take 1920 by 1080
// available and a window of 1000 by 800 with a frame of 10 by 40. If the frame keeps its size, the
// height allows (1080 - 40) * 100 / 800 = 130, so 1.3; if it scales too, 1080 * 100 / 840 = 128,
// so 1.28. The width allows more in both cases.
std::optional<double> fitScale(ScreenRoom room, std::span<const WindowExtent> windows)
{
    const Size available = room.available;
    if (available.width <= 0 || available.height <= 0)
        return std::nullopt;
    // In hundredths, rounded down, so that the scaled windows never exceed the area:
    // the largest s with s * scaled + fixed <= available, for each side of each window.
    long fit = std::lround(kProjectorScale * 100);
    const auto limit = [&fit](long scaled, long fixed, long room) {
        if (scaled > 0)
            fit = std::min(fit, std::max(0L, room - fixed) * 100 / scaled);
    };
    for (const WindowExtent &window : windows) {
        const Frame frame = window.framed ? room.frame : Frame{};
        const long frameWidth = std::max(0, frame.size.width), frameHeight = std::max(0, frame.size.height);
        const long width = window.size.width, height = window.size.height;
        // A window without a size sets no limit and would otherwise distort the result.
        if (width <= 0 || height <= 0)
            continue;
        if (frame.scales) {
            limit(width + frameWidth, 0, available.width);
            limit(height + frameHeight, 0, available.height);
        } else {
            limit(width, frameWidth, available.width);
            limit(height, frameHeight, available.height);
        }
    }
    // The lower bound wins over the fit: a window too large even at kMinScale still gets
    // kMinScale.
    return std::max(double(fit) / 100, kMinScale);
}

// Two decimals are enough for fitScale's hundredths. 1.30 becomes 1.3, and 2.00 loses its zeros
// and then the point to become 2.
std::string scaleText(double scale)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", scale);
    std::string result = text;
    while (result.back() == '0')
        result.pop_back();
    if (result.back() == '.')
        result.pop_back();
    return result;
}

std::string usage(std::string_view program, std::string_view summary)
{
    std::string text = withArguments(translatedText("CommandLine", "Использование: %1 [--scale F] [--lang L]"), {program});
    text += "\n";
    text += summary;
    text += "\n\n";
    text += translatedText("CommandLine",
                           "  --scale F   увеличить окна программы в F раз, от 1 до 4;\n"
                           "              для проектора подходит 1.5 (так же действует QT_SCALE_FACTOR)\n"
                           "  --scale fit крупно, насколько позволяет экран: до 1.5, чтобы все окна\n"
                           "              программы помещались на экране целиком\n"
                           "  --lang L    язык окон: ru (русский) или en (английский);\n"
                           "              без него — язык системы, а если его нет среди этих — русский\n"
                           "  -h, --help  показать эту справку\n"
                           "  --version   показать версию программы и её лицензию\n");
    return text;
}

std::string versionText(std::string_view program)
{
    std::string text(program);
    text += " (mathviews) ";
    text += kVersion;
    text += "\n"
            "Copyright (C) 2026 The mathviews team\n";
    text += translatedText("CommandLine",
                           "Лицензия GPLv3+: GNU GPL версии 3 или новее <https://gnu.org/licenses/gpl.html>.\n"
                           "Это свободное ПО: вы можете изменять и распространять его.\n"
                           "Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.\n");
    return text;
}

// Returns the exit status if the program should end now, or nothing if it should go on. Call it
// before the Qt application object is created, since Qt reads the scale variable while starting
// up.
std::optional<int> applyCommandLine(int argc, const char *const argv[], const Program &about)
{
    std::string program = argc > 0 ? argv[0] : "";
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    program = program.substr(program.find_last_of('/') + 1);
    if (about.chooseLanguage)
        about.chooseLanguage(requestedLanguage(argc, argv));
    const CommandLine line = parseCommandLine(argc, argv, std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_FONT_DPI"));
    // Errors come before help and version: "--help" with a bad scale prints the error on stderr
    // and ends with 2.
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(usage(program, translatedText("Program", std::string(about.summary).c_str())).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(versionText(program).c_str(), stdout);
        return 0;
    }
    if (line.fit) {
        // Measured at scale 1, whatever the variable says.
        unsetenv("QT_SCALE_FACTOR");
        const std::optional<ScreenRoom> room = about.screenRoom ? about.screenRoom() : std::nullopt;
        // If the screen can't be measured, the variable stays unset and the windows open unscaled.
        if (const std::optional<double> scale = room ? fitScale(*room, about.windows) : std::nullopt)
            setenv("QT_SCALE_FACTOR", scaleText(*scale).c_str(), 1);
    } else if (!line.scale.empty()) {
        // Replaces any value from the environment, which is why parseCommandLine checks that value
        // only when no --scale is given.
        setenv("QT_SCALE_FACTOR", line.scale.c_str(), 1);
    }
    return std::nullopt;
}

} // namespace common
