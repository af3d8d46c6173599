// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace common {

// A push button that Return and keypad Enter press while it has the focus, as Space
// does; it is never a dialog's default button, so Return elsewhere does not press it.
// A held Space is one press: the server's repeats of it, which come as presses alone
// where the programs ask for detectable auto-repeat, neither press it again nor paint it.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_spaceHeld = false; // Space went down on this button and has not come up
};

// A push button at its designed place with its caption.
QPushButton *addButton(QWidget *parent, QRect geometry, const QString &caption);

} // namespace common
