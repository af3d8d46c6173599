// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"

#include <cstdint>
#include <vector>

namespace common {

// The audio trace of a series: mono 16-bit samples, and where its clicks are.
struct ToneTrace
{
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    // The sample at which each x-axis crossing's click starts.
    std::vector<std::size_t> clicks;
};

// Plays a series as a tone: the points are spread evenly over `seconds`, in the order
// given, and the pitch follows y between them, from LowPitch at the bottom of the
// y axis to HighPitch at its top, two octaves up (equal steps of y, equal musical
// intervals). A stretch with an end outside the axes is silent; where y changes sign
// between two points a short click of ClickPitch marks the crossing of the x axis.
class ToneSynthesiser
{
public:
    static constexpr double LowPitch = 220;   // Hz
    static constexpr double HighPitch = 880;  // Hz
    static constexpr double ClickPitch = 3000; // Hz
    static constexpr double ClickSeconds = 0.006;
    static constexpr double ToneLevel = 0.3;  // of full scale
    static constexpr double ClickLevel = 0.5;
    static constexpr double TraceSeconds = 3;
    static constexpr int SampleRate = 44100;

    // The pitch of y in `range`, in Hz.
    static double pitch(double y, const TraceRange &range);
    // The samples of `points`.
    static ToneTrace render(const std::vector<TracePoint> &points, const TraceRange &range,
                            double seconds = TraceSeconds, int sampleRate = SampleRate);
};

} // namespace common
