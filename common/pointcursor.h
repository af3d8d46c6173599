// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"
#include "common/translatedtext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace common {

// The order in which the audio trace plays a series.
enum class TraceOrder {
    AsDrawn,               // the series' own order: by x for sorted series, step by step for a path
    AroundFromLeft,        // a closed curve, around from its leftmost point
    AroundFromLeadingEdge, // a wing profile, around from its leading edge (the end opposite the cusp)
};

// One series a keyboard user can walk along.
struct CursorTrack
{
    const RecordedSeries *series = nullptr;
    std::string name; // spoken before the point, «кривая»
    TraceOrder order = TraceOrder::AsDrawn;
    // Marks that lie on a curve are spoken with their pair: the point of the same number on
    // `pairCurve` (the same curve on the other plane). `pairFirst` speaks the pair first.
    const RecordedSeries *ownCurve = nullptr;
    const RecordedSeries *pairCurve = nullptr;
    std::string ownPlane = {}, pairPlane = {}; // «Z», «W»
    bool pairFirst = false;
};

// What a chart offers the cursor: its series in the order Up and Down go through them,
// and the decimals of the window's read-outs.
struct CursorPlan
{
    std::vector<CursorTrack> tracks;
    int decimals = 2;
};

// The chart's series by index, as the chart holds them.
using SeriesPoints = std::function<const RecordedSeries *(int series)>;

// The keys of a chart, for its tooltip and the window's description, as written;
// cursorKeysHelp() gives it in the interface's language.
inline constexpr const char *CursorKeysHelp = MATHVIEWS_TRANSLATE_NOOP(
    "PointCursor", "На графике в фокусе: стрелки влево и вправо ведут по точкам линии, Home и End — к её концам, "
                   "стрелки вверх и вниз выбирают линию; пробел играет линию звуком (высота тона — y), "
                   "повторное нажатие останавливает звук.");
// Said once when there is no sound device, and shown as long on the chart;
// noSoundDeviceText() translates it.
inline constexpr const char *NoSoundDeviceText =
    MATHVIEWS_TRANSLATE_NOOP("PointCursor", "Звука нет: не найдено звуковое устройство.");

std::string cursorKeysHelp();
std::string noSoundDeviceText();
inline constexpr int NoSoundNoticeMs = 10000;

// A point the trace plays: its coordinates in the chart's units.
struct TracePoint
{
    double x = 0;
    double y = 0;
};

// The axes' ranges of a chart: a point outside them is not on the picture (and the
// audio trace is silent there).
struct TraceRange
{
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool contains(TracePoint p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// The keyboard point cursor of one chart: which series it is on, at which point, and
// what is spoken about it. Left and Right step along the series, Home and End go to its
// ends, Up and Down choose the series. Points that cannot be drawn (infinite or NaN) are
// stepped over. A closed curve (its last point drawn where its first is) ends at the point
// before that repeated one, so that Home and End give different points. The series are
// read where the chart keeps them, so a redraw is followed.
class PointCursor
{
public:
    enum class Key { Left, Right, Home, End, Up, Down };

    explicit PointCursor(CursorPlan plan);

    // Moves the cursor; returns false when it stays where it was (at an end, say).
    bool press(Key key);

    int trackCount() const { return int(m_tracks.size()); }
    const CursorTrack &currentTrack() const { return m_tracks.at(std::size_t(m_track)); }
    // The point's number in its series, or -1 when the series has no point to show.
    int index() const;
    // The point under the cursor, if the series has one.
    std::optional<ChartPoint> point() const;
    // What a move says: «Функция: x = минус 12.0; y = 3.4», or «Функция: нет точек»;
    // a point outside `axes` adds «вне графика», the first and the last point of the
    // series «начало линии» and «конец линии» («… замкнутой линии» on a closed curve).
    std::string spokenText(std::optional<TraceRange> axes = std::nullopt) const;
    // What a key says that found the cursor where it cannot go on (press returned false):
    // «Функция: уже в конце линии»; Up and Down, with no other series, say the point again.
    std::string spokenBlocked(Key key, std::optional<TraceRange> axes = std::nullopt) const;
    // The current series in the order the audio trace plays it (drawable points only).
    std::vector<TracePoint> tracePoints() const;

    // A number as the read-outs write it, its sign said as a word (spokenSigns).
    std::string number(double v) const;

private:
    // The drawable point nearest to `from` in the direction `step` (+1, -1), or -1.
    int drawable(int from, int step) const;
    // Whether the series is a closed curve, and the last point the cursor stops at.
    bool closedSeries() const;
    // The series' name and the point's coordinates, with its pair's on a mark.
    std::string spokenPoint(const ChartPoint &point) const;
    int lastStop() const;
    const std::vector<ChartPoint> &points() const;

    std::vector<CursorTrack> m_tracks;
    int m_decimals;
    int m_track = 0;
    int m_index = 0;
};

// The trace order of `points`, which are drawable, for `order` (see TraceOrder).
std::vector<TracePoint> orderedForTrace(const std::vector<TracePoint> &points, TraceOrder order);

} // namespace common
