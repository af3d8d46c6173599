// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <initializer_list>

class QObject;
class QWidget;

namespace common {

// The system colour of forms and buttons.
constexpr TColor clBtnFace = 0xF0F0F0;

// Sets the tab order: each widget of `chain` is followed by the next.
void setTabChain(std::initializer_list<QWidget *> chain);

// Places `w` at (left, top) with the designed size.
void place(QWidget *w, int left, int top, int width, int height);

// A part of a window and the name its design gives it.
struct DesignedName
{
    const char *name;
    QObject *part; // nullptr where this variant of the window has no such part
};

// Gives each part of `table` its designed name as its objectName. Each window keeps
// its parts' names in one such table, so that the designed layout can be checked
// against the window part by part.
void setDesignedNames(std::initializer_list<DesignedName> table);

// Gives `w` the TColor `colour` as its background and fills it.
void setBackground(QWidget *w, TColor colour);
// Gives `w` the TColor `colour` as its text colour.
void setTextColour(QWidget *w, TColor colour);

} // namespace common
