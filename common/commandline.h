#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The smallest and largest factor --scale accepts.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 4.0;

// A scale factor written as a decimal number with a full stop, kMinScale .. kMaxScale;
// nothing for anything else (a comma, a sign, letters, NaN, an empty text).
std::optional<double> parseScale(std::string_view text);

// What a program's own command-line options ask for; Qt's options pass untouched.
struct CommandLine {
    bool help = false;    // --help or -h: print usage() and stop
    std::string scale;    // the text of --scale F or --scale=F, checked by parseScale
    std::string error;    // a message in Russian when an option is wrong, then exit code 2
};

// Reads --help, -h, --scale F and --scale=F from argv; other arguments are Qt's.
CommandLine parseCommandLine(int argc, const char *const argv[]);

// The text --help prints for `program`, whose subject is `summary`.
std::string usage(std::string_view program, std::string_view summary);

// Handles the options before Qt starts: --help prints usage() to standard output,
// a wrong option its message to standard error, and --scale F sets QT_SCALE_FACTOR
// to F. Returns the exit code to stop with (0 after --help, 2 after an error), or
// nothing when the program goes on.
std::optional<int> applyCommandLine(int argc, const char *const argv[], std::string_view summary);

} // namespace common
