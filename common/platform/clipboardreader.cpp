// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/clipboardreader.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>

// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace common {

namespace {

// The length of `bytes` without a UTF-8 sequence cut off at its end.
qsizetype wholeUtf8(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    qsizetype start = size;
    while (start > 0 && size - start < 4 && (uchar(bytes.at(start - 1)) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return size;
    const uchar lead = uchar(bytes.at(start - 1));
    const qsizetype length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return size - (start - 1) < length ? start - 1 : size;
}

} // namespace

// The X side: a connection, an unmapped window the owner writes the text onto,
// and the state of the one transfer under way.
struct ClipboardReader::X11
{
    Display *display = nullptr;
    Window window = 0;
    Atom clipboard = 0;
    Atom utf8 = 0;
    Atom incr = 0;
    Atom property = 0;

    enum class Stage { Idle, Converting, Incremental };
    Stage stage = Stage::Idle;
    Atom selection = 0;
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
        XSelectInput(display, window, PropertyChangeMask);
        XFlush(display);
        stage = Stage::Idle;
        data.clear();
    }

    Time time = CurrentTime; // of the event that asked for the transfer

    void convert(Atom asked)
    {
        target = asked;
        XDeleteProperty(display, window, property);
        XConvertSelection(display, selection, target, property, window, time);
        XFlush(display);
        stage = Stage::Converting;
    }

    // Reads and deletes the property; deleting it asks an incremental owner for more.
    // Only bytes (format 8) are kept. Returns false when it could not be read.
    bool readProperty(Atom *type, int *format, unsigned long *items)
    {
        unsigned long after = 0;
        unsigned char *value = nullptr;
        const long room = long((kMaxBytes - data.size()) / 4 + 1);
        if (XGetWindowProperty(display, window, property, 0, room, True, AnyPropertyType, type, format, items,
                               &after, &value) != Success)
            return false;
        if (value && *format == 8 && *type != incr)
            data.append(reinterpret_cast<const char *>(value), qsizetype(*items));
        if (value)
            XFree(value);
        return true;
    }

    // Whether a piece of the text came as the text asked for: of the type asked, in bytes.
    bool isText(Atom type, int format) const { return type == target && format == 8; }

    std::optional<QString> text()
    {
        if (data.size() >= kMaxBytes) { // cut at the bound, maybe inside a character
            data.truncate(kMaxBytes);
            if (target == utf8)
                data.truncate(wholeUtf8(data));
        }
        const QString text = target == utf8 ? QString::fromUtf8(data) : QString::fromLatin1(data);
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
};

ClipboardReader &ClipboardReader::instance()
{
    static QPointer<ClipboardReader> reader;
    if (!reader) {
        reader = new ClipboardReader;
        reader->setParent(qApp);
    }
    return *reader;
}

ClipboardReader::ClipboardReader()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        endTransfer();
        finish(std::nullopt);
        readLater();
    });

    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return;
    auto connection = std::make_unique<X11>();
    connection->display = XOpenDisplay(DisplayString(x11->display()));
    if (!connection->display)
        return;
    connection->clipboard = XInternAtom(connection->display, "CLIPBOARD", False);
    connection->utf8 = XInternAtom(connection->display, "UTF8_STRING", False);
    connection->incr = XInternAtom(connection->display, "INCR", False);
    connection->property = XInternAtom(connection->display, "MATHVIEWS_PASTE", False);
    connection->newWindow();
    m_x11 = std::move(connection);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_x11->display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClipboardReader::readX11Events);
    qApp->installEventFilter(this);
}

bool ClipboardReader::eventFilter(QObject *, QEvent *event)
{
    if (!event->isInputEvent())
        return false;
    // The newest, as the server's 32-bit clock wraps: keys held behind a paste
    // come again later with their own, older times.
    const unsigned long time = static_cast<QInputEvent *>(event)->timestamp() & 0xFFFFFFFFul;
    if (time && (!m_lastInputTime || std::int32_t(std::uint32_t(time - m_lastInputTime)) > 0))
        m_lastInputTime = time;
    return false;
}

ClipboardReader::~ClipboardReader() = default;

