// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace common {

// Reads the plain text of the clipboard or of the primary selection without
// waiting on another program. Qt asks the owner of an X selection and waits up
// to five seconds for each answer, with every window of the program frozen
// meanwhile; an owner that stalls or dies mid-transfer froze it for 10 to 15 s
// a paste. Here the request goes out on an X connection of its own and the
// answer comes back through the event loop, so the window goes on answering
// and a paste that has not got its whole text within kTimeoutMs simply does not
// happen. Only text is taken: UTF8_STRING, or STRING (Latin-1) from owners
// without it, in bytes; an answer of any other type or format brings nothing.
// Where the program owns the selection itself, or the platform is not X11,
// the text is read from QClipboard at once.
class ClipboardReader : public QObject
{
    Q_OBJECT

public:
    // How long one transfer may take, all its pieces together.
    static constexpr int kTimeoutMs = 2000;
    // The most bytes one transfer takes; the rest is left unread (a memo holds
    // 32,767 characters, a line edit fewer).
    static constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;

    // The text, or nothing when the selection is empty, holds no text, its owner
    // does not answer in time, or the request was ended by a newer one.
    using Done = std::function<void(const std::optional<QString> &text)>;

    // The one reader of the program.
    static ClipboardReader &instance();

    // Asks the owner of `mode` for its text and hands it to `done`, always later
    // from the event loop, never from inside this call; `done` is dropped when
    // `receiver` has gone by then. One request waits at a time: a request still
    // waiting is ended, and its `done` gets nothing, so a paste is never answered
    // later by whoever owns the selection by then.
    // `time` is the X server time of the key press or click that asked for the
    // paste (QInputEvent::timestamp() on X11). The request carries it, and an owner
    // that took the selection after that moment refuses it, as the ICCCM has owners
    // do: however late a busy server reads the request, it is never served by a
    // program that copied after the paste was pressed. 0 asks whoever owns the
    // selection when the server reads the request.
    void requestText(QClipboard::Mode mode, QObject *receiver, Done done, unsigned long time = 0);
    // The X server time of the latest input event the program has had, 0
    // before the first: the time of a paste chosen from a menu.
    unsigned long lastInputTime() const { return m_lastInputTime; }
    // Ends the wait of `receiver`'s request, if it is the one waiting; its `done`
    // is dropped.
    void cancel(const QObject *receiver);

    ~ClipboardReader() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Request
    {
        QPointer<QObject> receiver;
        Done done;
    };
    struct X11;

    ClipboardReader();
    void answerLater(Request request, const std::optional<QString> &text);
    void readLater();
    void endTransfer();
    void finish(const std::optional<QString> &text);
    void readX11Events();

    std::optional<Request> m_waiting;
    std::unique_ptr<X11> m_x11; // the connection of its own, when the platform is X11
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_timer = nullptr;
    unsigned long m_lastInputTime = 0;
};

} // namespace common
