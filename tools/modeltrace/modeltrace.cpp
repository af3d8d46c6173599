// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/modeltrace/modeltrace.h"

#include "common/fixedtext.h"
#include "iterview/iterationmodel.h"
#include "wingmap/joukowski.h"
#include "derivview/cubic.h"
#include "derivview/plotbuilder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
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

// Runs a line-based script against one of three models and prints what the model does.
// runModelTrace() builds the model with its sinks, a table maps each command word to an argument
// count and a lambda, and run() splits, checks and dispatches the lines. Models draw through
// TraceSink, which prints operations at once or gathers them per series until run() flushes it
// after the command. The lambdas refer to the caller's model, sinks and stream, which must
// therefore outlive run(). A LineError from the parsing helpers or from run() itself ends the
// script at that line.
struct LineError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string hexFloat(double v)
{
    // The printf text of a NaN differs between C libraries and may carry a sign, so one fixed word
    // keeps traces comparable.
    if (std::isnan(v))
        return "nan";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

std::string colourText(common::TColor c)
{
    char buf[16];
    // Only the low 24 bits are printed, padded to six digits: 0xFF gives 0000FF.
    std::snprintf(buf, sizeof buf, "%06X", unsigned(c & 0xFFFFFF));
    return buf;
}

std::string quoted(std::string_view s)
{
    // Line ends are escaped so that a text cannot break its one-line record; bytes without a case
    // below pass unchanged.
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

// A word for an error message: control and non-ASCII bytes as \xNN, cut after 40 bytes.
std::string printable(std::string_view word)
{
    std::string out;
    // The limit counts source bytes, so a word full of escapes can come out as 160 characters plus
    // the dots.
    for (std::size_t i = 0; i < word.size() && i < 40; ++i) {
        // Without the unsigned type, a byte above 0x7F could be negative and print as eight hex
        // digits.
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (word.size() > 40)
        out += "...";
    return out;
}

// The shortest decimal text that reads back as `v`.
std::string decimal(double v)
{
    if (std::isnan(v))
        return "nan";
    char buf[64];
    // to_chars() writes no terminating NUL, so the text ends at res.ptr. The shortest form of a
    // double fits easily in 64 bytes.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// FNV-1a, 64 bits: a checksum of the exact records a series was given.
class Checksum
{
public:
    void add(std::string_view bytes)
    {
        // The multiplication wraps modulo 2^64, which unsigned arithmetic defines. Bytes are taken
        // as unsigned so that high ones do not sign-extend into the upper bits.
        for (unsigned char c : bytes)
            m_value = (m_value ^ c) * 0x100000001b3ULL;
    }
    std::string text() const
    {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(m_value));
        return buf;
    }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

// What one command did to one series, for the digest: whether it was cleared,
// how often its x order was set to none and whether the first time came before
// its first new point, and the points it holds since the command's last clear
// (all its new points, when it was not cleared), counted, with the first and last
// in decimal and a checksum of every point's exact record.
struct SeriesDigest
{
    bool cleared = false;
    int ordersNone = 0;
    bool orderBeforePoints = false;
    // Holds each width the command set, in order, including those from before a clear.
    std::vector<int> widths;
    std::size_t points = 0;
    // Meaningful only while points is above zero.
    double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    std::vector<std::string> colours; // in order of first use
    Checksum checksum;
};

// Prints every series operation with the series named by `prefix` and its index;
// in digest mode, one line a series for each command instead (see flush()).
class TraceSink : public common::SeriesSink
{
public:
    TraceSink(std::ostream &out, std::string prefix = {})
        : m_out(out)
        , m_prefix(std::move(prefix))
    {
    }
    void clear(int s) override
    {
        if (m_digest) {
            SeriesDigest &d = touched(s);
            d.cleared = true;
            // Only what describes the points starts again; orders and widths from earlier in the
            // command stay. The first and last coordinates need no reset, because the next addXY()
            // finds points at 0 and overwrites them.
            d.points = 0;
            d.colours.clear();
            d.checksum = {};
        } else
            m_out << "clear " << name(s) << '\n';
    }
    void addXY(int s, double x, double y, std::string_view label, common::TColor colour) override
    {
        // The record leaves out the series name, so the same points give the same checksum in any
        // series. Both modes use this text, so the checksum covers exactly what the full trace
        // would print.
        const std::string record = hexFloat(x) + ' ' + hexFloat(y) + ' ' + colourText(colour) + ' ' + quoted(label);
        if (!m_digest) {
            m_out << "add " << name(s) << ' ' << record << '\n';
            return;
        }
        SeriesDigest &d = touched(s);
        // The first point after a clear counts as the first again, as clear() sets the count back
        // to 0.
        if (d.points++ == 0) {
            d.firstX = x;
            d.firstY = y;
        }
        d.lastX = x;
        d.lastY = y;
        const std::string c = colourText(colour);
        if (std::find(d.colours.begin(), d.colours.end(), c) == d.colours.end())
            d.colours.push_back(c);
        d.checksum.add(record);
        // The line end marks where one record stops and the next begins.
        d.checksum.add("\n");
    }
    void setOrderNone(int s) override
    {
        if (m_digest) {
            SeriesDigest &d = touched(s);
            // Only the command's first call decides this. Points added and then cleared before it
            // do not count, since clear() has set points to 0.
            if (d.ordersNone++ == 0)
                d.orderBeforePoints = d.points == 0;
        } else
            m_out << "order " << name(s) << " none\n";
    }
    void setPenWidth(int s, int width) override
    {
        if (m_digest)
            touched(s).widths.push_back(width);
        else
            m_out << "width " << name(s) << ' ' << width << '\n';
    }

    void setDigest(bool on) { m_digest = on; }

    // Prints what the last command did to each series it touched, in the order
    // it touched them, as one line each, e.g.
    //   series Z0: cleared, order none x73 first, 73 points from (1.2, 0.1) to (1.2, 0.1) 0000FF, checksum 04f9b5e7a97509dc
    // ("first": the x order was set to none before the series' first new point).
    void flush()
    {
        for (const auto &[s, d] : m_touched) {
            m_out << "series " << name(s) << ':';
            // The first part follows the colon after a space; whichever part is printed first
            // switches the separator to a comma for the rest.
            const char *sep = " ";
            if (d.cleared) {
                m_out << sep << "cleared";
                sep = ", ";
            }
            if (d.ordersNone) {
                m_out << sep << "order none x" << d.ordersNone << (d.orderBeforePoints ? " first" : "");
                sep = ", ";
            }
            for (int w : d.widths) {
                m_out << sep << "width " << w;
                sep = ", ";
            }
            // A series without points prints no coordinates, as the stored ones may date from
            // before a clear.
            if (d.points) {
                m_out << sep << d.points << (d.points == 1 ? " point " : " points ") << "from (" << decimal(d.firstX)
                      << ", " << decimal(d.firstY) << ") to (" << decimal(d.lastX) << ", " << decimal(d.lastY) << ")";
                for (const auto &c : d.colours)
                    m_out << ' ' << c;
                m_out << ", checksum " << d.checksum.text();
            }
            m_out << '\n';
        }
        // The next command starts with fresh digests. Outside digest mode the list stays empty, so
        // flush() prints nothing.
        m_touched.clear();
    }

private:
    // Finds the digest of series s, or appends an empty one, which keeps the list in order of
    // first touch. The reference holds only until the next call, since growing the vector can move
    // its elements.
    SeriesDigest &touched(int s)
    {
        for (auto &[index, d] : m_touched)
            if (index == s)
                return d;
        return m_touched.emplace_back(s, SeriesDigest{}).second;
    }
    std::string name(int s) const { return m_prefix + std::to_string(s); }
    std::ostream &m_out;
    std::string m_prefix;
    bool m_digest = false;
    std::vector<std::pair<int, SeriesDigest>> m_touched;
};

// Prints parameter texts as they come, in digest mode too, so a command's text lines stand before
// its series lines, which wait for flush().
class TraceTexts : public wingmap::ParameterTextSink
{
public:
    explicit TraceTexts(std::ostream &out)
        : m_out(out)
    {
    }
    void setParameterText(int edit, const std::string &text) override
    {
        // The index counts from 0 and the printed name from 1: edit 0 appears as LabeledEdit1.
        m_out << "text LabeledEdit" << edit + 1 << ' ' << quoted(text) << '\n';
    }

private:
    std::ostream &m_out;
};

double parseNumber(const std::string &word)
{
    const char *begin = word.c_str();
    char *end = nullptr;
    errno = 0;
    // strtod() also reads hexadecimal floats, so a value printed by hexFloat() can go back into a
    // script unchanged.
    const double v = std::strtod(begin, &end);
    // The whole word must be the number: a NUL inside it ends c_str() early.
    if (end == begin || end != begin + word.size())
        throw LineError("not a number: " + printable(word));
    return v;
}

// A number that must be an integer in [lo, hi].
long long parseInteger(const std::string &word, long long lo, long long hi, const char *what)
{
    const double v = parseNumber(word);
    // The negated form also rejects NaN, which fails both comparisons. The test is on the value
    // and not the spelling, so "1e2" passes as 100 while "2.5" is refused.
    if (!(v >= double(lo) && v <= double(hi)) || v != std::floor(v))
        throw LineError(std::string(what) + " must be an integer in " + std::to_string(lo) + " .. " +
                        std::to_string(hi) + ": " + printable(word));
    return static_cast<long long>(v);
}

using Words = std::vector<std::string>;
using Command = std::function<void(const Words &)>;

struct CommandSpec
{
    // Counts the words after the command name. run() checks it before the call, so a command may
    // read w[1] up to w[arguments] without testing the size.
    std::size_t arguments;
    Command run;
};

void runFixed(std::ostream &out, const Words &w)
{
    const double v = parseNumber(w[1]);
    // The limits keep the padding and the digit count small and make the casts to int exact.
    const int width = int(parseInteger(w[2], 0, 1000, "width"));
    const int decimals = int(parseInteger(w[3], 0, 100, "decimals"));
    out << "fixed " << quoted(common::fixedText(v, width, decimals)) << '\n';
}

std::int32_t spinValue(const std::string &word)
{
    // The bounds are those of the result type, so the cast cannot change the value.
    return std::int32_t(parseInteger(word, INT32_MIN, INT32_MAX, "spin value"));
}

std::map<std::string, CommandSpec> derivviewCommands(std::ostream &out, derivview::Cubic &cubic, TraceSink &chart)
{
    // The lambdas capture reference parameters and so refer to the caller's objects, which lets
    // the table be returned and used after this function ends.
    return {
        {"spin", {4, [&](const Words &w) {
                      cubic.setCoefficients(spinValue(w[1]), spinValue(w[2]), spinValue(w[3]), spinValue(w[4]));
                      out << "coef " << hexFloat(cubic.A0) << ' ' << hexFloat(cubic.A1) << ' '
                                << hexFloat(cubic.A2) << ' ' << hexFloat(cubic.A3) << '\n';
                  }}},
        {"texts", {0, [&](const Words &) {
                       const auto t = cubic.displayTexts();
                       out << "texts " << quoted(t[0]) << ' ' << quoted(t[1]) << ' ' << quoted(t[2]) << ' '
                                 << quoted(t[3]) << '\n';
                   }}},
        {"values", {0, [&](const Words &) {
                        const auto v = cubic.tangentPointValues();
                        out << "values " << hexFloat(v.Y) << ' ' << hexFloat(v.Y1) << ' ' << hexFloat(v.Y2)
                                  << ' ' << hexFloat(v.Y3) << '\n';
                    }}},
        {"eval", {1, [&](const Words &w) {
                      double t, d1, d2, d3;
                      const double y = cubic.evaluate(parseNumber(w[1]), t, d1, d2, d3);
                      out << "eval " << hexFloat(y) << ' ' << hexFloat(t) << ' ' << hexFloat(d1) << ' '
                                << hexFloat(d2) << ' ' << hexFloat(d3) << '\n';
                  }}},
        {"plot", {0, [&](const Words &) { derivview::drawPlot(cubic, chart); }}},
    };
}

std::map<std::string, CommandSpec> wingmapCommands(std::ostream &out, wingmap::Joukowski &model)
{
    return {
        {"action", {1, [&](const Words &w) {
                        // Any 32-bit code is passed on to apply(); the script gives the number,
                        // not a name.
                        model.apply(wingmap::Action(parseInteger(w[1], INT32_MIN, INT32_MAX, "action code")));
                    }}},
        {"draw", {0, [&](const Words &) { model.drawPlanes(); }}},
        {"params", {0, [&](const Words &) {
                        out << "params " << hexFloat(model.Xc) << ' ' << hexFloat(model.Yc) << ' '
                                  << hexFloat(model.R) << '\n';
                    }}},
    };
}

std::map<std::string, CommandSpec> iterviewCommands(std::ostream &out, iterview::IterationModel &model)
{
    return {
        {"clear", {0, [&](const Words &) { model.clearSeries(); }}},
        {"prepare", {1, [&](const Words &w) { model.prepareRun(std::uint8_t(parseInteger(w[1], 0, 255, "K"))); }}},
        {"once", {0, [&](const Words &) { model.iterateOnce(); }}},
        {"toend", {0, [&](const Words &) { model.iterateToEnd(); }}},
        {"inc", {0, [&](const Words &) { model.increase(); }}},
        {"dec", {0, [&](const Words &) { model.decrease(); }}},
        {"coef", {0, [&](const Words &) { out << "coef " << quoted(model.coefficientText()) << '\n'; }}},
        {"verdict", {0, [&](const Words &) {
                         // The second colour is optional and prints as "-" when absent, so the
                         // record keeps its four values.
                         const auto v = model.verdict();
                         out << "verdict " << quoted(v.line1) << ' ' << colourText(v.colour1) << ' '
                                   << quoted(v.line2) << ' ' << (v.colour2 ? colourText(*v.colour2) : "-") << '\n';
                     }}},
        {"state", {0, [&](const Words &) {
                       // The conversions to int print these members as numbers, even where a type
                       // is one the stream would show as a character.
                       out << "state " << int(model.coefficientStep) << ' ' << int(model.iterCount) << ' '
                                 << int(model.oneIteration) << ' ' << hexFloat(model.damping) << ' '
                                 << hexFloat(model.slope) << ' ' << hexFloat(model.weight) << ' '
                                 << hexFloat(model.current) << '\n';
                   }}},
    };
}

// Takes the table by value because it adds the commands shared by all modes. Returns 0 at the end
// of the script, 2 for a rejected line and 1 when reading or writing fails.
int run(std::map<std::string, CommandSpec> commands, std::vector<TraceSink *> sinks, std::istream &in,
        std::ostream &out, std::ostream &err)
{
    commands.emplace("fixed", CommandSpec{3, [&out](const Words &w) { runFixed(out, w); }});
    // "digest": from here on each command's series operations are summed up, a line
    // a series, instead of printed one by one.
    commands.emplace("digest", CommandSpec{0, [&sinks](const Words &) {
                                               // Applies to every sink of the mode, so in wingmap
                                               // both planes switch together. Nothing in a script
                                               // turns it off again.
                                               for (TraceSink *sink : sinks)
                                                   sink->setDigest(true);
                                           }});
    std::string line;
    long lineNumber = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the script's own
        // line.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words_in(line);
        Words words;
        for (std::string w; words_in >> w;)
            words.push_back(w);
        // Extracted words are never empty, so the first character exists. A '#' opens a comment
        // only at the start of the first word; later in a line it is part of an argument.
        if (words.empty() || words[0][0] == '#')
            continue;
        try {
            const auto it = commands.find(words[0]);
            if (it == commands.end())
                throw LineError("unknown command: " + printable(words[0]));
            // The command's own name is not counted: "fixed 1 8 2" has four words and three
            // arguments.
            if (words.size() - 1 != it->second.arguments)
                throw LineError(printable(words[0]) + " takes " + std::to_string(it->second.arguments) +
                                " argument(s), got " + std::to_string(words.size() - 1));
            it->second.run(words);
            // Flushing after each command confines a digest to that command's operations.
            for (TraceSink *sink : sinks)
                sink->flush();
            // Later commands could not be recorded any more; the test after the loop reports the
            // failure.
            if (!out)
                break;
        } catch (const LineError &e) {
            // Series operations made before the error still reach the output.
            for (TraceSink *sink : sinks)
                sink->flush();
            // Pushes the trace out ahead of the message, so the two appear in order when both
            // streams go to one place.
            out.flush();
            err << "modeltrace: line " << lineNumber << ": " << e.what() << '\n';
            return 2;
        }
    }
    // Buffered text may meet a full disk only now, so the stream is tested after the flush.
    out.flush();
    if (!out) {
        err << "modeltrace: cannot write the output\n";
        return 1;
    }
    // A read error (standard input a directory, an I/O fault) is not the end of
    // the script: the commands after it were never run.
    if (in.bad()) {
        // lineNumber counts the lines read successfully, so the one that failed is the next.
        err << "modeltrace: line " << lineNumber + 1 << ": cannot read the input\n";
        return 1;
    }
    return 0;
}

} // namespace

int runModelTrace(std::string_view mode, std::istream &in, std::ostream &out, std::ostream &err)
{
    if (mode == "derivview") {
        derivview::Cubic cubic;
        // The sink is declared before any model that draws into it, here and below, and so is
        // destroyed after it.
        TraceSink chart(out);
        return run(derivviewCommands(out, cubic, chart), {&chart}, in, out, err);
    }
    if (mode == "wingmap") {
        // Both sinks write to the same stream and both number their series from 0; the prefixes
        // tell Z0 from W0.
        TraceSink argument(out, "Z"), function(out, "W");
        TraceTexts texts(out);
        wingmap::Joukowski model(argument, function, texts);
        return run(wingmapCommands(out, model), {&argument, &function}, in, out, err);
    }
    if (mode == "iterview") {
        TraceSink chart(out);
        iterview::IterationModel model(chart);
        return run(iterviewCommands(out, model), {&chart}, in, out, err);
    }
    // Also reached when main() has no single argument to pass and hands over an empty mode.
    err << "usage: modeltrace derivview|wingmap|iterview < script\n";
    return 2;
}
