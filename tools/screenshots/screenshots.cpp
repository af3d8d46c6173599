// SPDX-License-Identifier: GPL-3.0-or-later
// screenshots: renders each program's windows offscreen into PNG files, for the README.
//
//   QT_QPA_PLATFORM=offscreen screenshots DIR

#include "common/application/titlewindow.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/keys.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

// Set once at the start of main, before the first save.
QString g_dir;

bool save(QWidget *w, const QString &name)
{
    // The image is sized in device pixels and then told its ratio, so the painter still works in
    // logical coordinates: a 1040 × 700 window at ratio 2 gives 2080 × 1400 pixels.
    QImage image(w->size() * w->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(w->devicePixelRatioF());
    // A new QImage holds uninitialised pixels. The transparent fill also shows wherever a window's
    // mask leaves a part undrawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An empty mask means that the window has no mask, so its whole rectangle is drawn then.
    w->render(&painter, QPoint(), w->mask().isEmpty() ? QRegion(w->rect()) : w->mask());
    painter.end();
    const QString path = QDir(g_dir).filePath(name);
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Runs `onTitle` on the title window that is about to open, once it is shown.
void whenTitleWindowShows(std::function<void(common::TitleWindow *)> onTitle)
{
    // The timer fires only inside a running event loop, so this must be called before the window
    // is opened. The callback is captured by value because this function has returned by the time
    // it runs.
    QTimer::singleShot(50, [onTitle] {
        if (common::TitleWindow *box = testsupport::shownTitleWindow())
            onTitle(box);
    });
}

void showAt(QWidget *w, QSize size)
{
    w->show();
    // Clears a maximised or full-screen state first, so that the size set next is the one
    // pictured. The wait then lets the event loop deliver the resize and the repaint.
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QTest::qWait(50);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_dir);
    bool ok = true;

    whenTitleWindowShows([&](common::TitleWindow *box) {
        // The &= operator does not short-circuit, so one failed picture does not stop the later
        // ones from being taken; the failure still reaches the exit code.
        ok &= save(box, "titlewindow-derivview.png");
        // Clicked only after the picture is taken, as the click dismisses what it shows.
        testsupport::titleOkButton(box)->click();
    });
    {
        // The block destroys this window before the next program's is opened.
        const std::unique_ptr<QWidget> window = testsupport::openWindow("derivview", testsupport::TitleWindowAtStart::Leave);
        QWidget &form = *window;
        showAt(&form, QSize(1040, 700));
        ok &= save(&form, "derivview-start.png");
        auto spin1 = testsupport::derivParts(&form).coefficients[1];
        auto spin3 = testsupport::derivParts(&form).coefficients[3];
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(spin3->findChild<QToolButton *>("down"), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(spin1->findChild<QToolButton *>("down"), Qt::LeftButton);
        ok &= save(&form, "derivview-steps.png");
    }

    whenTitleWindowShows([&](common::TitleWindow *box) {
        ok &= save(box, "titlewindow-wingmap.png");
        testsupport::titleOkButton(box)->click();
        // The same box is pictured again after the first OK, and a second button then ends it.
        ok &= save(box, "titlewindow-wingmap-help.png");
        testsupport::titleHelpOkButton(box)->click();
    });
    {
        const std::unique_ptr<QWidget> window = testsupport::openWindow("wingmap", testsupport::TitleWindowAtStart::Leave);
        QWidget &form = *window;
        showAt(&form, QSize(1040, 690));
        ok &= save(&form, "wingmap.png");
        for (int i = 0; i < 4; ++i)
            testsupport::typeKey(&form, Qt::Key_F1);
        for (int i = 0; i < 3; ++i)
            testsupport::typeKey(&form, Qt::Key_F4);
        ok &= save(&form, "wingmap-steps.png");
    }

    {
        // Opened with the default handling of the title window, so no callback is queued for it.
        const std::unique_ptr<QWidget> window = testsupport::openWindow("iterview");
        QWidget &form = *window;
        showAt(&form, QSize(1040, 700));
        auto step = testsupport::iterParts(&form).modeGroup->item(1);
        // Given no position, QTest would click the centre of the widget.
        QTest::mouseClick(step, Qt::LeftButton, {}, QPoint(5, 5));
        auto button1 = testsupport::iterParts(&form).startButton;
        auto button3 = testsupport::iterParts(&form).stepButton;
        QTest::mouseClick(button1, Qt::LeftButton);
        // Start is pressed once before the loop and again after each of its three steps, four
        // times in all; with the six steps below, the step button gets nine clicks.
        for (int k = 0; k < 3; ++k) {
            QTest::mouseClick(button3, Qt::LeftButton);
            QTest::mouseClick(button1, Qt::LeftButton);
        }
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(button3, Qt::LeftButton);
        ok &= save(&form, "iterview.png");
    }
    return ok ? 0 : 1;
}
