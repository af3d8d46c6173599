// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QMenu;
class QWidget;

namespace common {

class Memo;

// Pastes into a text field without waiting on another program. Ctrl+V and
// Shift+Insert (the clipboard), Ctrl+Shift+Insert and a middle click (the primary
// selection) and the context menu's Paste read the text through ClipboardReader
// and insert it when it comes, while the window goes on answering. A paste that
// brings no text changes nothing: a selection stays, a spin field keeps its value.
// The context menu has Qt's items and texts, but opens without asking the
// clipboard what it holds, which Qt's own menu does, waiting on its owner.
// While a paste waits, the keys typed into the field wait behind it and go in
// after its text, as they do after Qt's own paste; a newer paste, a click in the
// field or the focus leaving it ends the wait: that paste is dropped, and the
// keys go in at once. The text goes in as the field shows it (pastedText()).
class PasteGuard : public QObject
{
    Q_OBJECT

public:
    // Guards `edit` for as long as it lives.
    static void install(QLineEdit *edit);
    static void install(Memo *memo);
    // Guards every line edit of `window` that has no guard yet, and those it makes
    // later (a file dialog's editor for a new folder's name, say).
    static void installInWindow(QWidget *window);

    // The field's context menu; the caller owns it.
    static QMenu *createContextMenu(QLineEdit *edit);
    static QMenu *createContextMenu(Memo *memo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PasteGuard(QLineEdit *edit, Memo *memo);
    ~PasteGuard() override;
    // `time`: the X server time of the key or click that pastes.
    void paste(QClipboard::Mode mode, unsigned long time);
    void pasted(quint64 serial, const std::optional<QString> &text);
    // Drops the paste that waits; the keys held behind it go in now, or from the
    // event loop when `later` (the field may be on its way out).
    void endWait(bool later);
    void releaseKeys();
    bool editable() const;

    QLineEdit *m_edit = nullptr;
    Memo *m_memo = nullptr;
    bool m_waiting = false;
    quint64 m_serial = 0; // of the paste that waits; an answer to an older one is stale
    bool m_releasing = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_heldKeys;
};

} // namespace common