void ClipboardReader::answerLater(Request request, const std::optional<QString> &text)
{
    QMetaObject::invokeMethod(
        this,
        [request = std::move(request), text] {
            if (request.receiver && request.done)
                request.done(text);
        },
        Qt::QueuedConnection);
}

void ClipboardReader::requestText(QClipboard::Mode mode, QObject *receiver, Done done, unsigned long time)
{
    if (m_waiting) {
        endTransfer();
        answerLater(*std::exchange(m_waiting, std::nullopt), std::nullopt);
    }
    Request request{receiver, std::move(done)};
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) {
        answerLater(std::move(request), std::nullopt);
        return;
    }
    // The program's own selection, and every platform but X11, answer at once.
    if (!m_x11 || (mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard())) {
        const QString text = clipboard->text(mode);
        answerLater(std::move(request), text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        return;
    }
    m_waiting = std::move(request);
    m_x11->data.clear();
    m_x11->selection = mode == QClipboard::Selection ? XA_PRIMARY : m_x11->clipboard;
    m_x11->time = Time(time & 0xFFFFFFFFul);
    m_x11->convert(m_x11->utf8);
    m_timer->start(kTimeoutMs);
    readLater();
}

void ClipboardReader::cancel(const QObject *receiver)
{
    if (!m_waiting || m_waiting->receiver != receiver)
        return;
    endTransfer();
    m_waiting.reset();
    readLater();
}

void ClipboardReader::readLater()
{
    // Xlib may read the server's events into its own queue during any call, a flush
    // included; the socket notifier then sees nothing more to read, and the answer
    // would wait there, unread, past the deadline.
    if (m_x11 && XEventsQueued(m_x11->display, QueuedAfterReading) > 0)
        QMetaObject::invokeMethod(this, &ClipboardReader::readX11Events, Qt::QueuedConnection);
}

void ClipboardReader::endTransfer()
{
    m_timer->stop();
    if (m_x11 && m_x11->stage != X11::Stage::Idle)
        m_x11->newWindow();
}

void ClipboardReader::finish(const std::optional<QString> &text)
{
    m_timer->stop();
    if (m_x11)
        m_x11->stage = X11::Stage::Idle;
    if (!m_waiting)
        return;
    const Request request = *std::exchange(m_waiting, std::nullopt);
    if (request.receiver && request.done)
        request.done(text);
}

void ClipboardReader::readX11Events()
{
    X11 &x = *m_x11;
    while (XPending(x.display) > 0) {
        XEvent event;
        XNextEvent(x.display, &event);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        if (event.type == SelectionNotify && event.xselection.requestor == x.window &&
            x.stage == X11::Stage::Converting && event.xselection.selection == x.selection &&
            event.xselection.target == x.target) {
            if (event.xselection.property == 0) { // None: no text in the format asked for
                if (x.target == x.utf8)
                    x.convert(XA_STRING); // within the same deadline
                else
                    finish(std::nullopt);
            } else if (!x.readProperty(&type, &format, &items)) {
                x.newWindow();
                finish(std::nullopt);
            } else if (type == x.incr) {
                // A large text comes in pieces, one each time the property is deleted.
                x.stage = X11::Stage::Incremental;
            } else if (!x.isText(type, format)) {
                x.newWindow();
                finish(std::nullopt);
            } else {
                finish(x.text());
            }
        } else if (event.type == PropertyNotify && event.xproperty.window == x.window &&
                   event.xproperty.atom == x.property && event.xproperty.state == PropertyNewValue &&
                   x.stage == X11::Stage::Incremental) {
            if (!x.readProperty(&type, &format, &items)) {
                x.newWindow();
                finish(std::nullopt);
            } else if (items == 0) { // the empty piece ends the transfer
                finish(x.text());
            } else if (!x.isText(type, format)) {
                x.newWindow();
                finish(std::nullopt);
            } else if (x.data.size() >= kMaxBytes) { // past the bound the rest is not read
                const std::optional<QString> text = x.text();
                x.newWindow();
                finish(text);
            }
        }
    }
}

} // namespace common
