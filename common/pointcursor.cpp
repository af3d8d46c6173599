// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/pointcursor.h"

#include "common/fixedtext.h"
#include "common/spokentext.h"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

// Moves a cursor over a chart's series, puts the point it stands on into words, and orders the
// points for the audio trace. The cursor keeps just a track number and a wished-for index; points
// are read from the series on each call, and index() fits the wish to what is there now. Key
// handling and speech both start from that fitted index. One closed-curve test serves both the
// cursor's last stop and the trace order, so the two agree on what counts as closed.
bool drawablePoint(const ChartPoint &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double distance(TracePoint a, TracePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether the curve ends where it starts, to within rounding.
bool closed(const std::vector<TracePoint> &points)
{
    if (points.size() < 3)
        return false;
    double scale = 0;
    for (const TracePoint &p : points)
        scale = std::max({scale, std::abs(p.x), std::abs(p.y)});
    // The tolerance grows with the largest coordinate: a curve reaching 1000 may have its ends
    // 1e-6 apart, while one within 1 is held to 1e-9.
    return distance(points.front(), points.back()) <= 1e-9 * std::max(scale, 1.0);
}

// The curve around from point `start`: a closed curve returns to it at the end.
std::vector<TracePoint> around(const std::vector<TracePoint> &points, std::size_t start)
{
    if (!closed(points))
        return points;
    const std::size_t n = points.size() - 1; // the last point repeats the first
    std::vector<TracePoint> result;
    result.reserve(n + 1);
    // Runs up to n itself, so the starting point comes again at the end: n = 4 and start = 2 give
    // 2, 3, 0, 1, 2.
    for (std::size_t k = 0; k <= n; ++k)
        result.push_back(points[(start + k) % n]);
    return result;
}

// How sharply a closed curve turns at point `i`: the angle between its incoming and
// outgoing directions, 0 straight on, π a full turn back.
double turn(const std::vector<TracePoint> &points, std::size_t i)
{
    const std::size_t n = points.size() - 1;
    // Counting modulo n leaves out the repeated last point. Otherwise the neighbour before point 0
    // would be its own copy, and the incoming direction would have no length.
    const TracePoint prev = points[(i + n - 1) % n], here = points[i % n], next = points[(i + 1) % n];
    const double a1 = std::atan2(here.y - prev.y, here.x - prev.x);
    const double a2 = std::atan2(next.y - here.y, next.x - here.x);
    double d = std::abs(a2 - a1);
    // Angles jump at ±π: directions of 170° and -170° differ by 340° here, but the turn between
    // them is 20°.
    if (d > M_PI)
        d = 2 * M_PI - d;
    return d;
}

} // namespace

std::vector<TracePoint> orderedForTrace(const std::vector<TracePoint> &points, TraceOrder order)
{
    if (points.empty() || order == TraceOrder::AsDrawn)
        return points;
    if (order == TraceOrder::AroundFromLeft) {
        // Among points sharing the least x the first one wins. An open curve comes back from
        // around() unchanged.
        const auto leftmost = std::min_element(points.begin(), points.end(),
                                               [](TracePoint a, TracePoint b) { return a.x < b.x; });
        return around(points, std::size_t(leftmost - points.begin()));
    }
    if (!closed(points))
        return points;
    // The chord's two ends are the points farthest apart; the cusp (the trailing edge)
    // is the one where the profile turns more sharply, the leading edge the other.
    const std::size_t n = points.size() - 1;
    // Each pair is compared, so the work grows with the square of the point count. closed() has
    // ensured at least three points, so n is at least 2 and a pair is found.
    std::size_t a = 0, b = 0;
    double widest = -1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (const double d = distance(points[i], points[j]); d > widest) {
                widest = d;
                a = i;
                b = j;
            }
    // When both ends turn equally, the trace starts at `a`, the one with the lower index.
    return around(points, turn(points, a) > turn(points, b) ? b : a);
}

PointCursor::PointCursor(CursorPlan plan)
    : m_tracks(std::move(plan.tracks))
    , m_decimals(plan.decimals)
{
}

// Each track must have a series, as the pointer is followed unchecked; a plan without tracks makes
// currentTrack() throw.
const std::vector<ChartPoint> &PointCursor::points() const { return currentTrack().series->points; }

// Tests `from` itself first. A start outside the series gives -1, so callers may pass size - 1 of
// an empty series or step past an end without checking.
int PointCursor::drawable(int from, int step) const
{
    const std::vector<ChartPoint> &p = points();
    for (int i = from; i >= 0 && i < int(p.size()); i += step)
        if (drawablePoint(p[std::size_t(i)]))
            return i;
    return -1;
}

bool PointCursor::closedSeries() const
{
    const int first = drawable(0, 1);
    const int last = drawable(int(points().size()) - 1, -1);
    if (first < 0 || last - first < 2)
        return false;
    const std::vector<ChartPoint> &p = points();
    // Just the two ends are compared; the point between them is passed because closed() turns down
    // fewer than three.
    return closed({{p[std::size_t(first)].x, p[std::size_t(first)].y},
                   {p[std::size_t(first + 1)].x, p[std::size_t(first + 1)].y},
                   {p[std::size_t(last)].x, p[std::size_t(last)].y}});
}

int PointCursor::lastStop() const
{
    const int last = drawable(int(points().size()) - 1, -1);
    if (last < 0 || !closedSeries())
        return last;
    // A closed series of five drawable points, 0 to 4, thus stops at 3, since 4 lies on 0.
    return drawable(last - 1, -1);
}

int PointCursor::index() const
{
    // A redraw may have shortened the series or made the point undrawable: the nearest
    // drawable point at or before it stands in, else the first one after it.
    const int size = int(points().size());
    if (size == 0)
        return -1;
    const int stop = lastStop();
    // m_index itself is left alone: with 8 stored and an open series cut to five points the cursor
    // shows 4, and goes back to 8 if a redraw restores the points.
    const int at = stop >= 0 ? std::min(m_index, stop) : size - 1;
    const int before = drawable(at, -1);
    return before >= 0 ? before : drawable(at, +1);
}

std::optional<ChartPoint> PointCursor::point() const
{
    const int i = index();
    if (i < 0)
        return std::nullopt;
    return points()[std::size_t(i)];
}

bool PointCursor::press(Key key)
{
    const int now = index();
    switch (key) {
    case Key::Left:
    case Key::Right: {
        if (now < 0)
            return false;
        // Starts one beyond `now`, because drawable() would otherwise find the current point
        // again.
        const int next = drawable(now + (key == Key::Right ? 1 : -1), key == Key::Right ? 1 : -1);
        // On a closed curve the repeated point is drawable, yet lies past the last stop, so Right
        // is refused there.
        if (next < 0 || next > lastStop())
            return false;
        m_index = next;
        return true;
    }
    case Key::Home:
    case Key::End: {
        const int end = key == Key::Home ? drawable(0, 1) : lastStop();
        // Being at that end already counts as no move, which lets the caller say so through
        // spokenBlocked().
        if (end < 0 || end == now)
            return false;
        m_index = end;
        return true;
    }
    case Key::Up:
    case Key::Down: {
        const int next = m_track + (key == Key::Down ? 1 : -1);
        if (next < 0 || next >= trackCount())
            return false;
        // The new series starts at its point nearest in x to where the cursor was.
        const std::optional<ChartPoint> was = point();
        // From here points() and lastStop() refer to the new series, so the old point had to be
        // read before this.
        m_track = next;
        m_index = 0;
        if (was) {
            double best = INFINITY;
            const std::vector<ChartPoint> &p = points();
            const int stop = lastStop();
            // The loop ends at the last stop, leaving out a closed curve's repeated point, and
            // does not run when nothing is drawable (stop is -1). On equal distances the earlier
            // point stays: coming from x = 2 to points at 0, 1.5 and 2.5 picks index 1.
            for (std::size_t i = 0; int(i) <= stop; ++i)
                if (drawablePoint(p[i]) && std::abs(p[i].x - was->x) < best) {
                    best = std::abs(p[i].x - was->x);
                    m_index = int(i);
                }
        }
        // True even if the new series has no points: the track did change, and spokenText() then
        // tells that it is empty.
        return true;
    }
    }
    return false;
}

std::string PointCursor::number(double v) const
{
    return spokenSigns(fixedText(v, 0, m_decimals));
}

std::string PointCursor::spokenText(std::optional<TraceRange> axes) const
{
    const CursorTrack &t = currentTrack();
    const std::optional<ChartPoint> p = point();
    if (!p)
        return withArguments(translatedText("PointCursor", "%1: нет точек"), {t.name});
    std::string cues;
    if (axes && !axes->contains({p->x, p->y}))
        cues += translatedText("PointCursor", ", вне графика");
    const int at = index();
    const bool first = at == drawable(0, 1), last = at == lastStop();
    // This local hides the free function closed() for the rest of the body.
    const bool closed = closedSeries();
    // A lone drawable point is both first and last, so this case must be tested before the other
    // two.
    if (first && last)
        cues += translatedText("PointCursor", ", единственная точка линии");
    else if (first)
        cues += closed ? translatedText("PointCursor", ", начало замкнутой линии")
                       : translatedText("PointCursor", ", начало линии");
    else if (last)
        cues += closed ? translatedText("PointCursor", ", конец замкнутой линии")
                       : translatedText("PointCursor", ", конец линии");
    return spokenPoint(*p) + cues;
}

std::string PointCursor::spokenBlocked(Key key, std::optional<TraceRange> axes) const
{
    const CursorTrack &t = currentTrack();
    // The "already at the end" phrases suit only moves along a line that has points; anything else
    // gets the full text again.
    if (!point() || key == Key::Up || key == Key::Down)
        return spokenText(axes);
    const bool start = key == Key::Left || key == Key::Home;
    return withArguments(start ? translatedText("PointCursor", "%1: уже в начале линии")
                               : translatedText("PointCursor", "%1: уже в конце линии"),
                         {t.name});
}

std::string PointCursor::spokenPoint(const ChartPoint &point) const
{
    const CursorTrack &t = currentTrack();
    const ChartPoint *p = &point;
    const auto coordinates = [this](double x, double y) { return "x = " + number(x) + "; y = " + number(y); };
    if (t.ownCurve && t.pairCurve) {
        const std::vector<ChartPoint> &own = t.ownCurve->points;
        const std::vector<ChartPoint> &pair = t.pairCurve->points;
        for (std::size_t i = 0; i < own.size() && i < pair.size(); ++i) {
            // Exact comparison: a mark is matched only if its coordinates equal a curve point's. A
            // mark equal to own[7] is spoken with pair[7]; one that matches nothing falls through
            // to its plain coordinates.
            if (own[i].x != p->x || own[i].y != p->y)
                continue;
            std::string first = t.ownPlane + " " + coordinates(p->x, p->y);
            std::string second = drawablePoint(pair[i])
                                     ? t.pairPlane + " " + coordinates(pair[i].x, pair[i].y)
                                     : withArguments(translatedText("PointCursor", "%1 вне плоскости"), {t.pairPlane});
            // Swapped only once both texts are built, so each plane's name stays with its own
            // coordinates.
            if (t.pairFirst)
                std::swap(first, second);
            return t.name + ": " + first + ", " + second;
        }
    }
    return t.name + ": " + coordinates(p->x, p->y);
}

std::string cursorKeysHelp()
{
    return translatedText("PointCursor", CursorKeysHelp);
}

std::string noSoundDeviceText()
{
    return translatedText("PointCursor", NoSoundDeviceText);
}

std::vector<TracePoint> PointCursor::tracePoints() const
{
    // Undrawable points go first, as the ordering compares coordinates and distances, which NaN
    // would upset. A closed curve keeps its repeated last point here, unlike the cursor's stops,
    // so the trace comes full circle.
    std::vector<TracePoint> drawn;
    for (const ChartPoint &p : points())
        if (drawablePoint(p))
            drawn.push_back({p.x, p.y});
    return orderedForTrace(drawn, currentTrack().order);
}

} // namespace common
