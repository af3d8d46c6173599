// SPDX-License-Identifier: GPL-3.0-or-later
// The title window's rounded corners as the screen shows them: on an X server
// without a compositor, which cuts the window along its mask, and as an X client
// of weston through XWayland, whose compositor shows an X window's whole rectangle.
// The screen is read pixel by pixel from a screenshot of the X display that shows
// it (SCREEN_DISPLAY, or the client's own).

#include "common/application/titlewindow.h"
#include "tests/support/screengrab.h"
#include "wingmap/wingtitle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {




QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Whether two colours differ by at most `tolerance` in each channel (a compositor's
// shadow darkens the background a little from one pixel to the next).
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TitleCornersTest : public QObject
{
    Q_OBJECT

private slots:
    void cornersShowWhatLiesBehind()
    {
        wingmap::WingTitle box;
        box.applyRoundedOutline();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Until the window is on the screen whole, at its size.
        QImage shot;
        QRect title;
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(100);
            shot = testsupport::rootScreenshot();
            title = testsupport::titleRect(shot);
        } while (title.size() != QSize(900, 396) && clock.elapsed() < 10000);
        if (const QByteArray keep = qgetenv("PICTURES_KEEP"); !keep.isEmpty())
            shot.save(QString::fromLocal8Bit(keep) + "/title-corners.png");
        QCOMPARE(title.size(), QSize(900, 396));
        // Each corner, outside the quarter circle of radius 25, shows what lies just
        // outside the window, not the window's own colour nor an unpainted black.
        struct Corner {
            QPoint at, outward;
        };
        const Corner corners[] = {{title.topLeft() + QPoint(1, 1), QPoint(-3, -3)},
                                  {title.topRight() + QPoint(-1, 1), QPoint(3, -3)},
                                  {title.bottomLeft() + QPoint(1, -1), QPoint(-3, 3)},
                                  {title.bottomRight() + QPoint(-1, -1), QPoint(3, 3)}};
        for (const Corner &c : corners) {
            const QRgb corner = shot.pixel(c.at);
            QVERIFY2(!near(corner, testsupport::kTitleRed, 24),
                     qPrintable(QString("the corner at %1,%2 is %3").arg(c.at.x()).arg(c.at.y()).arg(hex(corner))));
            // A compositor may place the window at the screen's edge (weston 14 puts it
            // at the top left): beside it there is then no screen to compare with.
            if (!shot.rect().contains(c.at + c.outward))
                continue;
            const QRgb behind = shot.pixel(c.at + c.outward);
            QVERIFY2(near(corner, behind, 24),
                     qPrintable(QString("the corner at %1,%2 is %3, the screen beside the window %4")
                                    .arg(c.at.x()).arg(c.at.y()).arg(hex(corner), hex(behind))));
        }
        // And just inside the outline, the window's own colour.
        QCOMPARE(hex(shot.pixel(title.topLeft() + QPoint(10, 30))), hex(testsupport::kTitleRed));
    }
};

QTEST_MAIN(TitleCornersTest)
#include "titlecorners_test.moc"
