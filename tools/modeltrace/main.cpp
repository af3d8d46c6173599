// modeltrace: drives one program's model headless, as its window does, and
// prints every series operation and result as one record a line.
//
//   modeltrace derivview|wingmap|iterview < script
//
// Numbers are printed as C99 hexadecimal floats, colours as six upper-case hex
// digits of the TColor value, strings in double quotes with \" \\ \r \n escaped.
// A malformed line stops the run with "modeltrace: line N: <why>" and exit code 2.

#include "fixedtext.h"
#include "iterationmodel.h"
#include "joukowski.h"
#include "kalku.h"
#include "plotbuilder.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct LineError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string hexFloat(double v)
{
    if (std::isnan(v))
        return "nan";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

std::string colourText(common::TColor c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(c & 0xFFFFFF));
    return buf;
}

std::string quoted(std::string_view s)
{
    std::string out = "\"";
    for (char ch : s) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += ch;
        }
    }
    return out + '"';
}

// Prints every series operation with the series named by `prefix` and its index.
class TraceSink : public common::SeriesSink
{
public:
    explicit TraceSink(std::string prefix = {})
        : m_prefix(std::move(prefix))
    {
    }
    void clear(int s) override { std::cout << "clear " << name(s) << '\n'; }
    void addXY(int s, double x, double y, std::string_view label, common::TColor colour) override
    {
        std::cout << "add " << name(s) << ' ' << hexFloat(x) << ' ' << hexFloat(y) << ' ' << colourText(colour)
                  << ' ' << quoted(label) << '\n';
    }
    void setOrderNone(int s) override { std::cout << "order " << name(s) << " none\n"; }
    void setPenWidth(int s, int width) override { std::cout << "width " << name(s) << ' ' << width << '\n'; }

private:
    std::string name(int s) const { return m_prefix + std::to_string(s); }
    std::string m_prefix;
};

class TraceTexts : public wingmap::ParameterTextSink
{
public:
    void setParameterText(int edit, const std::string &text) override
    {
        std::cout << "text LabeledEdit" << edit + 1 << ' ' << quoted(text) << '\n';
    }
};

double parseNumber(const std::string &word)
{
    const char *begin = word.c_str();
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (end == begin || *end != '\0')
        throw LineError("not a number: " + word);
    return v;
}

// A number that must be an integer in [lo, hi].
long long parseInteger(const std::string &word, long long lo, long long hi, const char *what)
{
    const double v = parseNumber(word);
    if (!(v >= double(lo) && v <= double(hi)) || v != std::floor(v))
        throw LineError(std::string(what) + " must be an integer in " + std::to_string(lo) + " .. " +
                        std::to_string(hi) + ": " + word);
    return static_cast<long long>(v);
}

using Words = std::vector<std::string>;
using Command = std::function<void(const Words &)>;

struct CommandSpec
{
    std::size_t arguments;
    Command run;
};

void runFixed(const Words &w)
{
    const double v = parseNumber(w[1]);
    const int width = int(parseInteger(w[2], 0, 1000, "width"));
    const int decimals = int(parseInteger(w[3], 0, 100, "decimals"));
    std::cout << "fixed " << quoted(common::fixedText(v, width, decimals)) << '\n';
}

std::int32_t spinValue(const std::string &word)
{
    return std::int32_t(parseInteger(word, INT32_MIN, INT32_MAX, "spin value"));
}

std::map<std::string, CommandSpec> derivviewCommands(derivview::Kalku &kalku, TraceSink &chart)
{
    return {
        {"spin", {4, [&](const Words &w) {
                      kalku.SetCoefficients(spinValue(w[1]), spinValue(w[2]), spinValue(w[3]), spinValue(w[4]));
                      std::cout << "coef " << hexFloat(kalku.A0) << ' ' << hexFloat(kalku.A1) << ' '
                                << hexFloat(kalku.A2) << ' ' << hexFloat(kalku.A3) << '\n';
                  }}},
        {"texts", {0, [&](const Words &) {
                       const auto t = kalku.DisplayTexts();
                       std::cout << "texts " << quoted(t[0]) << ' ' << quoted(t[1]) << ' ' << quoted(t[2]) << ' '
                                 << quoted(t[3]) << '\n';
                   }}},
        {"values", {0, [&](const Words &) {
                        const auto v = kalku.TangentPointValues();
                        std::cout << "values " << hexFloat(v.Y) << ' ' << hexFloat(v.Y1) << ' ' << hexFloat(v.Y2)
                                  << ' ' << hexFloat(v.Y3) << '\n';
                    }}},
        {"eval", {1, [&](const Words &w) {
                      double t, d1, d2, d3;
                      const double y = kalku.EvalCubic(parseNumber(w[1]), t, d1, d2, d3);
                      std::cout << "eval " << hexFloat(y) << ' ' << hexFloat(t) << ' ' << hexFloat(d1) << ' '
                                << hexFloat(d2) << ' ' << hexFloat(d3) << '\n';
                  }}},
        {"plot", {0, [&](const Words &) { derivview::DrawPlot(kalku, chart); }}},
    };
}

