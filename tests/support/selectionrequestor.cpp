// SPDX-License-Identifier: GPL-3.0-or-later
// Another program that asks the owner of the X clipboard for one target again and
// again and reads each answer whole, however large: in one property, read piece by
// piece, or by INCR, as the ICCCM lets an owner send it. It stands for the programs
// that, unlike Tk, take a property of any size.
//   selection-requestor TARGET COUNT [FILE]
// Prints "TARGET answered A refused R total_ms T slowest_ms S bytes B", as
// tools/x11/clipboard-requestor.py does; with FILE the last answer's bytes are
// written there. An answer that does not come within 10 s counts as refused.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

Display *display = nullptr;
Window window = 0;
Atom property = 0, incr = 0;

// The next event of `type` for our window, or nothing by `deadline`.
std::optional<XEvent> next(int type, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != type)
                continue;
            if (type == PropertyNotify &&
                (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue))
                continue;
            return event;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval timeout{long(left / 1000000), long(left % 1000000)};
        select(fd + 1, &read, nullptr, nullptr, &timeout);
    }
}

// Reads the whole property, in pieces of up to 1 MiB, and deletes it. Returns its
// type, 0 when there is none.
Atom readProperty(std::string &bytes)
{
    Atom type = 0;
    long offset = 0;
    for (;;) {
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *value = nullptr;
        if (XGetWindowProperty(display, window, property, offset, 256 * 1024, False, AnyPropertyType, &type,
                               &format, &items, &after, &value) != Success)
            return 0;
        const std::size_t size = format == 32 ? items * sizeof(long) : items * std::size_t(format / 8);
        if (value) {
            if (type != incr)
                bytes.append(reinterpret_cast<const char *>(value), size);
            XFree(value);
        }
        if (after == 0)
            break;
        offset += long(format == 32 ? items : size / 4);
    }
    XDeleteProperty(display, window, property);
    XFlush(display);
    return type;
}

// One request; the whole answer, or nothing when it was refused or did not come.
std::optional<std::string> request(Atom selection, Atom target)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    XConvertSelection(display, selection, target, property, window, CurrentTime);
    XFlush(display);
    const std::optional<XEvent> notified = next(SelectionNotify, deadline);
    if (!notified || notified->xselection.property == 0)
        return std::nullopt;
    std::string bytes;
    if (readProperty(bytes) != incr)
        return bytes;
    // By INCR: each piece comes as the last one is deleted; an empty one ends it.
    for (;;) {
        if (!next(PropertyNotify, deadline))
            return std::nullopt;
        const std::size_t before = bytes.size();
        readProperty(bytes);
        if (bytes.size() == before)
            return bytes;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: selection-requestor TARGET COUNT [FILE]\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "selection-requestor: cannot open the display\n");
        return 1;
    }
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    property = XInternAtom(display, "MATHVIEWS_REQUESTED", False);
    incr = XInternAtom(display, "INCR", False);
    const Atom selection = XInternAtom(display, "CLIPBOARD", False);
    const Atom target = XInternAtom(display, argv[1], False);

    int answered = 0, refused = 0;
    double slowestMs = 0;
    std::string last;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const Clock::time_point before = Clock::now();
        if (const std::optional<std::string> bytes = request(selection, target)) {
            ++answered;
            last = *bytes;
        } else if (++refused == 1) {
            std::fprintf(stderr, "refused: no answer to %s\n", argv[1]);
        }
        slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    }
    const double totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (argc > 3)
        std::ofstream(argv[3], std::ios::binary).write(last.data(), std::streamsize(last.size()));
    std::printf("%s answered %d refused %d total_ms %.0f slowest_ms %.1f bytes %zu\n", argv[1], answered, refused,
                totalMs, slowestMs, last.size());
    return 0;
}
