// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/accessibility/lineeditaccessible.h"

namespace common {

class SpinEdit;

// The accessible interface of a spin edit's field: a spin button whose text is the
// value the field stands for, as the window shows it elsewhere (SpinEdit::spokenValue,
// "0.60" for a field that holds 1600, "минус 0.60" for one that holds 400: its sign
// said as a word), or the field's own text while none is set.
// Caret and selection are mapped onto that text; it is stepped by the keys and
// buttons, not edited through this interface.
class SpinFieldAccessible : public LineEditAccessible
{
public:
    explicit SpinFieldAccessible(QLineEdit *field, SpinEdit *spin);

    void *interface_cast(QAccessible::InterfaceType type) override;
    void setText(QAccessible::Text t, const QString &text) override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;

protected:
    QString shownText() const override;

private:
    SpinEdit *m_spin;
};

} // namespace common
