// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/textaccessible.h"

#include "common/accessibility/announcement.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace common {

// Answers a screen reader's text queries over a single string, the one shownText() gives; a
// subclass supplies it along with the caret, the selection and replaceText(). Queries at, before
// and after an offset resolve the caret first, then go to static functions that cut the string
// into pieces; before and after both find the piece at the offset and step over its edge.
// shownOffset() and screenOffset() translate between that string and the widget's own text where
// the two differ. The string is not kept here, so offsets hold only while the text stays the same.
TextAccessible::TextAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

// Each text interface is a base subobject of its own, so the pointer must be adjusted by
// static_cast before it becomes void *; a plain `this` could give the caller the wrong address.
void *TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

void TextAccessible::addSelection(int startOffset, int endOffset)
{
    // There is one selection at most, number 0, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

QString TextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    // This goes before the clamp, which needs an upper bound of at least 0. A start beyond the end
    // is pulled back to it: (5, 3) becomes (3, 3), an empty string.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

QString TextAccessible::pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                                int *end)
{
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    switch (boundary) {
    case QAccessible::CharBoundary: {
        // No character stands at the end, so the piece is empty there. Elsewhere a surrogate pair
        // is given whole, two offsets long.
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
        // Without this, length - 1 below would be -1.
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
        // In "ab cd", offset 4 is inside a word: back to 3, then on to 5, gives "cd". Offset 2 is
        // a boundary already, and the blank is a piece of its own.
        int from = finder.isAtBoundary() ? inside : int(finder.toPreviousBoundary());
        if (from < 0)
            from = 0;
        // The search back may have left the finder without a valid position, so it is set again
        // before searching forward.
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

QString TextAccessible::pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                    int *start, int *end)
{
    int at = 0, atEnd = 0;
    pieceAt(text, offset, boundary, &at, &atEnd);
    if (boundary == QAccessible::CharBoundary)
        at = std::clamp(offset, 0, int(text.size()));
    if (at == 0) {
        *start = *end = 0;
        return QString();
    }
    // The offset just before a piece belongs to the previous one: in "ab cd", offset 4 has its
    // piece at 3, and offset 2 gives the blank.
    return pieceAt(text, at - 1, boundary, start, end);
}

QString TextAccessible::pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                                   int *start, int *end)
{
    int at = 0, atEnd = 0;
    pieceAt(text, offset, boundary, &at, &atEnd);
    const int length = int(text.size());
    if (atEnd >= length || (boundary != QAccessible::CharBoundary && offset >= length)) {
        *start = *end = length;
        return QString();
    }
    // A piece's end is exclusive, so it is also the first offset of the next piece.
    return pieceAt(text, atEnd, boundary, start, end);
}

// An offset of -2 asks for the piece at the caret.
QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return pieceBefore(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return pieceAfter(shownText(), offset, boundaryType, startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                     int *endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return pieceAt(shownText(), offset, boundaryType, startOffset, endOffset);
}

int TextAccessible::characterCount() const
{
    // Counted in UTF-16 units of the shown text, which may be longer than the widget's own.
    return int(shownText().size());
}

QString TextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

int TextAccessible::shownOffset(int screenOffset) const
{
    const QString screen = screenText();
    const QString shown = shownText();
    screenOffset = std::clamp(screenOffset, 0, int(screen.size()));
    if (screen == shown)
        return screenOffset;
    // End maps to end; past this return, screen.at() below has a character to read.
    if (screenOffset == screen.size())
        return int(shown.size());
    // A sign's spoken form depends on what follows it ("- 0.02"), a letter's on what
    // stands before it too ("Xc"): the text before the offset and the text from it each
    // give a place; the one that holds the screen's character wins, else the second.
    const int before = std::min(int(spokenText(screen.left(screenOffset)).size()), int(shown.size()));
    // With "-0.60" on screen and "минус 0.60" shown, offset 1 leaves "0.60": 10 - 4 = 6, where the
    // "0" matches.
    const int from = std::max(0, int(shown.size() - spokenText(screen.mid(screenOffset)).size()));
    const QChar c = screen.at(screenOffset);
    if (from < shown.size() && shown.at(from) == c)
        return from;
    if (before < shown.size() && shown.at(before) == c)
        return before;
    return from;
}

int TextAccessible::screenOffset(int shownOffset) const
{
    const QString screen = screenText();
    if (screen == shownText())
        return std::clamp(shownOffset, 0, int(screen.size()));
    // The last screen offset whose place is not beyond `shownOffset`.
    int at = 0;
    // `this->` reaches the method, which the parameter's name hides. In the same example place 3,
    // inside "минус", gives 0, since offset 1 already maps to 6.
    for (int k = 1; k <= screen.size(); ++k)
        if (this->shownOffset(k) <= shownOffset)
            at = k;
    return at;
}

void TextAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextAccessible::insertText(int offset, const QString &text)
{
    // An empty range replaces nothing, so the text is only put in.
    replaceText(offset, offset, text);
}

} // namespace common
