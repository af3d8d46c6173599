// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/widgets/partsetup.h"

#include <QRect>
#include <QString>

class QWidget;

namespace common {

// Gives a main window its designed caption, form font (MS Sans Serif 11 px), colour
// clBtnFace and designed place, and marks it as a main window for screen readers.
void setUpForm(QWidget *form, QRect designed);

// Gives `form`, and the application's other windows (the title window), the icon of the
// program `appId` ("org.mathviews.derivview"), so task bars match them to its launcher.
void setProgramIcon(QWidget *form, const QString &appId);

// Makes a top-level window fill the work area of its screen.
void fillWorkArea(QWidget *window);

} // namespace common
