// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/joukowski.h"

#include "common/fixedtext.h"
#include "common/translatedtext.h"

#include <cmath>

namespace wingmap {

using namespace common;

namespace {

// x := x ± step, in extended precision, rounded to double.
double stepped(double x, Extended step) { return double(Extended(x) + step); }

// The axis segment from (x0, y0) to (x1, y1) in slot `slot`.
void drawSegment(SeriesSink &plane, int slot, double x0, double y0, double x1, double y1)
{
    // Points are appended, so without the clear each redraw would add another pair to the slot.
    plane.clear(slot);
    plane.addXY(slot, x0, y0, "", clBlue);
    plane.addXY(slot, x1, y1, "", clBlue);
}

} // namespace

bool isMarked(int i)
{
    // The set {0, 1, 3, 30, 32, 34, 36} over 0 .. 39, lowest bit first.
    constexpr unsigned char bits[5] = {0x0B, 0x00, 0x00, 0x40, 0x15};
    // The range test comes first and keeps the index within the five bytes. For i = 34 the byte is
    // bits[4] = 0x15, and shifted right by 34 % 8 = 2 it is 5, whose lowest bit is 1, so 34 is
    // marked; for 33 the shift gives 10 and the answer is no.
    return i >= 0 && i <= 39 && (bits[i / 8] >> (i % 8)) & 1;
}

// Nothing is drawn or written here; the first call of apply does that.
Joukowski::Joukowski(SeriesSink &argumentPlane, SeriesSink &functionPlane, ParameterTextSink &texts)
    : m_argument(argumentPlane)
    , m_function(functionPlane)
    , m_texts(texts)
{
}

// Every action, Reset included, ends by rewriting all three texts and redrawing both planes, so
// texts and curves cannot drift apart. Steps add to the stored parameters, not to the two-decimal
// text.
void Joukowski::apply(Action action)
{
    switch (action) {
    case Action::Reset:
        // The map z + 1/z has zero derivative at 1 and -1. From this centre they lie about 0.906
        // and 1.105 away, so with radius 1.1 the first is inside the circle and the second just
        // outside it.
        Xc = 0.1;
        Yc = 0.1;
        R = 1.1;
        break;
    case Action::XcDown: Xc = stepped(Xc, -CentreStep); break;
    case Action::XcUp: Xc = stepped(Xc, CentreStep); break;
    case Action::YcDown: Yc = stepped(Yc, -CentreStep); break;
    case Action::YcUp: Yc = stepped(Yc, CentreStep); break;
    case Action::RDown: R = stepped(R, -RadiusStep); break;
    case Action::RUp: R = stepped(R, RadiusStep); break;
    }
    // Slots 0, 1 and 2 follow the same order as the names in parameterFieldAnswer.
    m_texts.setParameterText(0, fixedText(Xc, 5, 2));
    m_texts.setParameterText(1, fixedText(Yc, 5, 2));
    m_texts.setParameterText(2, fixedText(R, 5, 2));
    drawPlanes();
}

void Joukowski::drawPlanes()
{
    drawSegment(m_argument, int(PlaneSeries::VerticalAxis), 0, -1.4, 0, 1.4);
    drawSegment(m_argument, int(PlaneSeries::HorizontalAxis), -1.4, 0, 1.4, 0);
    drawSegment(m_function, int(PlaneSeries::VerticalAxis), 0, -2, 0, 2);
    drawSegment(m_function, int(PlaneSeries::HorizontalAxis), -2, 0, 2, 0);
    m_argument.clear(int(PlaneSeries::Curve));
    m_function.clear(int(PlaneSeries::Curve));
    m_argument.clear(int(PlaneSeries::Marks));
    m_function.clear(int(PlaneSeries::Marks));

    // Widened once here so that the products and sums in the loop are computed in Extended and
    // rounded only when stored as double.
    const Extended xc = Xc, yc = Yc, r = R;
    // The end is inclusive: the last point, at t = 2π, falls back on the first and closes the
    // curve.
    for (int i = 0; i <= SegmentCount; ++i) {
        const double t = double(Extended(2 * i) * Pi / SegmentCount);
        const Extended c = std::cos(Extended(t));
        const Extended s = std::sin(Extended(t));
        const double x = double(c * r + xc);
        const double y = double(s * r + yc);
        // q = |z|², expanded from the parameters (not x² + y²).
        const double q = double(r * r + ((s * yc + c * xc) * (2 * r) + (yc * yc + xc * xc)));
        // W = z + 1/z. When the circle passes through the origin q is 0 and the
        // image point is infinite or undefined; the chart drops such points.
        const double u = double((1 / Extended(q) + 1) * x);
        // As 1/z is the conjugate of z divided by q, the real part gains x/q and the imaginary
        // part loses y/q. After Reset, i = 0 gives z = 1.2 + 0.1i and q = 1.45, hence u ≈ 2.028
        // and v ≈ 0.031.
        const double v = double((1 - 1 / Extended(q)) * y);
        // A closed curve runs both ways in x, so its points must stay in the order they are added;
        // sorted by x they would join into a zigzag.
        m_argument.setOrderNone(int(PlaneSeries::Curve));
        m_function.setOrderNone(int(PlaneSeries::Curve));
        m_argument.addXY(int(PlaneSeries::Curve), x, y, "", clRed);
        m_function.addXY(int(PlaneSeries::Curve), u, v, "", clRed);
        // Both planes are marked at the same i, so each mark on the profile is the image of one on
        // the circle.
        if (isMarked(i)) {
            m_argument.addXY(int(PlaneSeries::Marks), x, y, "", clBlue);
            m_function.addXY(int(PlaneSeries::Marks), u, v, "", clBlue);
        }
    }
}

// Builds the curve's track and then the marks' track for one plane. The marks also carry the
// curves and letters of both planes, with own and pair swapped by functionPlane.
CursorPlan cursorPlan(bool functionPlane, const SeriesPoints &argument, const SeriesPoints &function)
{
    const int marksIndex = int(PlaneSeries::Marks);
    CursorTrack marks{functionPlane ? function(marksIndex) : argument(marksIndex), common::translatedText("Joukowski", "метка")};
    marks.ownCurve = functionPlane ? function(int(PlaneSeries::Curve)) : argument(int(PlaneSeries::Curve));
    marks.pairCurve = functionPlane ? argument(int(PlaneSeries::Curve)) : function(int(PlaneSeries::Curve));
    // One-letter strings built whole: GCC 12's -Wrestrict misreads an assignment of a
    // short literal when optimising.
    marks.ownPlane = std::string(1, functionPlane ? 'W' : 'Z');
    marks.pairPlane = std::string(1, functionPlane ? 'Z' : 'W');
    marks.pairFirst = functionPlane;
    if (functionPlane)
        return {{{function(int(PlaneSeries::Curve)), common::translatedText("Joukowski", "профиль"),
                  TraceOrder::AroundFromLeadingEdge},
                 marks},
                2};
    return {{{argument(int(PlaneSeries::Curve)), common::translatedText("Joukowski", "окружность"), TraceOrder::AroundFromLeft},
             marks},
            2};
}

// With edit 0 and value 0.1, Return gives "Xc 0.10: введённое не меняет окружность; Xc меняют
// клавиши F1 и F2", and other handled keys give "Xc 0.10; Xc меняют клавиши F1 и F2".
std::optional<std::string> parameterFieldAnswer(int edit, FieldKey key, double value)
{
    static constexpr const char *names[3] = {"Xc", "Yc", "R"};
    // The macro only marks the literals for translation; the lookup happens at each call, in the
    // language then in use.
    static constexpr const char *changedBy[3] = {MATHVIEWS_TRANSLATE_NOOP("Joukowski", "%1 меняют клавиши F1 и F2"),
                                                 MATHVIEWS_TRANSLATE_NOOP("Joukowski", "%1 меняют клавиши F3 и F4"),
                                                 MATHVIEWS_TRANSLATE_NOOP("Joukowski", "%1 меняют клавиши F5 и F6")};
    // This must stay ahead of the array lookups, which rely on edit being 0 to 2.
    if (edit < 0 || edit >= 3 || key == FieldKey::Other)
        return std::nullopt;
    const std::string name = names[edit];
    const std::string shown = name + " " + fixedText(value, 0, 2);
    const std::string changed = withArguments(translatedText("Joukowski", changedBy[edit]), {name});
    if (key == FieldKey::Return)
        return withArguments(translatedText("Joukowski", "%1: введённое не меняет окружность; %2"), {shown, changed});
    return shown + "; " + changed;
}

} // namespace wingmap
