// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/pasteguard.h"

#include "common/pastedtext.h"
#include "common/platform/clipboardreader.h"
#include "common/widgets/memo.h"
#include "common/widgets/partsetup.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyleHints>

namespace common {

namespace {

// A menu item's text as Qt writes it: translated in Qt's own context, with the
// shortcut after a tab where the platform shows shortcuts in context menus.
QString itemText(const char *context, const char *text, QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    QString item = QCoreApplication::translate(context, text);
    // The shortcut is left out for items without a standard key, and where either the application
    // attribute or the platform's style hints turn shortcuts off.
    if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty())
            item += QLatin1Char('\t') + shortcut;
    }
    return item;
}

// The selection Ctrl+V, Shift+Insert or Ctrl+Shift+Insert pastes from, as Qt's
// line control chooses it; nothing for any other key.
std::optional<QClipboard::Mode> pasteKey(const QKeyEvent *key)
{
    // The match takes in every key the platform binds to Paste, so the combination that means the
    // selection has to be told apart afterwards.
    if (!key->matches(QKeySequence::Paste))
        return std::nullopt;
    // Without a selection to paste from, Ctrl+Shift+Insert falls through to the ordinary
    // clipboard.
    if (key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QGuiApplication::clipboard()->supportsSelection())
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

// Guards the line edits a window makes after it was first guarded, as each is
// polished before it is first shown.
class WindowFields : public QObject
{
public:
    explicit WindowFields(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        // The filter sits on the application because the edits to come do not exist yet. As a
        // child of the window this object goes with it, and Qt then drops the filter.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An edit in another top-level window, such as a dialog opened from this one, is not
        // matched. Meeting an edit that already has its guard is harmless, since install() returns
        // early for it.
        if (event->type() == QEvent::Polish)
            if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && edit->window() == m_window)
                PasteGuard::install(edit);
        // The event is only watched, so polishing goes on as usual.
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

// Exactly one of the two fields is given, and the other is null; the methods choose their branch
// by that. The field becomes the parent, which ties the guard's lifetime to it, lets install() and
// the menus find the guard as a direct child, and gives releaseKeys() its target.
PasteGuard::PasteGuard(QLineEdit *edit, Memo *memo)
    : QObject(edit ? static_cast<QObject *>(edit) : static_cast<QObject *>(memo))
    , m_edit(edit)
    , m_memo(memo)
{
}

PasteGuard::~PasteGuard() = default;

void PasteGuard::install(QLineEdit *edit)
{
    // The guard is a direct child of its edit, so finding one there means the edit is already
    // guarded.
    if (edit->findChild<PasteGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    edit->installEventFilter(new PasteGuard(edit, nullptr));
}

void PasteGuard::installInWindow(QWidget *window)
{
    // This reaches the edits that exist now, at any depth; WindowFields takes care of those made
    // later.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        install(edit);
    new WindowFields(window);
}

void PasteGuard::install(Memo *memo)
{
    auto *guard = new PasteGuard(nullptr, memo);
    memo->installEventFilter(guard);
    memo->viewport()->installEventFilter(guard); // its clicks and menus come through the viewport
}

bool PasteGuard::editable() const
{
    return m_edit ? !m_edit->isReadOnly() && m_edit->isEnabled() : !m_memo->isReadOnly() && m_memo->isEnabled();
}

// Turns the paste keys, the middle button and the context menu's Paste into requests to
// ClipboardReader, whose answer comes through a callback. Until then m_waiting is set and other
// key presses are held back, so that what is typed after a paste also lands after it.
bool PasteGuard::eventFilter(QObject *, QEvent *event)
{
    // The keys let go after a paste go through as they are.
    if (m_releasing)
        return false;
    // The field is asked only for the events a paste comes with: others reach the
    // filter while the field is being destroyed too, when it is no field any more.
    const QEvent::Type type = event->type();
    if (m_waiting) {
        // The keys follow from the event loop, once the focus change or hiding has been dealt
        // with.
        if (type == QEvent::FocusOut || type == QEvent::Hide) {
            endWait(true);
        } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // The held keys go in before the click is handled, thus at the cursor's old place and
            // not where the click puts it.
            endWait(false);
        } else if (type == QEvent::KeyPress && !pasteKey(static_cast<QKeyEvent *>(event))) {
            // Qt's event lasts only for its delivery, so a copy is kept. A second paste key is not
            // held: it goes on to paste(), which ends this wait.
            m_heldKeys.emplace_back(static_cast<QKeyEvent *>(event)->clone());
            return true;
        }
    }
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu) || !editable())
        return false;
    switch (type) {
    case QEvent::KeyPress:
        if (const auto mode = pasteKey(static_cast<QKeyEvent *>(event))) {
            paste(*mode, static_cast<QKeyEvent *>(event)->timestamp());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        // Where the middle button was let go, as Qt's own fields paste it.
        if (m_memo) {
            // The cursor moves before the request, so the answer is inserted at the place clicked.
            m_memo->setTextCursor(m_memo->cursorForPosition(mouse->position().toPoint()));
        } else {
            m_edit->deselect();
            m_edit->setCursorPosition(m_edit->cursorPositionAt(mouse->position().toPoint()));
        }
        paste(QClipboard::Selection, mouse->timestamp());
        return true;
    }
    case QEvent::ContextMenu: {
        auto *request = static_cast<QContextMenuEvent *>(event);
        QMenu *menu = m_edit ? createContextMenu(m_edit) : createContextMenu(m_memo);
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }
    default:
        return false;
    }
}

