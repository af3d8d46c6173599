// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/clipboardreader.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace common {

// The X side: a connection, an unmapped window the owner writes the text onto,
// and the state of the one transfer under way.
struct ClipboardReader::X11
{
    Display *display = nullptr;
    Window window = 0;
    Atom clipboard = 0;
    Atom utf8 = 0;
    Atom incr = 0;
    // The one property on our window that both conversions and incremental pieces are written to;
    // convert() clears it first.
    Atom property = 0;

    // Idle goes to Converting in convert(), then to Incremental if the owner answers with INCR.
    // finish() and newWindow() lead back to Idle, the only stage in which startNext() begins a
    // transfer.
    enum class Stage { Idle, Converting, Incremental };
    Stage stage = Stage::Idle;
    Atom target = 0; // UTF8_STRING first, then STRING (Latin-1) from owners without it
    QByteArray data;

    ~X11()
    {
        if (display)
            XCloseDisplay(display);
    }

    // A fresh window for the next transfer: an owner that answers late must not
    // write into it.
    void newWindow()
    {
        if (window)
            XDestroyWindow(display, window);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        // Incremental pieces are announced by PropertyNotify, which X sends only to clients that
        // selected PropertyChangeMask. SelectionNotify needs no mask.
        XSelectInput(display, window, PropertyChangeMask);
        stage = Stage::Idle;
        data.clear();
    }

    // Asks the owner for the text as `asked`. The answer arrives later as a SelectionNotify event,
    // so the caller must start the timer itself.
    void convert(QClipboard::Mode mode, Atom asked)
    {
        target = asked;
        // Drops what an earlier conversion left, so that a later read can't take it for this
        // answer.
        XDeleteProperty(display, window, property);
        XConvertSelection(display, mode == QClipboard::Selection ? XA_PRIMARY : clipboard, target, property,
                          window, CurrentTime);
        // Xlib buffers requests; without the flush this one could wait unsent while the notifier
        // waits for its answer.
        XFlush(display);
        stage = Stage::Converting;
    }

    // Reads and deletes the property; deleting it asks an incremental owner for more.
    // Returns false when it could not be read.
    bool readProperty(Atom *type, QByteArray *bytes)
    {
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *value = nullptr;
        // XGetWindowProperty counts the length in units of 4 bytes. With 10 bytes left to the
        // bound this asks for 10 / 4 + 1 = 3 units, or 12 bytes, so a long text can reach
        // kMaxBytes and the check in readX11Events() sees it.
        const long room = long((kMaxBytes - data.size()) / 4 + 1);
        if (XGetWindowProperty(display, window, property, 0, room, True, AnyPropertyType, type, &format, &items,
                               &after, &value) != Success)
            return false;
        // Xlib returns items of format 32 as longs, which take 8 bytes each on 64-bit Linux; items
        // of format 8 take one byte.
        const qsizetype size = qsizetype(items) * (format == 32 ? qsizetype(sizeof(long)) : format / 8);
        // A property of type INCR only announces the transfer; its value is no text and must stay
        // out of the data.
        if (value && *type != incr)
            bytes->append(reinterpret_cast<const char *>(value), size);
        if (value)
            XFree(value);
        return true;
    }

    // Decodes by the target last asked for, so it must run before another convert(). Empty text
    // counts as no text.
    std::optional<QString> text() const
    {
        const QString text = target == utf8 ? QString::fromUtf8(data) : QString::fromLatin1(data);
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
};

ClipboardReader &ClipboardReader::instance()
{
    // The application owns the reader. The QPointer turns null when it is deleted, so no dangling
    // pointer is returned.
    static QPointer<ClipboardReader> reader;
    if (!reader) {
        reader = new ClipboardReader;
        reader->setParent(qApp);
    }
    return *reader;
}

// Leaves m_x11 null when the platform isn't X11 or the second connection can't be opened;
// startNext() then reads through QClipboard.
ClipboardReader::ClipboardReader()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ClipboardReader::timedOut);

    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    auto connection = std::make_unique<X11>();
    // A connection of its own keeps these events out of Qt's queue, so readX11Events() can take
    // every event it finds.
    connection->display = XOpenDisplay(DisplayString(x11->display()));
    if (!connection->display)
        return;
    connection->clipboard = XInternAtom(connection->display, "CLIPBOARD", False);
    connection->utf8 = XInternAtom(connection->display, "UTF8_STRING", False);
    connection->incr = XInternAtom(connection->display, "INCR", False);
    connection->property = XInternAtom(connection->display, "MATHVIEWS_PASTE", False);
    connection->newWindow();
    XFlush(connection->display);
    m_x11 = std::move(connection);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_x11->display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClipboardReader::readX11Events);
}

