// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/memo.h"

#include "common/pastedtext.h"
#include "common/widgets/partsetup.h"
#include "common/widgets/pasteguard.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

namespace common {

namespace {
constexpr int kMaxUndoSteps = 10;
// The document keeps every character ever inserted in one buffer while undo is
// on, removed text included; compact it once this much has come and gone.
constexpr qsizetype kChurnFloor = 64 * 1024;
} // namespace

Memo::Memo(QWidget *parent)
    : QTextEdit(parent)
{
    // Once the student types, the text is the document's again.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            m_text = QString();
    });
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // Undo keeps every removed text: bound the history, so a student who types and
    // pastes for a whole lesson does not make the program grow without end.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        if (!m_compacting && document()->availableUndoSteps() > kMaxUndoSteps)
            compactSoon();
    });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) { noteChange(removed, added); });
    PasteGuard::install(this);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
}

void Memo::setText(const QString &text)
{
    // Characters still to be inserted would be replaced with the rest.
    m_typed.clear();
    // The same text again changes nothing; skip the relayout of the document.
    if (text == m_text)
        return;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_settingText = true;
    setPlainText(lines); // starts the document afresh, buffers and history included
    m_churn = 0;
    applyBlockFormat();
    m_settingText = false;
    m_text = text;
}

QString Memo::text() const
{
    // The text last set, unless the student has typed since: letters still waiting
    // to go in have changed nothing in the document yet.
    if (!m_text.isNull() && m_typed.isEmpty())
        return m_text;
    QString lines = toPlainText();
    // The document's positions are those of its plain text: a block's end is one
    // character there, a line feed here.
    lines.insert(textCursor().position(), m_typed);
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return lines;
}

void Memo::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    applyBlockFormat();
}

void Memo::applyBlockFormat()
{
    // Lines as tall as the font's ascent plus descent, as an edit control spaces them,
    // not with the font's extra leading: a text designed to fill the memo still fits.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(m_alignment);
    format.setLineHeight(QFontMetrics(font()).height(), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

void Memo::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyBlockFormat();
}

int Memo::length() const
{
    // The document counts one more character than the text: the end of the last block.
    return document()->characterCount() - 1 + int(m_typed.size());
}

bool Memo::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    // Read the clipboard once, as plain text, and work on the copy only: another
    // program's clipboard is answered over the X connection, and the mime data
    // must not be asked again while the text is being inserted.
    insertPastedText(source->text());
}

void Memo::insertPastedText(QString text)
{
    if (isReadOnly())
        return;
    text = QString::fromStdU16String(pastedText(text.toStdU16String(), PasteTarget::Lines));
    if (text.isEmpty())
        return;
    insertTyped();
    QTextCursor cursor = textCursor();
    const int room = kMaxLength - (length() - (cursor.selectionEnd() - cursor.selectionStart()));
    if (room <= 0)
        return;
    if (text.size() > room)
        text.truncate(room);
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool Memo::needsTypedText(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: // decides itself
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Paint: // draws the text laid out so far
    case QEvent::UpdateRequest:
    case QEvent::MetaCall: // the queued insertion itself
    case QEvent::Timer: // the cursor's blinking
        return false;
    default: // a click moves the cursor, a menu pastes, the focus leaves: text first
        return true;
    }
}

bool Memo::event(QEvent *event)
{
    if (!m_typed.isEmpty() && needsTypedText(event))
        insertTyped();
    return QTextEdit::event(event);
}

bool Memo::viewportEvent(QEvent *event)
{
    if (!m_typed.isEmpty() && needsTypedText(event))
        insertTyped();
    return QTextEdit::viewportEvent(event);
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // A full memo takes no more typed characters, but still every key that moves,
    // selects, deletes or replaces a selection.
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r"))
                         && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && !isReadOnly() && !textCursor().hasSelection() && length() >= kMaxLength) {
        event->accept();
        return;
    }
    // Each insertion lays the whole paragraph out again, which takes milliseconds in
    // a long one: printable characters typed at the cursor wait until the event loop
    // has read the keys that came meanwhile, and go in together.
    const bool plain = inserts && typed != QLatin1String("\r") && !isReadOnly() && !overwriteMode()
                       && !textCursor().hasSelection() && length() + typed.size() <= kMaxLength
                       && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
    if (plain) {
        if (m_typed.isEmpty())
            QMetaObject::invokeMethod(this, &Memo::insertTyped, Qt::QueuedConnection);
        m_typed += typed;
        event->accept();
        return;
    }
    insertTyped();
    QTextEdit::keyPressEvent(event);
}

void Memo::insertTyped()
{
    if (m_typed.isEmpty())
        return;
    const QString typed = std::exchange(m_typed, QString());
    QTextCursor cursor = textCursor();
    cursor.insertText(typed);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void Memo::noteChange(int removed, int added)
{
    if (m_compacting || m_settingText)
        return;
    m_churn += qsizetype(removed) + added;
    if (m_churn > std::max<qsizetype>(kChurnFloor, 2 * qsizetype(length())))
        compactSoon();
}

void Memo::compactSoon()
{
    // Both signals come from inside the document's own edit, which goes on using its
    // buffers after them: compact once the edit is over and the event loop runs again.
    if (m_compactPending)
        return;
    m_compactPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_compactPending = false;
        compact();
    }, Qt::QueuedConnection);
}

void Memo::compact()
{
    // Copy the text with its formats, start the document anew, which frees its
    // buffers and history, and put the copy and the selection back. Letters still
    // waiting go in first: they belong to the text copied, and no event of the
    // rebuilding may put them into the document half made.
    m_compacting = true;
    insertTyped();
    QTextCursor cursor = textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    const QTextDocumentFragment content(document());
    const QString lastSet = m_text;
    document()->clear();
    QTextCursor(document()).insertFragment(content);
    document()->clearUndoRedoStacks();
    cursor = QTextCursor(document());
    cursor.setPosition(std::min(anchor, length()));
    cursor.setPosition(std::min(position, length()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    m_text = lastSet;
    m_churn = 0;
    m_compacting = false;
}

} // namespace common
