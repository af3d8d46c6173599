// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"
#include "common/seriessink.h"

#include <cstdint>
#include <optional>
#include <string>

namespace iterview {

// Point lists of the iteration chart.
enum class IterationSeries { Reference = 0, Function = 1, Path = 2 };

// The two lines of the verdict; line 2 may leave its colour as it was.
struct TVerdict
{
    std::string line1;
    common::TColor colour1 = common::clBlue;
    std::string line2;
    std::optional<common::TColor> colour2;
};

// The damped fixed-point iteration u(k+1) = (f(u(k)) + B·u(k)) / (1 + B),
// f(u) = s·u with s = −2, B = |s·b| and b = coefficientStep / 10.
class IterationModel
{
public:
    explicit IterationModel(common::SeriesSink &chart);

    std::uint8_t coefficientStep = 0;
    bool firstStart = true;
    double damping = 0;
    double slope = 0;
    double weight = 0;
    double current = 0;
    std::uint8_t iterCount = 0;
    bool oneIteration = false;

    // Empties lists 0, 1 and 2, in this order.
    void clearSeries();
    // Fills lists 0 and 1 with y = x and y = −2x for x = −140 .. 140 by 10 and
    // sets a run up: u := −60 when k ≥ 3, else −5; s := −2; b := k/10; B := |s·b|; no steps made.
    void prepareRun(std::uint8_t k);
    // Whether a run has been prepared (the slope is set).
    bool runPrepared() const { return slope != 0; }
    // One damped step: appends (u, u), sets u := (s·u + B·u)/(1 + B), appends (u/s, u).
    // Does nothing before the first prepareRun, when there is no slope to divide by.
    void iterateOnce();
    // Steps until |X| > 100, |X| < 0.001 or iterCount > 100, at least once.
    void iterateToEnd();
    // coefficientStep := (coefficientStep + 1) modulo 256.
    void increase();
    // coefficientStep := coefficientStep − 1 when it is above 0.
    void decrease();
    // What Старт and then Увеличить do: the first press starts a run at the current
    // coefficient (firstStart ends), every later one first increases it; in automatic
    // mode the run goes to its end, in step mode it waits for ШАГ.
    void startOrIncrease(bool automatic);
    // What Уменьшить does: a new run at the coefficient one lower (not below 0), to its
    // end in automatic mode.
    void decreaseAndRun(bool automatic);
    // What ШАГ does: one step; before any run it prepares one at the current coefficient
    // first, so that the lines and a first step show rather than nothing.
    void step();

    // " b = " followed by b as fixed-point text 6:2.
    std::string coefficientText() const;
    // "процесс расходится" in blue when b < 0.28, else "процесс сходится" in red,
    // with "за одну итерацию" in red when the last step reached the fixed point at once.
    TVerdict verdict() const;

private:
    // Empties the lists and prepares a run at coefficientStep.
    void startRun();
    // Makes one step and returns its X = u/s.
    double advance();

    common::SeriesSink &m_chart;
};

// What the keyboard cursor walks on the chart: the path step by step, then the two
// lines; two decimals, as the coefficient's text.
common::CursorPlan cursorPlan(const common::SeriesPoints &chart);

} // namespace iterview
