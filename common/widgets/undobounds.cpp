// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/undobounds.h"

#include <QLineEdit>

#include <QAccessible>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>

namespace common {

namespace {

// Takes the accessibility bridge's place while an edit's history is cleared.
void untold(QAccessibleEvent *)
{
}

} // namespace

qsizetype editedCharacters(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return (before.size() - prefix - suffix) + (after.size() - prefix - suffix);
}

void boundUndoHistory(QLineEdit *edit)
{
    constexpr int kMaxEdits = 20;
    constexpr qsizetype kMaxHeld = 1000;
    struct State
    {
        int edits = 0;
        qsizetype held = 0; // characters the history holds: every text removed or inserted
        QString text;
    };
    auto state = std::make_shared<State>();
    state->text = edit->text();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, state](const QString &text) {
        state->held += editedCharacters(state->text, text);
        state->text = text;
        // Every removed or replaced text stays in the history: start it anew once it
        // holds many characters, and after a few small edits.
        if (++state->edits <= kMaxEdits && state->held < kMaxHeld)
            return;
        state->edits = 0;
        state->held = 0;
        // Setting the same text again clears the history; keep the cursor and selection.
        // Nothing a screen reader sees changes, so it is told nothing: the line edit
        // would tell it of a new text, and of a caret moved to the end and back.
        const int cursor = edit->cursorPosition();
        const int start = edit->selectionStart();
        const int length = edit->selectionLength();
        const QSignalBlocker blocker(edit);
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(untold);
        edit->setText(text);
        if (start >= 0)
            edit->setSelection(start, length);
        else
            edit->setCursorPosition(cursor);
        QAccessible::installUpdateHandler(bridge);
    });
}

void setTextUntold(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    {
        // The bridge is told nothing while the text changes; the edit's signals wait,
        // so that what follows its text (other widgets' texts) is told as always.
        const QSignalBlocker blocker(edit);
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(untold);
        edit->setText(text);
        QAccessible::installUpdateHandler(bridge);
    }
    emit edit->textChanged(edit->text());
}

} // namespace common
