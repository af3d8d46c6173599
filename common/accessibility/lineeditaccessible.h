// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/accessibility/textaccessible.h"

class QLineEdit;

namespace common {

// The accessible interface of a line edit: its text, caret, selection and editing,
// as Qt's own gives them, with the text boundaries of TextAccessible, so that a
// screen reader neither hangs the program nor reads numbers one digit short. A
// read-only edit refuses to be edited through this interface, as it refuses the
// keyboard.
class LineEditAccessible : public TextAccessible
{
public:
    explicit LineEditAccessible(QLineEdit *edit, QAccessible::Role role = QAccessible::EditableText);

    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QLineEdit *lineEdit() const;
    // The text a screen reader is given: the edit's own in its spoken form (its signs
    // and letters said as words), none for a hidden echo.
    QString shownText() const override;
    QString screenText() const override;
};

} // namespace common
