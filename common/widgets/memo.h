// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextEdit>

namespace common {

// A multi-line text box with word wrap and no scroll bars. Its text may hold
// CR LF pairs, each of which starts a new line; text() gives them back.
// Tab moves the focus on, as in any dialog. A student's text is held to
// kMaxLength characters, pastes take the clipboard's plain text only, and the
// document's buffers are compacted as the student edits, so that a whole lesson
// of typing and pasting keeps memory flat. Characters typed faster than the
// text can be laid out again are inserted together, once the keys that came
// meanwhile have been read: a key then costs the same in a long text as in a
// short one, and a storm of keys cannot freeze the window.
class Memo : public QTextEdit
{
    Q_OBJECT

public:
    // The most characters a student can type or paste into a memo (an edit
    // control's default limit); longer pastes are cut at it.
    static constexpr int kMaxLength = 32767;

    explicit Memo(QWidget *parent = nullptr);

    // Replaces the whole text; CR LF starts a new line.
    void setText(const QString &text);
    // The whole text with CR LF line breaks.
    QString text() const;
    // Aligns every line of the text.
    void setTextAlignment(Qt::Alignment alignment);
    // The number of characters in the text, line breaks counted as one.
    int length() const;
    // Inserts a pasted text at the cursor, over the selection, as pastedText() takes
    // it for lines, cut where the memo would pass kMaxLength.
    void insertPastedText(QString text);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Inserts the characters typed since the last insertion at the cursor.
    void insertTyped();
    // Whether `event` must see the typed characters in the text first.
    static bool needsTypedText(const QEvent *event);
    void applyBlockFormat();
    void noteChange(int removed, int added);
    void compactSoon();
    void compact();

    Qt::Alignment m_alignment = Qt::AlignLeft;
    QString m_text; // the text last set, until the student edits it
    bool m_settingText = false;
    bool m_compacting = false;
    bool m_compactPending = false;
    qsizetype m_churn = 0; // characters inserted or removed since the buffers were last compacted
    QString m_typed; // typed characters not yet in the document, inserted at the cursor
};

} // namespace common
