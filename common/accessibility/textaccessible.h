// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace common {

// What the accessible interfaces of line edits and memos share: the text and
// editable-text interfaces over one text, the one a screen reader is given
// (shownText), with text boundaries that always answer. Qt 6.4's own line edit
// interface loops for ever when asked for the word at the end of the text or at
// blanks that begin it, and gives the line at the last character without that
// character. Here words and sentences are found without a loop, and a line is the
// whole text: a one-line edit's line, and a memo read whole.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    TextAccessible(QWidget *widget, QAccessible::Role role);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;

    // The piece of `text` of `boundary` that holds `offset` (at the end of the text,
    // the last piece); [*start, *end) are its offsets. A line is the whole text.
    // Offsets outside the text are taken as its nearest end.
    static QString pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                           int *end);
    // The piece before the one at `offset`, and the one after it; empty at the ends.
    static QString pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                               int *end);
    static QString pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                              int *end);

protected:
    // The text a screen reader is given, as the offsets of both interfaces count it.
    virtual QString shownText() const = 0;
    // The widget's own text, where the one given differs from it: its spoken form
    // (spokenText) says signs and letters as words. Offsets into the one are mapped to
    // the other piece by piece, as far as the spoken form of the text before them reaches.
    virtual QString screenText() const { return shownText(); }
    int shownOffset(int screenOffset) const;
    int screenOffset(int shownOffset) const;
};

} // namespace common
