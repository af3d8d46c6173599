// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/memoaccessible.h"

#include "common/accessibility/announcement.h"
#include "common/widgets/memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace common {

// Lets a screen reader read, select and edit a memo through text cursors on its document. The text
// handed out has one character for each document position, so once screenOffset has turned a
// spoken offset into a screen one, it serves directly as a cursor position; shownOffset leads
// back. The memo's textCursor() is a copy, so a caret or selection changed on it takes effect only
// when setTextCursor hands it back.
MemoAccessible::MemoAccessible(QTextEdit *memo)
    : TextAccessible(memo, QAccessible::EditableText)
{
}

QTextEdit *MemoAccessible::memo() const
{
    return static_cast<QTextEdit *>(object());
}

QString MemoAccessible::shownText() const
{
    return spokenText(screenText());
}

QString MemoAccessible::screenText() const
{
    // The document's own text has U+2029 between paragraphs, one position each.
    QString all = memo()->document()->toRawText();
    if (!all.isEmpty() && all.back() == QChar::ParagraphSeparator)
        all.chop(1);
    // Each replacement is one character for one, which keeps indexes equal to document positions:
    // paragraphs "a" and "b" become "a\nb", with "b" at 2 in both.
    for (QChar &c : all) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return all;
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.selectableText = true;
    if (memo()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    return s;
}

void MemoAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = memo()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = shownOffset(cursor.selectionStart());
    *endOffset = shownOffset(cursor.selectionEnd());
}

int MemoAccessible::selectionCount() const
{
    return memo()->textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = memo()->textCursor();
    // Clearing moves the anchor to the caret, so the caret stays where it was.
    cursor.clearSelection();
    memo()->setTextCursor(cursor);
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = int(screenText().size());
    QTextCursor cursor = memo()->textCursor();
    // QTextCursor ignores a position beyond the document, hence the limit: a converted offset of
    // 50 in a text of 10 becomes 10. This first call sets anchor and caret together; the next
    // moves the caret alone, and the stretch between them is the selection.
    cursor.setPosition(std::min(screenOffset(startOffset), length));
    cursor.setPosition(std::min(screenOffset(endOffset), length), QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const
{
    return shownOffset(memo()->textCursor().position());
}

void MemoAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = memo()->textCursor();
    // Without KeepAnchor the anchor moves along, so placing the caret also drops any selection.
    cursor.setPosition(screenOffset(position));
    memo()->setTextCursor(cursor);
}

QRect MemoAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    offset = screenOffset(offset);
    QTextCursor cursor(memo()->document());
    cursor.setPosition(offset);
    // This is the thin rectangle of a caret before the character, not the character's own width,
    // which is taken from the caret position after it.
    QRect r = memo()->cursorRect(cursor);
    cursor.setPosition(offset + 1);
    const QRect next = memo()->cursorRect(cursor);
    // Carets at 20 and 28 on one line give a right edge of 27, a width of 8. Where the next caret
    // is on another line, as at a line break, the caret's own width is kept.
    if (next.top() == r.top() && next.left() > r.left())
        r.setRight(next.left() - 1);
    const QWidget *viewport = memo()->viewport();
    return QRect(viewport->mapToGlobal(r.topLeft()), r.size());
}

int MemoAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = memo()->viewport()->mapFromGlobal(point);
    // cursorForPosition gives the nearest position even for a point outside, so such a point is
    // turned away first.
    if (!memo()->viewport()->rect().contains(local))
        return -1;
    return shownOffset(memo()->cursorForPosition(local).position());
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    QTextCursor cursor(memo()->document());
    // The end is shown before the start, so the start wins when both do not fit; the caret is left
    // there.
    cursor.setPosition(screenOffset(endIndex));
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
    cursor.setPosition(screenOffset(startIndex));
    memo()->setTextCursor(cursor);
    memo()->ensureCursorVisible();
}

void MemoAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A cursor edits the document whether or not the widget is read-only, so the check belongs
    // here.
    if (memo()->isReadOnly())
        return;
    const int length = int(screenText().size());
    startOffset = screenOffset(startOffset);
    endOffset = std::max(screenOffset(endOffset), startOffset);
    // A memo holds at most Memo::kMaxLength characters, however the text comes.
    const qsizetype room = std::max<qsizetype>(0, Memo::kMaxLength - (length - (endOffset - startOffset)));
    // A separate cursor does the edit, so the user's own selection is not what gets replaced.
    QTextCursor cursor(memo()->document());
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    // The replaced characters count as free room: with a limit of 100, a text of 95 and 10 of them
    // replaced, 15 may come in and the rest is cut off. With no room left, the range is still
    // removed and nothing is inserted.
    cursor.insertText(text.left(room));
}

} // namespace common