// Defined here, where X11 is a complete type, so that its destructor can close the connection.
ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::requestText(QClipboard::Mode mode, QObject *receiver, Done done)
{
    m_queue.push_back({mode, receiver, std::move(done)});
    // The request being served stays at the front until finish(), so a size of 1 means that none
    // was waiting before. Later requests are started by finish().
    if (m_queue.size() == 1)
        QMetaObject::invokeMethod(this, &ClipboardReader::startNext, Qt::QueuedConnection);
}

void ClipboardReader::startNext()
{
    // A callback that queues a request from finish() can cause two calls to be scheduled; the
    // second must not disturb a transfer under way.
    if (m_queue.empty() || (m_x11 && m_x11->stage != X11::Stage::Idle))
        return;
    const QClipboard::Mode mode = m_queue.front().mode;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
        finish(std::nullopt);
        return;
    }
    // The program's own selection, and every platform but X11, answer at once.
    if (!m_x11 || (mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())) {
        const QString text = clipboard->text(mode);
        finish(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        return;
    }
    m_x11->data.clear();
    m_x11->convert(mode, m_x11->utf8);
    m_timer->start(kTimeoutMs);
}

void ClipboardReader::finish(const std::optional<QString> &text)
{
    m_timer->stop();
    if (m_x11)
        m_x11->stage = X11::Stage::Idle;
    if (m_queue.empty())
        return;
    // Taken off the queue before the callback runs, so that the callback may call requestText()
    // itself.
    Request request = std::move(m_queue.front());
    m_queue.pop_front();
    if (request.receiver && request.done)
        request.done(text);
    if (!m_queue.empty())
        QMetaObject::invokeMethod(this, &ClipboardReader::startNext, Qt::QueuedConnection);
}

void ClipboardReader::timedOut()
{
    // The late answer will name the old window, and readX11Events() ignores events for any window
    // but the current one.
    if (m_x11)
        m_x11->newWindow();
    finish(std::nullopt);
}

void ClipboardReader::readX11Events()
{
    X11 &x = *m_x11;
    // Drains the queue: events Xlib has already read from the socket would not wake the notifier
    // again.
    while (XPending(x.display) > 0) {
        XEvent event;
        XNextEvent(x.display, &event);
        if (event.type == SelectionNotify && event.xselection.requestor == x.window &&
            x.stage == X11::Stage::Converting) {
            if (event.xselection.property == 0) { // None: no text in the format asked for
                if (x.target == x.utf8) {
                    // The request is still at the front of the queue, so its mode serves the
                    // second try, which gets a full timeout of its own.
                    x.convert(m_queue.front().mode, XA_STRING);
                    m_timer->start(kTimeoutMs);
                } else {
                    finish(std::nullopt);
                }
                continue;
            }
            Atom type = 0;
            if (!x.readProperty(&type, &x.data)) {
                finish(std::nullopt);
            } else if (type == x.incr) {
                // A large text comes in pieces, one each time the property is deleted.
                x.stage = X11::Stage::Incremental;
                m_timer->start(kTimeoutMs);
            } else {
                finish(x.text());
            }
        } else if (event.type == PropertyNotify && event.xproperty.window == x.window &&
                   event.xproperty.atom == x.property && event.xproperty.state == PropertyNewValue &&
                   x.stage == X11::Stage::Incremental) {
            Atom type = 0;
            // A zero-length piece leaves the size as it was, which is how the end is recognised
            // below.
            const qsizetype before = x.data.size();
            if (!x.readProperty(&type, &x.data)) {
                // The owner may still be sending; a new window keeps its remaining pieces out of
                // the next transfer.
                x.newWindow();
                finish(std::nullopt);
            } else if (x.data.size() == before || x.data.size() >= kMaxBytes) {
                // The empty piece ends the transfer; past the bound the rest is not read.
                const std::optional<QString> text = x.text();
                // The text is built before this, because newWindow() clears the data.
                if (x.data.size() >= kMaxBytes)
                    x.newWindow();
                finish(text);
            } else {
                // The timeout limits the wait for each piece, not the whole transfer.
                m_timer->start(kTimeoutMs);
            }
        }
    }
}

} // namespace common
