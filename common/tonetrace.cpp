// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/tonetrace.h"

#include <algorithm>
#include <cmath>

namespace common {

// Turns points into 16-bit tone samples in successive passes over per-sample arrays. render first
// fills frequency and level for each stretch between neighbouring points and notes the axis
// crossings, then derives fades from level, runs one sine oscillator, and mixes the clicks over
// the finished tone. pitch supplies the frequencies on a logarithmic scale: y is clamped to the
// axis, and an axis without height gives the middle, 440 Hz.
double ToneSynthesiser::pitch(double y, const TraceRange &range)
{
    const double span = range.yMax - range.yMin;
    const double t = span > 0 ? std::clamp((y - range.yMin) / span, 0.0, 1.0) : 0.5;
    return LowPitch * std::pow(HighPitch / LowPitch, t);
}

ToneTrace ToneSynthesiser::render(const std::vector<TracePoint> &points, const TraceRange &range, double seconds,
                                  int sampleRate)
{
    ToneTrace trace;
    trace.sampleRate = sampleRate;
    // Written as !(seconds > 0) so that NaN is refused as well.
    if (points.empty() || !(seconds > 0) || sampleRate <= 0)
        return trace;
    const std::size_t total = std::size_t(std::lround(seconds * sampleRate));
    trace.samples.assign(total, 0);
    // One point alone sounds for the whole time, as a stretch from itself to itself.
    const std::size_t stretches = std::max<std::size_t>(points.size() - 1, 1);
    // Kept fractional, with each boundary rounded from k * perStretch, so rounding errors do not
    // add up and each stretch ends where the next begins.
    const double perStretch = double(total) / double(stretches);
    const std::size_t fade = std::size_t(0.005 * sampleRate); // no click where a tone starts or stops

    std::vector<float> level(total, 0.f);
    std::vector<float> frequency(total, 0.f);
    int lastSign = 0; // of the last point off the x axis in the sounding stretch
    for (std::size_t k = 0; k < stretches; ++k) {
        const TracePoint a = points[k];
        const TracePoint b = points[std::min(k + 1, points.size() - 1)];
        const std::size_t begin = std::size_t(std::lround(double(k) * perStretch));
        const std::size_t end = std::min(total, std::size_t(std::lround(double(k + 1) * perStretch)));
        if (!range.contains(a) || !range.contains(b)) {
            // Forgetting the sign keeps a crossing hidden in silence from clicking when the tone
            // resumes.
            lastSign = 0;
            continue;
        }
        for (std::size_t i = begin; i < end; ++i) {
            const double t = end > begin ? double(i - begin) / double(end - begin) : 0;
            frequency[i] = float(pitch(a.y + (b.y - a.y) * t, range));
            level[i] = 1.f;
        }
        if (lastSign == 0 && a.y != 0)
            lastSign = a.y > 0 ? 1 : -1;
        // The x axis is crossed where y changes sign; touching it is no crossing.
        if (b.y != 0) {
            const int sign = b.y > 0 ? 1 : -1;
            if (lastSign != 0 && sign != lastSign) {
                // Linear interpolation: from y = -0.6 to 1.0 the crossing lies at -0.6 / -1.6 =
                // 0.375 of the stretch.
                const double at = a.y == 0 ? 0 : a.y / (a.y - b.y);
                trace.clicks.push_back(begin + std::size_t(std::lround(at * double(end - begin))));
            }
            lastSign = sign;
        }
    }

    // Sounded stretches fade in and out over `fade` samples where they meet silence.
    std::vector<std::size_t> fromStart(total, 0), toEnd(total, 0);
    // Counts 1, 2, 3 from the start of each sounding run; toEnd does the same backwards, so the
    // smaller one is the distance to the nearer edge.
    for (std::size_t i = 0; i < total; ++i)
        fromStart[i] = level[i] == 0 ? 0 : (i > 0 && level[i - 1] != 0 ? fromStart[i - 1] + 1 : 1);
    for (std::size_t i = total; i-- > 0;)
        toEnd[i] = level[i] == 0 ? 0 : (i + 1 < total && level[i + 1] != 0 ? toEnd[i + 1] + 1 : 1);
    std::vector<float> envelope(total, 0.f);
    for (std::size_t i = 0; i < total; ++i)
        envelope[i] = float(std::min<double>(1.0, double(std::min(fromStart[i], toEnd[i])) / double(fade + 1)));

    double phase = 0;
    for (std::size_t i = 0; i < total; ++i) {
        // Accumulating the phase keeps the wave continuous while the frequency changes.
        phase += 2 * M_PI * frequency[i] / sampleRate;
        if (phase > 2 * M_PI)
            phase -= 2 * M_PI;
        double v = envelope[i] * ToneLevel * std::sin(phase);
        trace.samples[i] = std::int16_t(std::lround(v * 32767));
    }
    const std::size_t clickLength = std::size_t(ClickSeconds * sampleRate);
    for (std::size_t c : trace.clicks) {
        for (std::size_t i = 0; i < clickLength && c + i < total; ++i) {
            // A short burst in a raised-cosine window.
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(clickLength));
            const double v = trace.samples[c + i] / 32767.0 +
                             ClickLevel * w * std::sin(2 * M_PI * ClickPitch * double(i) / sampleRate);
            // One click over the tone peaks at about 0.8, but overlapping clicks could pass full
            // scale, and the clamp keeps them within 16 bits.
            trace.samples[c + i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        }
    }
    return trace;
}

} // namespace common
