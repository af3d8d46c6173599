// SPDX-License-Identifier: GPL-3.0-or-later
// Another program that owns an X selection and answers for it in one of the ways
// other programs do, well or badly; the tests start it through ForeignOwner.
//   selection-owner clipboard|primary MODE [TEXT|@FILE] [MS]
// MODE:
//   text     offers UTF8_STRING and STRING; texts over 64 kB go by INCR
//   string   offers STRING only: the Latin-1 bytes of the text, as old X programs do
//   stall    takes every request and never answers
//   die      exits as the first request comes
//   trickle  answers by INCR, one byte of the text every 500 ms
//   slow     answers as `text` does, MS ms after each request
//   integer  answers every request with four INTEGERs, format 32
//   atom     answers every request with four ATOMs, format 32
// The text is TEXT, or the bytes of FILE after an @. Prints "ready" once it owns
// the selection, and runs until it is killed. It takes the selection at a time the
// server gave it and, as the ICCCM has owners do, refuses every request made
// before that time.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/select.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kChunk = 64 * 1024;

Display *display = nullptr;
Window window = 0;
Atom selection = 0, targets = 0, utf8 = 0, incr = 0;
Time acquired = CurrentTime; // when the selection was taken
std::string mode;
std::string bytes; // what is sent: UTF-8, or Latin-1 in `string` mode
int delayMs = 0;

// A transfer under way: a reply still to be sent, or an INCR one sending its pieces.
struct Transfer
{
    XSelectionRequestEvent request;
    Clock::time_point due; // when the next step is due
    bool incremental = false;
    bool waitingForDelete = false;
    std::size_t sent = 0;
};
std::vector<Transfer> transfers;

// Requestors may go away mid-transfer: their windows' errors are no failure here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

void notify(const XSelectionRequestEvent &r, Atom property)
{
    XEvent event{};
    event.xselection.type = SelectionNotify;
    event.xselection.requestor = r.requestor;
    event.xselection.selection = r.selection;
    event.xselection.target = r.target;
    event.xselection.property = property;
    event.xselection.time = r.time;
    XSendEvent(display, r.requestor, False, 0, &event);
    XFlush(display);
}

Atom textType(Atom target)
{
    if (mode == "string")
        return target == XA_STRING ? XA_STRING : 0;
    return target == utf8 || target == XA_STRING ? target : 0;
}

// Answers a request now; returns whether the transfer goes on by INCR.
bool answer(Transfer &t)
{
    const XSelectionRequestEvent &r = t.request;
    const Atom property = r.property ? r.property : r.target;
    if (mode == "integer" || mode == "atom") {
        const long values[4] = {1, 2, 3, 4};
        XChangeProperty(display, r.requestor, property, mode == "integer" ? XA_INTEGER : XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(values), 4);
        notify(r, property);
        return false;
    }
    if (r.target == targets) {
        std::vector<Atom> offered{targets};
        if (mode != "string")
            offered.push_back(utf8);
        offered.push_back(XA_STRING);
        XChangeProperty(display, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(offered.data()), int(offered.size()));
        notify(r, property);
        return false;
    }
    const Atom type = textType(r.target);
    if (!type) {
        notify(r, 0);
        return false;
    }
    if (mode == "trickle" || bytes.size() > kChunk) {
        const long size = long(bytes.size());
        XSelectInput(display, r.requestor, PropertyChangeMask);
        XChangeProperty(display, r.requestor, property, incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&size), 1);
        notify(r, property);
        t.request.property = property;
        t.incremental = true;
        t.waitingForDelete = true;
        return true;
    }
    XChangeProperty(display, r.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()));
    notify(r, property);
    return false;
}

// Sends the next piece of an INCR transfer; returns whether more is to come.
bool sendPiece(Transfer &t)
{
    const std::size_t size = mode == "trickle" ? 1 : kChunk;
    const std::size_t n = std::min(size, bytes.size() - t.sent);
    XChangeProperty(display, t.request.requestor, t.request.property, textType(t.request.target), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(bytes.data() + t.sent), int(n));
    XFlush(display);
    t.sent += n;
    t.waitingForDelete = true;
    return n > 0;
}