std::map<std::string, CommandSpec> wingmapCommands(wingmap::Joukowski &model)
{
    return {
        {"action", {1, [&](const Words &w) {
                        model.ChangeParameters(
                            wingmap::TParamAction(parseInteger(w[1], INT32_MIN, INT32_MAX, "action code")));
                    }}},
        {"draw", {0, [&](const Words &) { model.DrawPlanes(); }}},
        {"params", {0, [&](const Words &) {
                        std::cout << "params " << hexFloat(model.Xc) << ' ' << hexFloat(model.Yc) << ' '
                                  << hexFloat(model.R) << '\n';
                    }}},
    };
}

std::map<std::string, CommandSpec> iterviewCommands(iterview::IterationModel &model)
{
    return {
        {"clear", {0, [&](const Words &) { model.ClearSeries(); }}},
        {"prepare", {1, [&](const Words &w) { model.PrepareRun(std::uint8_t(parseInteger(w[1], 0, 255, "K"))); }}},
        {"once", {0, [&](const Words &) { model.IterateOnce(); }}},
        {"toend", {0, [&](const Words &) { model.IterateToEnd(); }}},
        {"inc", {0, [&](const Words &) { model.Increase(); }}},
        {"dec", {0, [&](const Words &) { model.Decrease(); }}},
        {"coef", {0, [&](const Words &) { std::cout << "coef " << quoted(model.CoefficientText()) << '\n'; }}},
        {"verdict", {0, [&](const Words &) {
                         const auto v = model.Verdict();
                         std::cout << "verdict " << quoted(v.line1) << ' ' << colourText(v.colour1) << ' '
                                   << quoted(v.line2) << ' ' << (v.colour2 ? colourText(*v.colour2) : "-") << '\n';
                     }}},
        {"state", {0, [&](const Words &) {
                       std::cout << "state " << int(model.CoefStep) << ' ' << int(model.IterCount) << ' '
                                 << int(model.OneIteration) << ' ' << hexFloat(model.Damping) << ' '
                                 << hexFloat(model.Slope) << ' ' << hexFloat(model.Weight) << ' '
                                 << hexFloat(model.Current) << '\n';
                   }}},
    };
}

int run(std::map<std::string, CommandSpec> commands)
{
    commands.emplace("fixed", CommandSpec{3, runFixed});
    std::string line;
    long lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream in(line);
        Words words;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty() || words[0][0] == '#')
            continue;
        try {
            const auto it = commands.find(words[0]);
            if (it == commands.end())
                throw LineError("unknown command: " + words[0]);
            if (words.size() - 1 != it->second.arguments)
                throw LineError(words[0] + " takes " + std::to_string(it->second.arguments) + " argument(s), got " +
                                std::to_string(words.size() - 1));
            it->second.run(words);
        } catch (const LineError &e) {
            std::cout.flush();
            std::cerr << "modeltrace: line " << lineNumber << ": " << e.what() << '\n';
            return 2;
        }
    }
    std::cout.flush();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode == "derivview") {
        derivview::Kalku kalku;
        TraceSink chart;
        return run(derivviewCommands(kalku, chart));
    }
    if (mode == "wingmap") {
        TraceSink argument("Z"), function("W");
        TraceTexts texts;
        wingmap::Joukowski model(argument, function, texts);
        return run(wingmapCommands(model));
    }
    if (mode == "iterview") {
        TraceSink chart;
        iterview::IterationModel model(chart);
        return run(iterviewCommands(model));
    }
    std::cerr << "usage: modeltrace derivview|wingmap|iterview < script\n";
    return 2;
}
