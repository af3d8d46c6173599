// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/button.h"

#include "common/qt/controls.h"

#include <QKeyEvent>
#include <QPushButton>

namespace common {

// Push button that Return and Enter click while it has the focus; other keys go to QPushButton.
Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier; Ctrl+Return falls through to the base class.
    if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        // One press per key press: a held Return does not repeat the click.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        // Repeats are accepted too, or they would reach the parent, where a dialog could press its
        // default button.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QPushButton *addButton(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    auto button = new Button(caption, parent);
    place(button, name, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    return button;
}

} // namespace common