void PasteGuard::paste(QClipboard::Mode mode, unsigned long time)
{
    // A new paste replaces the one still waiting: with Ctrl+V, x, Ctrl+V typed before any answer,
    // the first text is dropped, x goes in, and then the second text is awaited.
    if (m_waiting)
        endWait(false);
    // Set before the request, so that an answer arriving within the call would still be accepted
    // by pasted().
    m_waiting = true;
    // The serial ties an answer to its request. If this paste takes 5, endWait() moves on to 6 and
    // the next paste takes 7, so a late answer to 5 matches nothing.
    const quint64 serial = ++m_serial;
    ClipboardReader::instance().requestText(mode, this, [this, serial](const std::optional<QString> &text) {
        pasted(serial, text);
    }, time);
}

void PasteGuard::pasted(quint64 serial, const std::optional<QString> &text)
{
    if (!m_waiting || serial != m_serial)
        return;
    // Cleared before the keys are released, as releaseKeys() does nothing during a wait.
    m_waiting = false;
    if (text) {
        // Checked again, because the field may have become read-only since the paste was asked
        // for.
        if (m_edit && !m_edit->isReadOnly()) {
            // The text is prepared here for a single line; the memo prepares its own and cuts it
            // to its limit.
            const QString line = QString::fromStdU16String(pastedText(text->toStdU16String(), PasteTarget::OneLine));
            if (!line.isEmpty())
                m_edit->insert(line);
        } else if (m_memo && !m_memo->isReadOnly()) {
            m_memo->insertPastedText(*text);
        }
    }
    // Held keys go in after the text, and also when no text came, or they would be lost.
    releaseKeys();
}

// Gives up the current request without inserting anything, and lets the held keys go, either at
// once or, with `later`, when the event loop next runs.
void PasteGuard::endWait(bool later)
{
    ClipboardReader::instance().cancel(this);
    m_waiting = false;
    ++m_serial;
    if (later)
        QMetaObject::invokeMethod(this, &PasteGuard::releaseKeys, Qt::QueuedConnection);
    else
        releaseKeys();
}

void PasteGuard::releaseKeys()
{
    // A queued release may find that a new paste has begun; the keys then stay held until that one
    // ends.
    if (m_heldKeys.empty() || m_waiting)
        return;
    // The list is emptied first, so a nested call made while the keys are delivered does not send
    // them twice.
    const auto keys = std::exchange(m_heldKeys, {});
    // A key may lead to the field being destroyed, and the guard with it; after that no member may
    // be touched. The keys are in a local list and outlive the guard.
    QPointer<PasteGuard> self = this;
    QObject *field = parent();
    // Makes eventFilter() let these keys through to the field.
    m_releasing = true;
    for (const auto &key : keys) {
        QCoreApplication::sendEvent(field, key.get());
        if (!self)
            return;
    }
    m_releasing = false;
}

