// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterationmodel.h"

#include "common/extended.h"
#include "common/fixedtext.h"
#include "common/translatedtext.h"

#include <cmath>

namespace iterview {

using namespace common;

namespace {
constexpr double kSlope = -2;
constexpr Extended kOneIterationTolerance = 0.01L;
constexpr double kVerdictThreshold = 0.28;
constexpr double kUpperBound = 100;
constexpr double kLowerBound = 0.001;
constexpr int kMaxSteps = 100;
} // namespace

IterationModel::IterationModel(SeriesSink &chart)
    : m_chart(chart)
{
}

void IterationModel::clearSeries()
{
    m_chart.clear(int(IterationSeries::Reference));
    m_chart.clear(int(IterationSeries::Function));
    m_chart.clear(int(IterationSeries::Path));
}

void IterationModel::prepareRun(std::uint8_t k)
{
    for (int i = 0; i <= 28; ++i) {
        const double x = 10.0 * i - 140;
        m_chart.addXY(int(IterationSeries::Reference), x, x, "", clBlack);
        m_chart.addXY(int(IterationSeries::Function), x, double(kSlope * Extended(x)), "", clBlue);
    }
    // With B = 0.2k each step multiplies u by (B − 2) / (1 + B): about −1.14 for k = 2 but −0.875
    // for k = 3. From 3 on the path shrinks, so it starts far out; below that it grows, so it
    // starts near the centre.
    current = k >= 3 ? -60 : -5;
    slope = kSlope;
    damping = k / 10.0; // the double nearest k/10
    weight = double(std::fabs(Extended(slope) * Extended(damping)));
    iterCount = 0;
}

double IterationModel::advance()
{
    // At b = 1, B is 2 and cancels the slope of −2, so u becomes 0 in a single step. With b in
    // tenths only k = 10 is within the tolerance.
    oneIteration = std::fabs(Extended(damping) - 1) < kOneIterationTolerance;
    m_chart.setPenWidth(int(IterationSeries::Path), oneIteration ? 3 : 1);
    m_chart.addXY(int(IterationSeries::Path), current, current, "", clRed);
    const Extended u = current, s = slope, b = weight;
    current = double((s * u + b * u) / (1 + b));
    // Dividing by the slope finds where the blue line has the height of the new u. For k = 5 and u
    // = −60, B is 1, u becomes (120 − 60) / 2 = 30 and x is −15, so the path goes from (−60, −60)
    // to (−15, 30).
    const double x = double(Extended(current) / s);
    m_chart.addXY(int(IterationSeries::Path), x, current, "", clRed);
    iterCount = std::uint8_t(iterCount + 1);
    return x;
}

void IterationModel::iterateOnce()
{
    if (!runPrepared())
        return;
    advance();
}

void IterationModel::iterateToEnd()
{
    if (!runPrepared())
        return;
    for (;;) {
        const double x = std::fabs(advance());
        // k = 0 passes the upper bound after 6 steps, with x = 160; k = 10 stops after one, with x
        // = 0. A very large k shrinks so slowly that the count ends the run, at 101 steps.
        if (x > kUpperBound || x < kLowerBound || iterCount > kMaxSteps)
            break;
    }
}

void IterationModel::increase()
{
    coefficientStep = std::uint8_t(coefficientStep + 1);
}

void IterationModel::decrease()
{
    if (coefficientStep > 0)
        --coefficientStep;
}

void IterationModel::startRun()
{
    // prepareRun() only appends points, so without this the two lines would pile up with every
    // run.
    clearSeries();
    prepareRun(coefficientStep);
}

void IterationModel::startOrIncrease(bool automatic)
{
    if (firstStart)
        firstStart = false;
    else
        increase();
    startRun();
    if (automatic)
        iterateToEnd();
}

void IterationModel::decreaseAndRun(bool automatic)
{
    decrease();
    startRun();
    if (automatic)
        iterateToEnd();
}

void IterationModel::step()
{
    if (!runPrepared())
        startRun();
    iterateOnce();
}

std::string IterationModel::coefficientText() const
{
    return " b = " + fixedText(damping, 6, 2);
}

TVerdict IterationModel::verdict() const
{
    // The factor reaches −1 at b = 0.25; 0.28 lies between the steps 0.2 and 0.3, clear of
    // rounding.
    if (damping < kVerdictThreshold)
        return {common::translatedText("IterationModel", "процесс расходится"), clBlue, "", std::nullopt};
    if (oneIteration)
        return {common::translatedText("IterationModel", "процесс сходится"), clRed, common::translatedText("IterationModel", "за одну итерацию"), clRed};
    return {common::translatedText("IterationModel", "процесс сходится"), clRed, "", std::nullopt};
}

common::CursorPlan cursorPlan(const common::SeriesPoints &chart)
{
    // The legend's titles, the lines with their equations.
    return {{{chart(int(IterationSeries::Path)), common::translatedText("IterationModel", "Итерации")},
             {chart(int(IterationSeries::Reference)), common::translatedText("IterationModel", "опорная y = x")},
             {chart(int(IterationSeries::Function)), common::translatedText("IterationModel", "функция y = −2x")}},
            2};
}

} // namespace iterview
