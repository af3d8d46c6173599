/*
 * Runs the damped iteration and writes its points to a SeriesSink as it goes. A run begins in
 * startRun, which empties the lists and prepares the start values from CoefStep; step() then moves
 * Current on. Slope doubles as the mark of a prepared run, being zero until then.
 */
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

void IterationModel::ClearSeries()
{
    m_chart.clear(ilReference);
    m_chart.clear(ilFunction);
    m_chart.clear(ilPath);
}

void IterationModel::PrepareRun(std::uint8_t k)
{
    for (int i = 0; i <= 28; ++i) {
        const double x = 10.0 * i - 140;
        m_chart.addXY(ilReference, x, x, "", clBlack);
        m_chart.addXY(ilFunction, x, double(kSlope * Extended(x)), "", clBlue);
    }
    // Each step multiplies u by (B − 2)/(1 + B): about −1.14 at k = 2, where u grows from −5, and
    // −0.875 at k = 3, where it shrinks from −60.
    Current = k >= 3 ? -60 : -5;
    Slope = kSlope;
    Damping = k / 10.0; // the double nearest k/10
    Weight = double(std::fabs(Extended(Slope) * Extended(Damping)));
    IterCount = 0;
}

double IterationModel::step()
{
    OneIteration = std::fabs(Extended(Damping) - 1) < kOneIterationTolerance;
    m_chart.setPenWidth(ilPath, OneIteration ? 3 : 1);
    // For k = 3 the first step adds (−60, −60), computes (120 − 36)/1.6 = 52.5 and adds (−26.25,
    // 52.5), which lies on y = −2x.
    m_chart.addXY(ilPath, Current, Current, "", clRed);
    const Extended u = Current, s = Slope, b = Weight;
    Current = double((s * u + b * u) / (1 + b));
    const double x = double(Extended(Current) / s);
    m_chart.addXY(ilPath, x, Current, "", clRed);
    IterCount = std::uint8_t(IterCount + 1);
    return x;
}

void IterationModel::IterateOnce()
{
    if (!RunPrepared())
        return;
    step();
}

void IterationModel::IterateToEnd()
{
    if (!RunPrepared())
        return;
    for (;;) {
        const double x = std::fabs(step());
        // At k = 0 |X| runs 5, 10, 20, 40, 80, 160, so the sixth step ends the run.
        if (x > kUpperBound || x < kLowerBound || IterCount > kMaxSteps)
            break;
    }
}

void IterationModel::Increase()
{
    CoefStep = std::uint8_t(CoefStep + 1);
}

void IterationModel::Decrease()
{
    if (CoefStep > 0)
        --CoefStep;
}

void IterationModel::startRun()
{
    ClearSeries();
    PrepareRun(CoefStep);
}

void IterationModel::StartOrIncrease(bool automatic)
{
    if (FirstStart)
        FirstStart = false;
    else
        Increase();
    startRun();
    if (automatic)
        IterateToEnd();
}

void IterationModel::DecreaseAndRun(bool automatic)
{
    Decrease();
    startRun();
    if (automatic)
        IterateToEnd();
}

void IterationModel::Step()
{
    // FirstStart is left alone, so a later first StartOrIncrease still does not raise the
    // coefficient.
    if (!RunPrepared())
        startRun();
    IterateOnce();
}

std::string IterationModel::CoefficientText() const
{
    return " b = " + fixedText(Damping, 6, 2);
}

TVerdict IterationModel::Verdict() const
{
    if (Damping < kVerdictThreshold)
        return {"процесс расходится", clBlue, "", std::nullopt};
    if (OneIteration)
        return {"процесс сходится", clRed, "за одну итерацию", clRed};
    return {"процесс сходится", clRed, "", std::nullopt};
}

common::CursorPlan cursorPlan(const common::SeriesPoints &chart)
{
    return {{{chart(ilPath), "путь"}, {chart(ilReference), "прямая y = x"}, {chart(ilFunction), "прямая y = \u22122x"}}, 2};
}

} // namespace iterview
