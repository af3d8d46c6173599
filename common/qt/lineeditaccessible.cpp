/*
 * Answers a screen reader's questions about a QLineEdit and carries out its edits, reading the
 * widget afresh on each call and keeping no copy of the text. Text queries start from shownText(),
 * so a hidden echo looks like an empty field to them. Queries by offset first turn -2 into the
 * caret's position, then leave the search to the static pieceAt(), which pieceBefore() and
 * pieceAfter() call once to find the current piece and again for its neighbour. Deleting and
 * inserting are both special cases of replaceText().
 */
#include "common/qt/lineeditaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace common {

LineEditAccessible::LineEditAccessible(QLineEdit *edit, QAccessible::Role role)
    : QAccessibleWidget(edit, role)
{
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    // The cast is unchecked; it holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit *>(object());
}

QString LineEditAccessible::shownText() const
{
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base with its own address inside the object, so the pointer
    // must be cast to that base before it becomes void *; a bare `this` would point at the wrong
    // part.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!lineEdit()->isReadOnly())
        lineEdit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    // The same test as in shownText(): a field whose text is withheld is also announced as a
    // password field, so the two must change together.
    if (lineEdit()->echoMode() != QLineEdit::Normal)
        s.passwordEdit = true;
    s.selectableText = true;
    return s;
}

// Both outputs are zeroed before the checks, so a wrong index or a missing selection reports the
// empty range 0..0.
void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has a single selection, so adding one replaces the old.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    // A reversed range gives a negative length, which QLineEdit accepts: 5 to 2 becomes
    // setSelection(5, -3), selecting characters 2 to 4 with the caret at 2.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    // The end is settled first because it is the upper bound for the start. In "abcdef", (4, -1)
    // gives "ef", and (5, 2) gives an empty string.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                    int *start, int *end)
{
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    switch (boundary) {
    case QAccessible::CharBoundary: {
        // Unlike words and sentences, characters have no last piece to fall back on at the end of
        // the text. Elsewhere a surrogate pair counts as one piece of two units, so it is not cut
        // when offset is at its first half.
        if (offset == length) {
            *start = *end = length;
            return QString();
        }
        *start = offset;
        *end = offset + (text.at(offset).isHighSurrogate() && offset + 1 < length ? 2 : 1);
        break;
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Must come before the finder is used: with no text, length - 1 below would be -1.
        if (length == 0) {
            *start = *end = 0;
            return QString();
        }
        QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                          : QTextBoundaryFinder::Sentence,
                                   text);
        // At the end of the text the piece is the last one: look at its last character.
        const int inside = std::min(offset, length - 1);
        finder.setPosition(inside);
        // A position already on a boundary starts its own piece; stepping back from there would
        // return the previous one. In "ab cd", offset 4 steps back to 3 and the next boundary is
        // 5, giving "cd"; offset 2 stays and gives the blank.
        int from = finder.isAtBoundary() ? inside : int(finder.toPreviousBoundary());
        if (from < 0)
            from = 0;
        finder.setPosition(from);
        int to = int(finder.toNextBoundary());
        if (to < 0 || to > length)
            to = length;
        *start = from;
        *end = to;
        break;
    }
    default:
        // One line, one paragraph: the whole text.
        *start = 0;
        *end = length;
        break;
    }
    return text.mid(*start, *end - *start);
}

QString LineEditAccessible::pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                        int *start, int *end)
{
    int at = 0, atEnd = 0;
    pieceAt(text, offset, boundary, &at, &atEnd);
    if (boundary == QAccessible::CharBoundary)
        at = std::clamp(offset, 0, int(text.size()));
    // The first piece has nothing before it. A line always starts at 0, so it ends here too.
    if (at == 0) {
        *start = *end = 0;
        return QString();
    }
    // In "ab cd" with words, offset 4 finds "cd" starting at 3, and looking at 2 gives the blank,
    // 2..3.
    return pieceAt(text, at - 1, boundary, start, end);
}

QString LineEditAccessible::pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                       int *start, int *end)
{
    int at = 0, atEnd = 0;
    pieceAt(text, offset, boundary, &at, &atEnd);
    const int length = int(text.size());
    if (atEnd >= length || (boundary != QAccessible::CharBoundary && offset >= length)) {
        *start = *end = length;
        return QString();
    }
    // Ranges are half-open, so one piece's end is the next one's start: from "ab" (0..2) the
    // search goes on at 2.
    return pieceAt(text, atEnd, boundary, start, end);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    // Must be resolved before the call, since pieceBefore() would clamp -2 to the start of the
    // text.
    if (offset == -2)
        offset = cursorPosition();
    return pieceBefore(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return pieceAfter(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return pieceAt(shownText(), offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(shownText().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // Measures what is drawn, mask characters included, and not shownText().
    const QString all = lineEdit()->displayText();
    if (offset < 0 || offset >= all.size())
        return QRect();
    QLineEdit *edit = lineEdit();
    const QFontMetrics metrics(edit->font());
    const QRect area = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
    const int whole = metrics.horizontalAdvance(all);
    int left = area.left();
    if (edit->alignment() & Qt::AlignRight)
        left = area.right() - whole;
    else if (edit->alignment() & Qt::AlignHCenter)
        left = area.left() + (area.width() - whole) / 2;
    // The width of the text before the character gives its left edge. With an area starting at 2,
    // 100 wide, and centred text 40 wide, the text itself starts at 2 + 30 = 32.
    const int x = left + metrics.horizontalAdvance(all.left(offset));
    const QRect local(x, area.top(), metrics.horizontalAdvance(all.mid(offset, 1)), area.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    lineEdit()->setCursorPosition(endIndex);
    // The start comes last because the caret stays where the final call puts it.
    lineEdit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *edit = lineEdit();
    if (edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal)
        return;
    const QString all = edit->text();
    const int length = int(all.size());
    startOffset = std::clamp(startOffset, 0, length);
    // Clamping from startOffset turns a reversed range into a plain insertion: on "abcdef", (4, 1,
    // "X") gives "abcdXef", while (1, 3, "X") gives "aXdef".
    endOffset = std::clamp(endOffset, startOffset, length);
    // setText() also moves the caret to the end and clears the selection and the undo history.
    edit->setText(all.left(startOffset) + text + all.mid(endOffset));
}

} // namespace common
