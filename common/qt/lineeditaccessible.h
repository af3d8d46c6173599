#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace common {

// The accessible interface of a line edit: its text, caret, selection and editing,
// as Qt's own gives them, with text boundaries that always answer. Qt 6.4's own
// interface loops for ever when asked for the word at the end of the text or at
// blanks that begin it, and gives the line at the last character without that
// character, so a screen reader hung the program or read numbers one digit short.
// Here a one-line edit's line is its whole text, and words and sentences are found
// without a loop. A read-only edit refuses to be edited through this interface,
// as it refuses the keyboard.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit, QAccessible::Role role = QAccessible::EditableText);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

    // The piece of a one-line `text` of `boundary` that holds `offset` (at the end of
    // the text, the last piece); [*start, *end) are its offsets. Offsets outside the
    // text are taken as its nearest end.
    static QString pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                           int *end);
    // The piece before the one at `offset`, and the one after it; empty at the ends.
    static QString pieceBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                               int *end);
    static QString pieceAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary, int *start,
                              int *end);

protected:
    QLineEdit *lineEdit() const;
    // The text a screen reader is given: the edit's own, none for a hidden echo.
    virtual QString shownText() const;
};

} // namespace common
