// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/spinfieldaccessible.h"

#include "common/accessibility/announcement.h"
#include "common/widgets/spinedit.h"

#include <QLineEdit>

#include <algorithm>

namespace common {

SpinFieldAccessible::SpinFieldAccessible(QLineEdit *field, SpinEdit *spin)
    : LineEditAccessible(field, QAccessible::SpinBox)
    , m_spin(spin)
{
}

QString SpinFieldAccessible::shownText() const
{
    const QString spoken = m_spin->spokenValue();
    return spoken.isEmpty() ? lineEdit()->text() : spokenText(spoken);
}

void *SpinFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::EditableTextInterface)
        return nullptr;
    return LineEditAccessible::interface_cast(type);
}

void SpinFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value)
        LineEditAccessible::setText(t, text);
}

void SpinFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    QLineEdit *field = lineEdit();
    if (selectionIndex != 0 || !field->hasSelectedText())
        return;
    // The whole field selected is the whole value selected; a part maps as far as it reaches.
    const int length = characterCount();
    if (field->selectedText() == field->text()) {
        *endOffset = length;
        return;
    }
    *startOffset = std::min(field->selectionStart(), length);
    *endOffset = std::min(field->selectionEnd(), length);
}

int SpinFieldAccessible::cursorPosition() const
{
    return std::min(lineEdit()->cursorPosition(), characterCount());
}

QRect SpinFieldAccessible::characterRect(int offset) const
{
    // The value's characters are not drawn in the field: each is given the field's rectangle.
    if (offset < 0 || offset >= characterCount())
        return QRect();
    const QLineEdit *field = lineEdit();
    return QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
}

} // namespace common
