// SPDX-License-Identifier: GPL-3.0-or-later
// A window moved between screens of other scales: its charts are drawn as those of
// a window opened on that screen, at each move and back again.

#include "tests/support/openwindow.h"

#include <QChartView>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Puts `window` on `screen`, near its top left corner.
void putOn(QWidget *window, QScreen *screen)
{
    window->winId();
    window->windowHandle()->setScreen(screen);
    window->move(screen->geometry().topLeft() + QPoint(10, 10));
}

// The pictures of the window's charts, at its device pixel ratio.
QList<QImage> chartPictures(QWidget *window)
{
    QList<QImage> pictures;
    for (QChartView *view : window->findChildren<QChartView *>())
        pictures.append(view->grab().toImage().convertToFormat(QImage::Format_RGB32));
    return pictures;
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QVERIFY2(screens.size() == 2 && screens[0]->devicePixelRatio() == 1 && screens[1]->devicePixelRatio() == 2,
                 "run me on two offscreen screens of scales 1 and 2 (tests/offscreen-two-scales.json)");
        // Qt 6.4's offscreen windows take their screen's scale; Qt 6.8's keep a scale of 1
        // on every screen, so there a move changes no window's scale.
        QWidget probe;
        putOn(&probe, screens[1]);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        if (probe.devicePixelRatioF() != screens[1]->devicePixelRatio())
            QSKIP("this Qt's offscreen windows do not take the scale of their screen");
    }

    void chartsMatchTheirScreenAfterAMove_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("derivview") << "derivview";
        QTest::newRow("wingmap") << "wingmap";
        QTest::newRow("iterview") << "iterview";
    }

    void chartsMatchTheirScreenAfterAMove()
    {
        QFETCH(QString, program);
        const QList<QScreen *> screens = QGuiApplication::screens();
        QList<QImage> fresh[2];
        for (int s = 0; s < 2; ++s) {
            std::unique_ptr<QWidget> window = testsupport::openWindow(program);
            putOn(window.get(), screens[s]);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            fresh[s] = chartPictures(window.get());
            QVERIFY(!fresh[s].isEmpty());
        }
        std::unique_ptr<QWidget> window = testsupport::openWindow(program);
        putOn(window.get(), screens[0]);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (int s : {1, 0, 1}) {
            putOn(window.get(), screens[s]);
            QTRY_COMPARE(window->devicePixelRatioF(), screens[s]->devicePixelRatio());
            QVERIFY2(chartPictures(window.get()) == fresh[s], qPrintable(QStringLiteral("on %1").arg(screens[s]->name())));
        }
    }
};

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"
