// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <QLabel>

namespace common {

// A label that sizes itself to its text (a static text or a plain label).
class StaticText : public QLabel
{
    Q_OBJECT

public:
    explicit StaticText(QWidget *parent = nullptr);
    // Sets the text and sizes the label to it; the accessible name follows the text.
    void setCaption(const QString &text);
};

// A static text at `at`, sized to `text`, in `font` and `colour`.
StaticText *addStaticText(QWidget *parent, QPoint at, const QString &text, const QFont &font,
                          TColor colour);

} // namespace common