QMenu *PasteGuard::createContextMenu(QLineEdit *edit)
{
    // Qt's items for a line edit, in its order.
    auto *menu = new QMenu(edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !edit->isReadOnly();
    const char *context = "QLineEdit";
    if (editable) {
        menu->addAction(itemText(context, "&Undo", QKeySequence::Undo), edit, &QLineEdit::undo)
            ->setEnabled(edit->isUndoAvailable());
        menu->addAction(itemText(context, "&Redo", QKeySequence::Redo), edit, &QLineEdit::redo)
            ->setEnabled(edit->isRedoAvailable());
        menu->addSeparator();
        // Cut and Copy are offered only in the normal echo mode, so hidden text such as a password
        // cannot be copied out.
        menu->addAction(itemText(context, "Cu&t", QKeySequence::Cut), edit, &QLineEdit::cut)
            ->setEnabled(edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal);
    }
    menu->addAction(itemText(context, "&Copy", QKeySequence::Copy), edit, &QLineEdit::copy)
        ->setEnabled(edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal);
    if (editable) {
        // Paste goes through the guard and not through QLineEdit::paste(), so it waits and holds
        // keys as Ctrl+V does. An edit without a guard shows the item disabled.
        auto *guard = edit->findChild<PasteGuard *>(QString(), Qt::FindDirectChildrenOnly);
        ClipboardReader::instance(); // it takes the time of the click that chooses Paste
        QAction *paste = menu->addAction(itemText(context, "&Paste", QKeySequence::Paste));
        QObject::connect(paste, &QAction::triggered, edit, [guard] {
            if (guard)
                guard->paste(QClipboard::Clipboard, ClipboardReader::instance().lastInputTime());
        });
        paste->setEnabled(guard != nullptr);
        menu->addAction(itemText(context, "Delete"), edit, [edit] { edit->del(); })
            ->setEnabled(!edit->text().isEmpty() && edit->hasSelectedText());
    }
    menu->addSeparator();
    // Disabled when there is nothing to select or all of it is selected already.
    menu->addAction(itemText(context, "Select All", QKeySequence::SelectAll), edit, &QLineEdit::selectAll)
        ->setEnabled(!edit->text().isEmpty() && edit->selectedText() != edit->text());
    return menu;
}

QMenu *PasteGuard::createContextMenu(Memo *memo)
{
    // Qt's items for an editable text, in its order.
    auto *menu = new QMenu(memo);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !memo->isReadOnly();
    const bool selection = memo->textCursor().hasSelection();
    // Qt keeps the translations of a text edit's menu under this class, not under QTextEdit.
    const char *context = "QWidgetTextControl";
    if (editable) {
        menu->addAction(itemText(context, "&Undo", QKeySequence::Undo), memo, &Memo::undo)
            ->setEnabled(memo->document()->isUndoAvailable());
        menu->addAction(itemText(context, "&Redo", QKeySequence::Redo), memo, &Memo::redo)
            ->setEnabled(memo->document()->isRedoAvailable());
        menu->addSeparator();
        menu->addAction(itemText(context, "Cu&t", QKeySequence::Cut), memo, &Memo::cut)->setEnabled(selection);
    }
    menu->addAction(itemText(context, "&Copy", QKeySequence::Copy), memo, &Memo::copy)->setEnabled(selection);
    if (editable) {
        auto *guard = memo->findChild<PasteGuard *>(QString(), Qt::FindDirectChildrenOnly);
        ClipboardReader::instance(); // it takes the time of the click that chooses Paste
        QAction *paste = menu->addAction(itemText(context, "&Paste", QKeySequence::Paste));
        // The same route as the paste key, so the text passes through insertPastedText() and its
        // length limit.
        QObject::connect(paste, &QAction::triggered, memo, [guard] {
            if (guard)
                guard->paste(QClipboard::Clipboard, ClipboardReader::instance().lastInputTime());
        });
        paste->setEnabled(guard != nullptr);
        // textCursor() returns a copy, but removing through it edits the document itself, so it
        // need not be set back.
        menu->addAction(itemText(context, "Delete"), memo, [memo] { memo->textCursor().removeSelectedText(); })
            ->setEnabled(selection);
    }
    menu->addSeparator();
    menu->addAction(itemText(context, "Select All", QKeySequence::SelectAll), memo, &Memo::selectAll)
        ->setEnabled(!memo->document()->isEmpty());
    return menu;
}

} // namespace common