// Whether a request was made before the selection was taken, on the server's 32-bit
// clock, which wraps.
bool older(const XSelectionRequestEvent &r)
{
    return r.time != CurrentTime && std::int32_t(std::uint32_t(r.time - acquired)) < 0;
}

void handle(const XEvent &event)
{
    if (event.type == SelectionRequest) {
        if (mode == "die")
            std::_Exit(0);
        if (mode == "stall")
            return;
        if (older(event.xselectionrequest)) {
            notify(event.xselectionrequest, 0);
            return;
        }
        Transfer t{event.xselectionrequest, Clock::now() + std::chrono::milliseconds(delayMs)};
        if (delayMs == 0) {
            if (answer(t))
                transfers.push_back(t);
        } else {
            transfers.push_back(t);
        }
    } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
        for (std::size_t i = 0; i < transfers.size(); ++i) {
            Transfer &t = transfers[i];
            if (!t.incremental || !t.waitingForDelete || t.request.requestor != event.xproperty.window ||
                t.request.property != event.xproperty.atom)
                continue;
            t.waitingForDelete = false;
            t.due = Clock::now() + std::chrono::milliseconds(mode == "trickle" ? 500 : 0);
        }
    }
}

// Takes the steps that are due; returns the ms until the next one, or -1.
int stepsDue()
{
    const Clock::time_point now = Clock::now();
    long next = -1;
    for (std::size_t i = 0; i < transfers.size();) {
        Transfer &t = transfers[i];
        bool keep = true;
        if (!t.waitingForDelete && t.due <= now) {
            if (!t.incremental) {
                keep = answer(t);
            } else {
                // The empty piece after the last one ends the transfer.
                const bool last = t.sent == bytes.size();
                sendPiece(t);
                keep = !last;
            }
        }
        if (keep && !t.waitingForDelete) {
            const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(t.due - now).count());
            next = next < 0 ? std::max(0L, ms) : std::min(next, std::max(0L, ms));
        }
        if (keep)
            ++i;
        else
            transfers.erase(transfers.begin() + long(i));
    }
    return int(next);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: selection-owner clipboard|primary MODE [TEXT|@FILE] [MS]\n");
        return 2;
    }
    mode = argv[2];
    const std::string text = argc > 3 ? argv[3] : "";
    if (!text.empty() && text[0] == '@') {
        std::ifstream file(text.substr(1), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "selection-owner: cannot read %s\n", text.c_str() + 1);
            return 2;
        }
    } else {
        bytes = text;
    }
    delayMs = mode == "slow" && argc > 4 ? std::atoi(argv[4]) : 0;
    if (mode == "string") { // the UTF-8 argument as Latin-1; characters beyond it are left out
        std::string latin1;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x80) {
                latin1 += char(c);
            } else if ((c & 0xE0) == 0xC0 && i + 1 < bytes.size()) {
                const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(bytes[++i]) & 0x3Fu);
                if (code < 0x100)
                    latin1 += char(code);
            }
        }
        bytes = latin1;
    }

    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "selection-owner: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    selection = std::strcmp(argv[1], "primary") == 0 ? XA_PRIMARY : XInternAtom(display, "CLIPBOARD", False);
    targets = XInternAtom(display, "TARGETS", False);
    utf8 = XInternAtom(display, "UTF8_STRING", False);
    incr = XInternAtom(display, "INCR", False);
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // The server's time now: that of the PropertyNotify an empty append brings.
    XSelectInput(display, window, PropertyChangeMask);
    XChangeProperty(display, window, targets, XA_ATOM, 32, PropModeAppend, nullptr, 0);
    XEvent stamp;
    XWindowEvent(display, window, PropertyChangeMask, &stamp);
    acquired = stamp.xproperty.time;
    XSetSelectionOwner(display, selection, window, acquired);
    XSync(display, False);
    if (XGetSelectionOwner(display, selection) != window) {
        std::fprintf(stderr, "selection-owner: the selection was not taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        const int waitMs = stepsDue();
        XFlush(display);
        if (XPending(display) > 0)
            continue;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval timeout{waitMs / 1000, (waitMs % 1000) * 1000};
        select(fd + 1, &read, nullptr, nullptr, waitMs < 0 ? nullptr : &timeout);
    }
}
