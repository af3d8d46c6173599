// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/lineeditaccessible.h"

#include "common/accessibility/announcement.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace common {

// Answers a screen reader about a line edit while keeping two counts of characters apart: the
// reader's offsets run over the spoken text, the edit's over the text it holds. Offsets that come
// in pass through screenOffset before they reach the edit, and positions it reports go back
// through shownOffset. Nothing is cached here, so the answers follow the edit's present text,
// caret and selection.
LineEditAccessible::LineEditAccessible(QLineEdit *edit, QAccessible::Role role)
    : TextAccessible(edit, role)
{
}

QLineEdit *LineEditAccessible::lineEdit() const
{
    return static_cast<QLineEdit *>(object());
}

QString LineEditAccessible::screenText() const
{
    // Any echo mode but Normal yields an empty text, and shownText, built on this one, then has no
    // typed characters to speak.
    return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
}

QString LineEditAccessible::shownText() const
{
    return spokenText(screenText());
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // QLineEdit::setText also works on a read-only edit, so the refusal has to be made here.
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
    if (lineEdit()->echoMode() != QLineEdit::Normal)
        s.passwordEdit = true;
    s.selectableText = true;
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // With nothing selected the edit reports its start as -1; returning first leaves the caller
    // the empty range 0 to 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
        return;
    *startOffset = shownOffset(lineEdit()->selectionStart());
    *endOffset = shownOffset(lineEdit()->selectionEnd());
}

int LineEditAccessible::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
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
    startOffset = screenOffset(startOffset);
    endOffset = screenOffset(endOffset);
    // The edit wants a start and a length: converted offsets 2 and 5 become setSelection(2, 3),
    // which leaves the caret at 5.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return shownOffset(lineEdit()->cursorPosition());
}

void LineEditAccessible::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(screenOffset(position));
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString all = lineEdit()->displayText();
    // The range is checked in spoken characters, so it must come before the offset is converted.
    if (offset < 0 || offset >= characterCount())
        return QRect();
    offset = std::min(screenOffset(offset), int(all.size()) - 1);
    QLineEdit *edit = lineEdit();
    const QFontMetrics metrics(edit->font());
    const QRect area = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
    const int whole = metrics.horizontalAdvance(all);
    // A text narrower than its area starts where the alignment puts it: 40 pixels centred in 100
    // begin 30 from the left edge.
    int left = area.left();
    if (edit->alignment() & Qt::AlignRight)
        left = area.right() - whole;
    else if (edit->alignment() & Qt::AlignHCenter)
        left = area.left() + (area.width() - whole) / 2;
    const int x = left + metrics.horizontalAdvance(all.left(offset));
    const QRect local(x, area.top(), metrics.horizontalAdvance(all.mid(offset, 1)), area.height());
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return shownOffset(lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point)));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is visited first and the start last, so the caret rests at the start and that end is
    // the one sure to be in view.
    lineEdit()->setCursorPosition(screenOffset(endIndex));
    lineEdit()->setCursorPosition(screenOffset(startIndex));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *edit = lineEdit();
    // With a hidden echo screenText is empty, so offsets could not be matched to the characters
    // the edit really holds.
    if (edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal)
        return;
    const QString all = edit->text();
    startOffset = screenOffset(startOffset);
    // An end before the start is raised to it, which turns the call into a plain insertion.
    // Replacing 1 to 3 of "12345" with "x" gives "1x45".
    endOffset = std::max(screenOffset(endOffset), startOffset);
    edit->setText(all.left(startOffset) + text + all.mid(endOffset));
}

} // namespace common
