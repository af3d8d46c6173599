#include "commandline.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>

namespace common {

std::optional<double> parseScale(std::string_view text)
{
    // Digits, at most one full stop between or after them: 1, 1.5, 0.75, 2.
    bool digits = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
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

CommandLine parseCommandLine(int argc, const char *const argv[])
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--scale") {
            if (i + 1 >= argc) {
                line.error = "после --scale нужен масштаб, например --scale 1.5";
                return line;
            }
            line.scale = argv[++i];
        } else if (arg.starts_with("--scale=")) {
            line.scale = arg.substr(8);
        } else {
            continue;
        }
        if (!parseScale(line.scale)) {
            line.error = "неверный масштаб «" + line.scale + "»: нужно число от 0.5 до 4 с точкой, например 1.5";
            return line;
        }
    }
    return line;
}

std::string usage(std::string_view program, std::string_view summary)
{
    std::string text = "Использование: ";
    text += program;
    text += " [--scale F]\n";
    text += summary;
    text += "\n\n"
            "  --scale F   увеличить окна программы в F раз, от 0.5 до 4;\n"
            "              для проектора подходит 1.5 (так же действует QT_SCALE_FACTOR)\n"
            "  -h, --help  показать эту справку\n";
    return text;
}

std::optional<int> applyCommandLine(int argc, const char *const argv[], std::string_view summary)
{
    std::string program = argc > 0 ? argv[0] : "";
    program = program.substr(program.find_last_of('/') + 1);
    const CommandLine line = parseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(usage(program, summary).c_str(), stdout);
        return 0;
    }
    if (!line.scale.empty())
        setenv("QT_SCALE_FACTOR", line.scale.c_str(), 1);
    return std::nullopt;
}

} // namespace common
