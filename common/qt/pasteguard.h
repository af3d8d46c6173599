// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QObject>

class QLineEdit;
class QMenu;

namespace common {

class Memo;

// Pastes into a text field without waiting on another program. Ctrl+V and
// Shift+Insert (the clipboard), Ctrl+Shift+Insert and a middle click (the primary
// selection) and the context menu's Paste read the text through ClipboardReader
// and insert it when it comes, while the window goes on answering. A paste that
// brings no text changes nothing: a selection stays, a spin field keeps its value.
// The context menu has Qt's items and texts, but opens without asking the
// clipboard what it holds, which Qt's own menu does, waiting on its owner.
class PasteGuard : public QObject
{
    Q_OBJECT

public:
    // Guards `edit` for as long as it lives.
    static void install(QLineEdit *edit);
    static void install(Memo *memo);

    // The field's context menu; the caller owns it.
    static QMenu *createContextMenu(QLineEdit *edit);
    static QMenu *createContextMenu(Memo *memo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PasteGuard(QLineEdit *edit, Memo *memo);
    void paste(QClipboard::Mode mode);
    bool editable() const;

    QLineEdit *m_edit = nullptr;
    Memo *m_memo = nullptr;
};

} // namespace common
