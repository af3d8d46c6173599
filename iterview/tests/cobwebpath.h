// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A check of the iteration path as drawn, worked out from the iteration's own rule
// rather than from the window's record of its points: the monkeys compare the chart
// with it, so a path drawn in another order or from other values shows.

#include <QList>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testsupport {

// The ratio of two successive iterates at coefficient step k: u' = (s·u + B·u) / (1 + B)
// with s = −2, b = k / 10 and B = |s·b|.
inline double cobwebRatio(int k)
{
    const double weight = 2.0 * (k / 10.0);
    return (-2.0 + weight) / (1.0 + weight);
}

// Whether `a` and `b` agree to about twelve significant digits.
inline bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max({1e-300, std::fabs(a), std::fabs(b)});
}

// What is wrong with `path`, the finite points of a run in the order drawn, or an
// empty text. The points come in pairs: (u, u) on y = x, then (u'/s, u') on y = −2x,
// and the next pair starts at u'. The run starts at u = −60 for k ≥ 3, else at −5,
// and every step multiplies u by the ratio of one coefficient step k, which is returned
// through `step` (unset when the path has fewer than two points).
inline QString cobwebFault(const QList<QPointF> &path, std::optional<int> *step = nullptr)
{
    if (step)
        step->reset();
    if (path.isEmpty())
        return {};
    const auto at = [&](int i) { return QStringLiteral("point %1 (%2, %3)").arg(i).arg(path[i].x()).arg(path[i].y()); };
    for (int i = 0; i < path.size(); ++i) {
        const QPointF &p = path[i];
        if (i % 2 == 0) {
            if (p.x() != p.y())
                return at(i) + QStringLiteral(" is not on y = x");
            if (i > 0 && p.y() != path[i - 1].y())
                return at(i) + QStringLiteral(" does not start where the last step ended");
        } else if (!nearlyEqual(p.y(), -2.0 * p.x())) {
            return at(i) + QStringLiteral(" is not on y = -2x");
        }
    }
    if (path.size() < 2)
        return {};
    // The iterates u0, u1, u2, ...: the start, then the y of each pair's second point.
    QList<double> iterates{path[0].y()};
    for (int i = 1; i < path.size(); i += 2)
        iterates.append(path[i].y());

    const double u0 = iterates[0];
    if (u0 != -60.0 && u0 != -5.0)
        return at(0) + QStringLiteral(" is not a start of a run");
    const double ratio = iterates[1] / u0;
    int k = -1;
    for (int candidate = 0; candidate < 256; ++candidate)
        if (nearlyEqual(cobwebRatio(candidate), ratio))
            k = candidate;
    if (k < 0)
        return QStringLiteral("the first step multiplies u by %1, which no coefficient gives").arg(ratio, 0, 'g', 17);
    if ((u0 == -60.0) != (k >= 3))
        return QStringLiteral("the run at b = %1 starts at u = %2").arg(k / 10.0).arg(u0);
    for (int n = 1; n + 1 < iterates.size(); ++n) {
        const double u = iterates[n], next = iterates[n + 1];
        // Near the bottom of the doubles, or at the fixed point, the ratio says nothing.
        if (std::fabs(u) < 1e-280) {
            if (u == 0 && next != 0)
                return QStringLiteral("step %1 leaves the fixed point 0").arg(n + 1);
            continue;
        }
        if (!nearlyEqual(next / u, ratio))
            return QStringLiteral("step %1 takes u from %2 to %3, not by the ratio %4 of b = %5")
                .arg(n + 1).arg(u, 0, 'g', 17).arg(next, 0, 'g', 17).arg(ratio, 0, 'g', 17).arg(k / 10.0);
    }
    if (step)
        *step = k;
    return {};
}

} // namespace testsupport
