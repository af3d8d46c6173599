// SPDX-License-Identifier: GPL-3.0-or-later
// firstpicture: starts a program on the current X display and prints, in
// milliseconds from just before its start, when its first window was mapped and
// when the last drawing of its first picture reached the screen, then its resident
// memory in kB:
//   firstpicture QUIET_MS PROGRAM [ARGS...]   →   "MAP_MS PICTURE_MS RSS_KB"
// The picture counts as complete once the screen has had no damage (the X DAMAGE
// extension, on the root window) for QUIET_MS after the map. The program is then
// stopped with SIGTERM. Without a window or a quiet screen within 20 s it fails.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstpicture QUIET_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double quiet = std::strtod(argv[1], nullptr);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpicture: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstpicture: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);
    // Damage from before the start is not the program's.
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("firstpicture: fork");
        return 1;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror("firstpicture: exec");
        _exit(127);
    }

    double mapped = -1, lastDamage = -1;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double t = nowMs() - start;
            if (event.type == MapNotify && mapped < 0) {
                mapped = t;
                lastDamage = t;
            } else if (event.type == damageEvent + XDamageNotify) {
                if (mapped >= 0)
                    lastDamage = t;
                XDamageSubtract(display, damage, None, None);
            }
        }
        const double t = nowMs() - start;
        if (mapped >= 0 && t - lastDamage >= quiet)
            break;
        if (t > 20000 || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "firstpicture: %s\n", mapped < 0 ? "no window was mapped" : "the screen did not settle");
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait{0, 5000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }
    const long rss = residentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", mapped, lastDamage, rss);
    return 0;
}
