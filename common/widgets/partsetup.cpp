// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/partsetup.h"

#include "common/platform/qtcolor.h"
#include "common/widgets/radiogroup.h"

#include <QPalette>
#include <QWidget>

namespace common {

// Applies designed properties to widgets that already exist: tab order, geometry, object names and
// colours. The functions are independent of each other and keep no state; the colour setters
// change a copy of the widget's palette and set it back, so its other roles stay as they were.
void setTabChain(std::initializer_list<QWidget *> chain)
{
    QWidget *previous = nullptr;
    const auto link = [&previous](QWidget *w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget *w : chain) {
        // A radio group takes the focus in its items: they stand in its place.
        if (auto *group = qobject_cast<RadioGroup *>(w); group && group->item(0)) {
            // A chain of a, a group of two items and b links a to item 0, item 0 to item 1, and
            // item 1 to b. A group with no items is linked as itself.
            for (int i = 0; group->item(i); ++i)
                link(group->item(i));
        } else {
            link(w);
        }
    }
}

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, width, height);
}

void setDesignedNames(std::initializer_list<DesignedName> table)
{
    for (const DesignedName &entry : table)
        if (entry.part)
            entry.part->setObjectName(QString::fromLatin1(entry.name));
}

void setBackground(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    // All three groups, so the text keeps its colour when disabled too.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, toQColor(colour));
        p.setColor(group, QPalette::Text, toQColor(colour));
        p.setColor(group, QPalette::ButtonText, toQColor(colour));
    }
    w->setPalette(p);
}

} // namespace common
