// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/accessibility/textaccessible.h"

class QTextEdit;

namespace common {

// The accessible interface of a memo: its text, caret, selection and editing. A
// memo's line, for a screen reader, is its whole text. Qt's own interface gives the
// line as wrapped on the screen, so a screen reader that reads the line at the caret
// as the memo gets the focus said only a fragment of the first paragraph, or nothing
// when the text begins with an empty line. Words and sentences are found as in a
// line edit (TextAccessible); offsets count a line break as one character.
class MemoAccessible : public TextAccessible
{
public:
    explicit MemoAccessible(QTextEdit *memo);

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
    // The text with one '\n' for each line break, as the offsets count it, in its
    // spoken form (its signs and letters said as words).
    QString shownText() const override;
    QString screenText() const override;

private:
    QTextEdit *memo() const;
};

} // namespace common
