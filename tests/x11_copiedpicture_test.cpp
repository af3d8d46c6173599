// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's picture copied with Ctrl+C under a real X server, asked for by another
// program again and again, as PNG and in formats converted from the image: every
// request is answered, and the PNG is the chart's picture. (What the answers cost
// the window is measured by tools/perf/copiedpicture.sh.)

#include "derivview/derivwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/windowfocus.h"
#include "tests/support/xinput.h"
#include "tests/support/programchart.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testsupport::focused;
using testsupport::shownAndActive;
using testsupport::XInput;

class X11CopiedPictureTest : public QObject
{
    Q_OBJECT

private:
    XInput m_x;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run me under X (tools/x11/run-under-xvfb.sh)");
        QVERIFY2(m_x.isOpen(), "no XTEST on the display");
    }

    void theCopiedPictureIsServedAgainAndAgain_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("requests");
        QTest::newRow("image/png") << "image/png" << 100;
        QTest::newRow("image/xpm") << "image/xpm" << 200;
        QTest::newRow("image/bmp") << "image/bmp" << 200;
    }

    void theCopiedPictureIsServedAgainAndAgain()
    {
        QFETCH(QString, target);
        QFETCH(int, requests);
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = testsupport::programChart(&form);
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        QApplication::clipboard()->clear();
        m_x.tap("c", "Control_L");
        QTRY_COMPARE(QApplication::clipboard()->image().size(), chart->size() * chart->devicePixelRatio());
        QTemporaryDir dir;
        const QString answer = dir.filePath("answer");
        QProcess requestor;
        requestor.start(QStringLiteral(MATHVIEWS_SOURCE_DIR "/tools/x11/clipboard-requestor.py"),
                        {target, QString::number(requests), answer});
        // The requests are answered by this event loop, which the wait keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(requestor.state() == QProcess::NotRunning, 120000);
        const QString report = QString::fromUtf8(requestor.readAllStandardOutput()).trimmed();
        const QString errors = QString::fromUtf8(requestor.readAllStandardError()).trimmed();
        QVERIFY2(requestor.exitCode() == 0, qPrintable(report + errors));
        qInfo("%s %s", qPrintable(report), qPrintable(errors));
        if (target == "image/png") {
            QVERIFY2(report.contains(QString("answered %1 ").arg(requests)), qPrintable(report));
            const QImage served(answer, "PNG");
            QCOMPARE(served.size(), chart->size() * chart->devicePixelRatio());
        }
    }
};

QTEST_MAIN(X11CopiedPictureTest)
#include "x11_copiedpicture_test.moc"
