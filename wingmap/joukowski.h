// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/extended.h"
#include "common/pointcursor.h"
#include "common/seriessink.h"

#include <string>

namespace wingmap {

// What a key does to the circle's parameters. The values are the actions' codes in the
// headless driver's scripts; a value outside 0 .. 6 changes nothing.
enum class Action : int {
    Reset = 0,  // Xc := 0.1, Yc := 0.1, R := 1.1
    XcDown = 1, // F1
    XcUp = 2,   // F2
    YcDown = 3, // F3
    YcUp = 4,   // F4
    RDown = 5,  // F5
    RUp = 6,    // F6
};

// The keys a parameter's edit (Xc, Yc, R) answers itself. The edits show the parameters;
// typing there changes none of them (the next F-key writes the value over what was
// typed), and only F1 .. F6 do.
enum class FieldKey { Up, Down, PageUp, PageDown, Return, Other };

// What a key in parameter edit `edit` (0 .. 2: Xc, Yc, R) says, the parameter being
// `value`: the arrows and Page keys, which change a value in a spin field, tell the value
// and the F-keys that change it; Return tells that what was typed changed nothing. None
// for any other key (typing, moving in the text), which the edit handles as any edit
// does, and for an edit outside 0 .. 2.
std::optional<std::string> parameterFieldAnswer(int edit, FieldKey key, double value);

// The series of each plane.
enum class PlaneSeries { Curve = 0, VerticalAxis = 1, HorizontalAxis = 2, Marks = 3 };

// Receives the three parameter texts (edit 0 .. 2: the read-outs of Xc, Yc and R).
class ParameterTextSink
{
public:
    virtual ~ParameterTextSink() = default;
    // Writes `text` to parameter edit `edit`.
    virtual void setParameterText(int edit, const std::string &text) = 0;
};

// The step of the centre coordinates, 0.02 rounded to a 64-bit significand.
inline constexpr common::Extended CentreStep = 0.02L;
// The step of the radius, 0.01 rounded to a 64-bit significand.
inline constexpr common::Extended RadiusStep = 0.01L;
// π rounded to a 64-bit significand.
inline constexpr common::Extended Pi = 3.1415926535897932385L;
// The circle is sampled at SegmentCount + 1 points, 5 degrees apart.
inline constexpr int SegmentCount = 72;

// Whether point number i of the circle also gets a mark: i in {0, 1, 3, 30, 32, 34, 36}.
bool isMarked(int i);

// The circle with centre (Xc, Yc) and radius R in the argument plane Z and its
// image under W = Z + 1/Z in the function plane.
class Joukowski
{
public:
    Joukowski(common::SeriesSink &argumentPlane, common::SeriesSink &functionPlane, ParameterTextSink &texts);

    double Xc = 0;
    double Yc = 0;
    double R = 0;

    // Applies `action`, writes the three parameter texts (5:2 each) and redraws.
    void apply(Action action);

    // Rebuilds the four series of both planes from the current parameters.
    void drawPlanes();

private:
    common::SeriesSink &m_argument;
    common::SeriesSink &m_function;
    ParameterTextSink &m_texts;
};

// What the keyboard cursor walks on a plane: the circle (or the profile) and the seven
// marks, each mark spoken with its pair, the point on Z first; two decimals.
common::CursorPlan cursorPlan(bool functionPlane, const common::SeriesPoints &argument,
                              const common::SeriesPoints &function);

} // namespace wingmap
