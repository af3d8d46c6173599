// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/language.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// The smallest and largest factor --scale accepts. Qt's painter draws no device
// at fewer than one device pixel per pixel: below 1 the windows take the smaller
// size while their controls are still drawn at 1, each cut to the smaller place
// and with unpainted strips between them.
inline constexpr double kMinScale = 1.0;
inline constexpr double kMaxScale = 4.0;

// The font resolutions QT_FONT_DPI may ask for: the scale's bounds at 96 dpi.
inline constexpr int kMinFontDpi = 48;
inline constexpr int kMaxFontDpi = 384;

// The largest factor --scale fit (the projector action) takes.
inline constexpr double kProjectorScale = 1.5;

// A width and height in pixels.
struct Size {
    int width = 0;
    int height = 0;
};

// A scale factor written as a decimal number with a full stop, kMinScale .. kMaxScale;
// nothing for anything else (a comma, a sign, letters, NaN, an empty text).
std::optional<double> parseScale(std::string_view text);

// A font resolution written as a whole decimal number without leading zeros,
// kMinFontDpi .. kMaxFontDpi; nothing for anything else.
std::optional<int> parseFontDpi(std::string_view text);

// What a program's own command-line options ask for; Qt's options pass untouched.
struct CommandLine {
    bool help = false;    // --help or -h: print usage() and stop
    bool version = false; // --version: print versionText() and stop
    std::string scale;    // the text of --scale F or --scale=F, checked by parseScale
    bool fit = false;     // --scale fit: the largest scale at which the windows fit the screen
    std::optional<Language> language; // --lang ru|en or --lang=ru|en; nothing: as the locale says
    std::string error;    // a message when an option is wrong, then exit code 2
};

// Reads --help, -h, --version, --scale F, --scale=F, --scale fit and --lang L from argv; other
// arguments are Qt's. Without --scale, `environmentScale` (the value of QT_SCALE_FACTOR,
// or null when it is not set) must pass parseScale as --scale's value does; an empty
// value counts as not set. So must `environmentFontDpi` (QT_FONT_DPI) pass
// parseFontDpi, whatever the options say.
CommandLine parseCommandLine(int argc, const char *const argv[], const char *environmentScale = nullptr,
                             const char *environmentFontDpi = nullptr);

// The language the last --lang L or --lang=L asks for; nothing without one, or when
// its value is neither ru nor en (parseCommandLine reports that).
std::optional<Language> requestedLanguage(int argc, const char *const argv[]);

// A window of a program as --scale fit sees it.
struct WindowExtent {
    Size size;          // at scale 1, the client area in which every control of the window shows whole
    bool framed = true; // whether a frame and a title bar surround it (not so the borderless title window)
};

// The frame round a framed window: the widths of its left and right edges together,
// and the heights of its title bar and bottom edge together. A window manager draws
// it in screen pixels, whatever the program's scale; Qt's own decorations (Wayland
// without server-side ones) are drawn at the program's scale and grow with it.
struct Frame {
    Size size;
    bool scales = false;
};

// The screen as --scale fit measures it at scale 1: the available area, and the
// frame a framed window gets there.
struct ScreenRoom {
    Size available;
    Frame frame;
};

// The largest scale, at most kProjectorScale and at least kMinScale, in steps of
// 0.01, at which every window of `windows`, framed as `room` says, lies whole inside
// its available area. Nothing when that area is empty.
std::optional<double> fitScale(ScreenRoom room, std::span<const WindowExtent> windows);

// A scale as --scale and QT_SCALE_FACTOR take it: "1.5", "1.01".
std::string scaleText(double scale);

// The text --help prints for `program`, whose subject is `summary`.
std::string usage(std::string_view program, std::string_view summary);

// The text --version prints for `program`: its name, the release and the licence.
std::string versionText(std::string_view program);

// What a program is made of, for --help and --scale fit.
struct Program {
    std::string_view summary;          // the subject, printed by --help, translated in context "Program"
    std::span<const WindowExtent> windows; // all its windows
    // The screen's available area and frame at scale 1, asked only for --scale fit;
    // nothing when they cannot be read.
    std::function<std::optional<ScreenRoom>()> screenRoom;
    // Told the language --lang asks for (nothing without the option, or when its value
    // is wrong) once the options are read, before anything is printed: it chooses the
    // interface's language and installs its texts.
    std::function<void(std::optional<Language>)> chooseLanguage;
};

// Handles the options before Qt starts, so that --help and --version need no display:
// --help prints usage() and --version versionText() to standard output, a wrong option
// or QT_SCALE_FACTOR or QT_FONT_DPI value its message to standard error, --scale F sets
// QT_SCALE_FACTOR to F and --scale fit to fitScale() of the screen's room (left as it
// is when the room cannot be read). Returns the exit code to stop with (0 after --help
// or --version, 2 after an error), or nothing when the program goes on.
std::optional<int> applyCommandLine(int argc, const char *const argv[], const Program &program);

} // namespace common
