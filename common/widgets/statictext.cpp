// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/statictext.h"

#include "common/widgets/partsetup.h"

namespace common {

StaticText::StaticText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void StaticText::setCaption(const QString &text)
{
    // Each new accessible name tells a screen reader of a change, also when it is the
    // same name: iterview sets b and the verdict on every step, mostly as they were.
    if (text == this->text() && text == accessibleName())
        return;
    setText(text);
    setAccessibleName(text);
    adjustSize();
}

StaticText *addStaticText(QWidget *parent, QPoint at, const QString &text, const QFont &font,
                          TColor colour)
{
    auto label = new StaticText(parent);
    label->setFont(font);
    setTextColour(label, colour);
    label->move(at);
    label->setCaption(text);
    return label;
}

} // namespace common
