// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/tonetrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace common;

namespace {

constexpr int kRate = ToneSynthesiser::SampleRate;

// The pitch heard in samples [from, from + length): rising zero crossings per second.
double measuredPitch(const ToneTrace &trace, std::size_t from, std::size_t length)
{
    int crossings = 0;
    for (std::size_t i = from + 1; i < from + length && i < trace.samples.size(); ++i)
        if (trace.samples[i - 1] < 0 && trace.samples[i] >= 0)
            ++crossings;
    return crossings * double(trace.sampleRate) / double(length);
}

// The energy at `hz` in samples [from, from + length) (Goertzel), relative to full scale.
double energyAt(const ToneTrace &trace, double hz, std::size_t from, std::size_t length)
{
    const double w = 2 * M_PI * hz / trace.sampleRate;
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < from + length && i < trace.samples.size(); ++i) {
        const double s = trace.samples[i] / 32767.0 + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / double(length);
}

bool silent(const ToneTrace &trace, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        if (trace.samples[i] != 0)
            return false;
    return true;
}

const TraceRange kRange{-1, 1, -1, 1};

TEST(ToneSynthesiser, PitchSpansTwoOctavesOverTheYAxis)
{
    EXPECT_DOUBLE_EQ(ToneSynthesiser::pitch(-1, kRange), 220);
    EXPECT_NEAR(ToneSynthesiser::pitch(0, kRange), 440, 1e-9);
    EXPECT_DOUBLE_EQ(ToneSynthesiser::pitch(1, kRange), 880);
}

TEST(ToneSynthesiser, LastsThreeSecondsWhateverTheNumberOfPoints)
{
    for (std::size_t n : {1u, 2u, 7u, 121u, 1000u}) {
        std::vector<TracePoint> points(n, TracePoint{0, 0.5});
        const ToneTrace trace = ToneSynthesiser::render(points, kRange);
        EXPECT_EQ(trace.samples.size(), std::size_t(3 * kRate)) << n;
        // Even one point sounds all along, at its pitch.
        EXPECT_NEAR(measuredPitch(trace, kRate, kRate / 2), ToneSynthesiser::pitch(0.5, kRange), 8) << n;
    }
    EXPECT_TRUE(ToneSynthesiser::render({}, kRange).samples.empty());
}

// A parabola, y = x² − 0.5 over the axis: the pitch must fall to the vertex and rise after it,
// window by window as y does.
TEST(ToneSynthesiser, PitchFollowsY)
{
    std::vector<TracePoint> points;
    for (int i = 0; i <= 40; ++i) {
        const double x = -1 + i / 20.0;
        points.push_back({x, x * x - 0.5});
    }
    const ToneTrace trace = ToneSynthesiser::render(points, kRange);
    const std::size_t window = kRate / 10;
    std::vector<double> heard;
    for (std::size_t from = 0; from + window <= trace.samples.size(); from += window) {
        const double middle = (double(from) + window / 2.0) / double(trace.samples.size()) * 2 - 1; // x there
        const double expected = ToneSynthesiser::pitch(middle * middle - 0.5, kRange);
        const double pitch = measuredPitch(trace, from, window);
        heard.push_back(pitch);
        // The clicks where the parabola crosses the x axis add crossings of their own.
        if (std::any_of(trace.clicks.begin(), trace.clicks.end(),
                        [&](std::size_t c) { return c + kRate / 100 >= from && c < from + window; }))
            continue;
        EXPECT_NEAR(pitch, expected, expected * 0.06 + 10) << "window at " << from;
    }
    ASSERT_EQ(heard.size(), 30u);
    EXPECT_EQ(trace.clicks.size(), 2u);
    EXPECT_GT(heard[0], heard[10]);
    EXPECT_GT(heard[10], heard[14]);
    EXPECT_LT(heard[15], heard[19]);
    EXPECT_LT(heard[19], heard[29]);
}

// A zig-zag across the x axis: a click at each crossing, none where it only touches.
TEST(ToneSynthesiser, ClicksLieAtTheAxisCrossings)
{
    // Five points, four stretches of 0.75 s: up through 0 at 3/8 s (y from −0.6 to 1.0),
    // down through it at 1.5 s (1.0 to −1.0 crosses halfway), then to 0 and back down: a touch.
    const std::vector<TracePoint> points{{-1, -0.6}, {-0.5, 1}, {0, -1}, {0.5, 0}, {1, -0.5}};
    const ToneTrace trace = ToneSynthesiser::render(points, kRange);
    const std::size_t stretch = 3 * kRate / 4;
    ASSERT_EQ(trace.clicks.size(), 2u);
    EXPECT_NEAR(double(trace.clicks[0]), 0.375 * stretch, 2);
    EXPECT_NEAR(double(trace.clicks[1]), 1.5 * stretch, 2);

    // The clicks are in the samples: energy at the click's pitch there, and nowhere else.
    const std::size_t window = std::size_t(ToneSynthesiser::ClickSeconds * kRate);
    std::vector<std::size_t> found;
    for (std::size_t from = 0; from + window <= trace.samples.size(); from += window / 2)
        if (energyAt(trace, ToneSynthesiser::ClickPitch, from, window) > 0.1) {
            if (found.empty() || from > found.back() + 4 * window)
                found.push_back(from);
        }
    ASSERT_EQ(found.size(), 2u);
    for (int c = 0; c < 2; ++c)
        EXPECT_NEAR(double(found[std::size_t(c)]), double(trace.clicks[std::size_t(c)]), double(window));
}

// A point outside the axes is silent, with the stretches to and from it; no click for a
// crossing made out of sight.
TEST(ToneSynthesiser, PointsOutsideTheAxesAreSilent)
{
    struct Case
    {
        const char *name;
        TracePoint outside;
    } cases[] = {{"above", {0, 1.5}}, {"below", {0, -3}}, {"left", {-2, 0.5}}, {"right", {7, 0.5}},
                 {"not a number", {0, NAN}}};
    for (const Case &c : cases) {
        const std::vector<TracePoint> points{{-1, 0.5}, {-0.5, 0.5}, c.outside, {0.5, -0.5}, {1, -0.5}};
        const ToneTrace trace = ToneSynthesiser::render(points, kRange);
        const std::size_t stretch = 3 * kRate / 4;
        EXPECT_TRUE(silent(trace, stretch, 3 * stretch)) << c.name;
        EXPECT_FALSE(silent(trace, 0, stretch)) << c.name;
        EXPECT_FALSE(silent(trace, 3 * stretch, 4 * stretch)) << c.name;
        EXPECT_TRUE(trace.clicks.empty()) << c.name;
    }
}

TEST(ToneSynthesiser, StaysWithinFullScaleAndStartsWithoutAStep)
{
    const std::vector<TracePoint> points{{-1, -0.01}, {1, 0.01}}; // a click over the tone
    const ToneTrace trace = ToneSynthesiser::render(points, kRange);
    ASSERT_EQ(trace.clicks.size(), 1u);
    int peak = 0;
    for (std::int16_t s : trace.samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(peak, 32767);
    EXPECT_GT(peak, 0.6 * 32767); // tone and click add up
    // The tone fades in and out: its first and last samples are near zero.
    EXPECT_LT(std::abs(int(trace.samples.front())), 200);
    EXPECT_LT(std::abs(int(trace.samples.back())), 200);
}

} // namespace
