// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterationmodel.h"

#include "common/extended.h"
#include "common/fixedtext.h"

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
    m_chart.clear(ilReference);
    m_chart.clear(ilFunction);
    m_chart.clear(ilPath);
}

void IterationModel::prepareRun(std::uint8_t k)
{
    for (int i = 0; i <= 28; ++i) {
        const double x = 10.0 * i - 140;
        m_chart.addXY(ilReference, x, x, "", clBlack);
        m_chart.addXY(ilFunction, x, double(kSlope * Extended(x)), "", clBlue);
    }
    current = k >= 3 ? -60 : -5;
    slope = kSlope;
    damping = k / 10.0; // the double nearest k/10
    weight = double(std::fabs(Extended(slope) * Extended(damping)));
    iterCount = 0;
}

double IterationModel::advance()
{
    oneIteration = std::fabs(Extended(damping) - 1) < kOneIterationTolerance;
    m_chart.setPenWidth(ilPath, oneIteration ? 3 : 1);
    m_chart.addXY(ilPath, current, current, "", clRed);
    const Extended u = current, s = slope, b = weight;
    current = double((s * u + b * u) / (1 + b));
    const double x = double(Extended(current) / s);
    m_chart.addXY(ilPath, x, current, "", clRed);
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
    if (damping < kVerdictThreshold)
        return {"процесс расходится", clBlue, "", std::nullopt};
    if (oneIteration)
        return {"процесс сходится", clRed, "за одну итерацию", clRed};
    return {"процесс сходится", clRed, "", std::nullopt};
}

common::CursorPlan cursorPlan(const common::SeriesPoints &chart)
{
    // The legend's titles, the lines with their equations.
    return {{{chart(ilPath), "Итерации"}, {chart(ilReference), "опорная y = x"}, {chart(ilFunction), "функция y = \u22122x"}},
            2};
}

} // namespace iterview
