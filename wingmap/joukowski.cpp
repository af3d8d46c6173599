// SPDX-License-Identifier: GPL-3.0-or-later
#include "wingmap/joukowski.h"

#include "common/fixedtext.h"

#include <cmath>

namespace wingmap {

using namespace common;

namespace {

// x := x ± step, in extended precision, rounded to double.
double stepped(double x, Extended step) { return double(Extended(x) + step); }

// The axis segment from (x0, y0) to (x1, y1) in slot `slot`.
void drawSegment(SeriesSink &plane, int slot, double x0, double y0, double x1, double y1)
{
    plane.clear(slot);
    plane.addXY(slot, x0, y0, "", clBlue);
    plane.addXY(slot, x1, y1, "", clBlue);
}

} // namespace

std::optional<TParamAction> actionForKey(int keyCode)
{
    if (keyCode < VkF1 || keyCode > VkF1 + 5)
        return std::nullopt;
    return TParamAction(keyCode - VkF1 + 1);
}

bool isMarked(int i)
{
    // The set {0, 1, 3, 30, 32, 34, 36} over 0 .. 39, lowest bit first.
    constexpr unsigned char bits[5] = {0x0B, 0x00, 0x00, 0x40, 0x15};
    return i >= 0 && i <= 39 && (bits[i / 8] >> (i % 8)) & 1;
}

Joukowski::Joukowski(SeriesSink &argumentPlane, SeriesSink &functionPlane, ParameterTextSink &texts)
    : m_argument(argumentPlane)
    , m_function(functionPlane)
    , m_texts(texts)
{
}

void Joukowski::change(TParamAction action)
{
    switch (action) {
    case paReset:
        Xc = 0.1;
        Yc = 0.1;
        R = 1.1;
        break;
    case paXcDown: Xc = stepped(Xc, -CentreStep); break;
    case paXcUp: Xc = stepped(Xc, CentreStep); break;
    case paYcDown: Yc = stepped(Yc, -CentreStep); break;
    case paYcUp: Yc = stepped(Yc, CentreStep); break;
    case paRDown: R = stepped(R, -RadiusStep); break;
    case paRUp: R = stepped(R, RadiusStep); break;
    }
    m_texts.setParameterText(0, fixedText(Xc, 5, 2));
    m_texts.setParameterText(1, fixedText(Yc, 5, 2));
    m_texts.setParameterText(2, fixedText(R, 5, 2));
    drawPlanes();
}

void Joukowski::drawPlanes()
{
    drawSegment(m_argument, slVerticalAxis, 0, -1.4, 0, 1.4);
    drawSegment(m_argument, slHorizontalAxis, -1.4, 0, 1.4, 0);
    drawSegment(m_function, slVerticalAxis, 0, -2, 0, 2);
    drawSegment(m_function, slHorizontalAxis, -2, 0, 2, 0);
    m_argument.clear(slCurve);
    m_function.clear(slCurve);
    m_argument.clear(slMarks);
    m_function.clear(slMarks);

    const Extended xc = Xc, yc = Yc, r = R;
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
        const double v = double((1 - 1 / Extended(q)) * y);
        m_argument.setOrderNone(slCurve);
        m_function.setOrderNone(slCurve);
        m_argument.addXY(slCurve, x, y, "", clRed);
        m_function.addXY(slCurve, u, v, "", clRed);
        if (isMarked(i)) {
            m_argument.addXY(slMarks, x, y, "", clBlue);
            m_function.addXY(slMarks, u, v, "", clBlue);
        }
    }
}

CursorPlan cursorPlan(bool functionPlane, const SeriesPoints &argument, const SeriesPoints &function)
{
    CursorTrack marks{functionPlane ? function(slMarks) : argument(slMarks), "метка"};
    marks.ownCurve = functionPlane ? function(slCurve) : argument(slCurve);
    marks.pairCurve = functionPlane ? argument(slCurve) : function(slCurve);
    // One-letter strings built whole: GCC 12's -Wrestrict misreads an assignment of a
    // short literal when optimising.
    marks.ownPlane = std::string(1, functionPlane ? 'W' : 'Z');
    marks.pairPlane = std::string(1, functionPlane ? 'Z' : 'W');
    marks.pairFirst = functionPlane;
    if (functionPlane)
        return {{{function(slCurve), "профиль", TraceOrder::AroundFromLeadingEdge}, marks}, 2};
    return {{{argument(slCurve), "окружность", TraceOrder::AroundFromLeft}, marks}, 2};
}

std::optional<std::string> parameterFieldAnswer(int edit, FieldKey key, double value)
{
    static constexpr const char *names[3] = {"Xc", "Yc", "R"};
    static constexpr const char *keys[3] = {"F1 и F2", "F3 и F4", "F5 и F6"};
    if (edit < 0 || edit >= 3 || key == FieldKey::Other)
        return std::nullopt;
    const std::string name = names[edit];
    const std::string shown = name + " " + fixedText(value, 0, 2);
    const std::string changedBy = name + " меняют клавиши " + keys[edit];
    if (key == FieldKey::Return)
        return shown + ": введённое не меняет окружность; " + changedBy;
    return shown + "; " + changedBy;
}

} // namespace wingmap
