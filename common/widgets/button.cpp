// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/button.h"

#include "common/widgets/partsetup.h"

#include <QKeyEvent>
#include <QPushButton>

namespace common {

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        // One press per key press: a held Return does not repeat the click.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        event->accept();
        return;
    }
    const bool space = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    if (space && m_spaceHeld) { // a repeat of the held key
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
    if (space && !event->isAutoRepeat())
        m_spaceHeld = isDown();
}

void Button::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && !event->isAutoRepeat())
        m_spaceHeld = false;
    QPushButton::keyReleaseEvent(event);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    // The release goes to where the focus went: the next press here is a new one.
    m_spaceHeld = false;
    QPushButton::focusOutEvent(event);
}

QPushButton *addButton(QWidget *parent, QRect geometry, const QString &caption)
{
    auto button = new Button(caption, parent);
    place(button, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    return button;
}

} // namespace common
