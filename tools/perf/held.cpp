// SPDX-License-Identifier: GPL-3.0-or-later
// held: a spin button held for 10 s in derivview and F2 and F1 pressed 30 times
// a second for 10 s in wingmap, in the real event loop (offscreen). Prints how
// many steps were made and drawn and the CPU share the process took.

#include "common/widgets/spinedit.h"
#include "tests/support/derivparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"
#include "tests/support/wingparts.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// Process CPU time (user + system), in seconds.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `ms` milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void heldSpinButton()
{
    const std::unique_ptr<QWidget> window = testsupport::openWindow("derivview");
    QWidget &form = *window;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "held: the window was not exposed\n");
    auto spin = testsupport::derivParts(&form).coefficients[3];
    QWidget *chart = testsupport::programChart(&form)->viewport();
    testsupport::EventCounter painted;
    painted.watch(chart);
    runFor(200);
    const int start = spin->value();
    painted.clear();
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::mousePress(spin->findChild<QToolButton *>("up"), Qt::LeftButton);
    runFor(10000);
    QTest::mouseRelease(spin->findChild<QToolButton *>("up"), Qt::LeftButton);
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    runFor(200);
    const int steps = spin->value() - start;
    std::printf("derivview, a3 up held 10 s: %d steps (1 + 9600/100 = 97 expected), %d chart repaints, "
                "CPU %.0f %%\n",
                steps, painted.count(chart, QEvent::Paint), 100 * cpu / elapsed);
}

void fKeysAt30PerSecond()
{
    const std::unique_ptr<QWidget> window = testsupport::openWindow("wingmap");
    QWidget &form = *window;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "held: the window was not exposed\n");
    QWidget *argument = testsupport::programChart(&form)->viewport();
    QWidget *function = testsupport::programChart(&form, 1)->viewport();
    testsupport::EventCounter painted;
    painted.watch(argument);
    painted.watch(function);
    const QLineEdit *xc = testsupport::wingParts(&form).parameters[0];
    runFor(200);
    painted.clear();
    // Ten presses of F2, then ten of F1, and again: the circle and its image
    // move to and fro and stay on both plots, as when a teacher shows them.
    int sent = 0, steps = 0;
    QTimer keys;
    keys.setInterval(33);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        const Qt::Key key = (sent / 10) % 2 == 0 ? Qt::Key_F2 : Qt::Key_F1;
        const QString before = xc->text();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        ++sent;
        if (xc->text() != before)
            ++steps;
    });
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    keys.start();
    runFor(10000);
    keys.stop();
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    std::printf("wingmap, F2 and F1 at 30 per second for 10 s: %d keys sent, %d steps made, "
                "%d and %d repaints of the two charts, CPU %.0f %%\n",
                sent, steps, painted.count(argument, QEvent::Paint), painted.count(function, QEvent::Paint),
                100 * cpu / elapsed);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    heldSpinButton();
    fKeysAt30PerSecond();
    return 0;
}
