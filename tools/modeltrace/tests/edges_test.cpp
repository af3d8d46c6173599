// SPDX-License-Identifier: GPL-3.0-or-later
// modeltrace's handling of input it must refuse and output it cannot write.

#include "tools/modeltrace/modeltrace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace {

struct Refused
{
    const char *name;
    std::string mode;
    // A script that holds a NUL is built with an explicit length, since construction from a bare
    // literal would stop at the first NUL and drop the bytes under test.
    std::string script;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Refused &r, std::ostream *os)
{
    *os << r.name;
}

class RefusedInput : public testing::TestWithParam<Refused>
{
};

TEST_P(RefusedInput, StopsWithOneLineAndExitCodeTwo)
{
    std::istringstream in(GetParam().script);
    std::ostringstream out, err;
    EXPECT_EQ(runModelTrace(GetParam().mode, in, out, err), 2);
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(err.str().rfind("modeltrace: line 1: ", 0), 0u) << err.str();
    // The first newline has to be the last character, so the message is exactly one line. An empty
    // string would pass this check, as npos equals 0 - 1, but it fails the one above.
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RefusedInput,
    testing::Values(Refused{"NulInsideANumber", "derivview", std::string("fixed 1\0garbage 5 2\n", 20)},
                    Refused{"NulAfterASpinValue", "iterview", std::string("prepare 3\0\n", 11)},
                    Refused{"TrailingLetters", "derivview", "fixed 1x 5 2\n"},
                    Refused{"EmptyNumberWord", "derivview", std::string("fixed \0 5 2\n", 12)}),
    [](const testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

// A stream buffer that refuses every byte, as a full disk does.
class FullDisk : public std::streambuf
{
protected:
    // No put area is set, so each write comes here, and the eof result makes the ostream set its
    // badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Output, AWriteErrorExitsNonZeroWithAMessage)
{
    std::istringstream in("fixed 1 5 2\nfixed 2 5 2\n");
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(runModelTrace("derivview", in, out, err), 1);
    EXPECT_EQ(err.str(), "modeltrace: cannot write the output\n");
}

TEST(Output, AGoodRunStillExitsZero)
{
    std::istringstream in("fixed 1 5 2\n");
    std::ostringstream out, err;
    EXPECT_EQ(runModelTrace("derivview", in, out, err), 0);
    EXPECT_EQ(out.str(), "fixed \" 1.00\"\n");
    EXPECT_EQ(err.str(), "");
}

// A stream buffer that hands out its first line and then fails, as read(2)
// does on a directory or a failing disk.
class FailingInput : public std::streambuf
{
public:
    explicit FailingInput(std::string first) : m_first(std::move(first))
    {
        // The get area points into m_first itself, not into the constructor's argument, so the
        // bytes live as long as the buffer.
        setg(m_first.data(), m_first.data(), m_first.data() + m_first.size());
    }

protected:
    // Called once the first line is used up. The istream catches the exception and sets badbit,
    // which tells a failed read from a plain end of input.
    int_type underflow() override { throw std::runtime_error("read error"); }

private:
    std::string m_first;
};

TEST(Input, AReadErrorIsNotTheEndOfTheScript)
{
    FailingInput failing("fixed 1 5 2\n");
    std::istream in(&failing);
    std::ostringstream out, err;
    EXPECT_EQ(runModelTrace("derivview", in, out, err), 1);
    EXPECT_EQ(out.str(), "fixed \" 1.00\"\n");
    EXPECT_EQ(err.str(), "modeltrace: line 2: cannot read the input\n");
}

} // namespace
