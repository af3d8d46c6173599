// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's picture copied with Ctrl+C under a real X server, asked for by another
// program again and again, as PNG and in formats converted from the image: every
// request is answered with the picture the program serves. A Tk program reads an
// answer in one property only up to its own limit and is refused a larger one;
// a program that reads a property of any size gets it whole. (What the answers cost
// the window is measured by tools/perf/copiedpicture.sh.)

#include "derivview/derivwindow.h"
#include "tests/support/programchart.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/windowfocus.h"
#include "tests/support/x11testcase.h"
#include "tests/support/xinput.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using testsupport::focused;
using testsupport::shownAndActive;
using testsupport::XInput;

class X11CopiedPictureTest : public testsupport::X11TestCase
{
    Q_OBJECT

private slots:
    void theCopiedPictureIsServedAgainAndAgain_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("tk"); // the requestor: a Tk program, or one that reads any size
        QTest::newRow("image/png, Tk") << "image/png" << 100 << true;
        QTest::newRow("image/xpm, Tk") << "image/xpm" << 200 << true;
        QTest::newRow("image/bmp, Tk") << "image/bmp" << 200 << true;
        QTest::newRow("image/xpm, any size") << "image/xpm" << 50 << false;
        QTest::newRow("image/bmp, any size") << "image/bmp" << 50 << false;
    }

    void theCopiedPictureIsServedAgainAndAgain()
    {
        QFETCH(QString, target);
        QFETCH(int, requests);
        QFETCH(bool, tk);
        // Tk reads an answer that is not sent in pieces (INCR) with one request of
        // 100,000 32-bit words and refuses a larger one, «selection property too
        // large». The program sends anything the server takes in one request in one
        // piece, as the ICCCM lets it.
        constexpr qsizetype kTkPropertyBytes = 100000 * 4;
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = testsupport::programChart(&form);
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        QApplication::clipboard()->clear();
        m_x.tap("c", "Control_L");
        const QSize picture = chart->size() * chart->devicePixelRatio();
        QTRY_COMPARE(QApplication::clipboard()->image().size(), picture);
        // What the program serves, as it reads its own clipboard.
        const QByteArray served = QApplication::clipboard()->mimeData()->data(target);
        QVERIFY2(!served.isEmpty(), qPrintable("the program offers no " + target));
        QTemporaryDir dir;
        const QString answer = dir.filePath("answer");
        QProcess requestor;
        if (tk)
            requestor.start(QStringLiteral(MATHVIEWS_SOURCE_DIR "/tools/x11/clipboard-requestor.py"),
                            {target, QString::number(requests), answer});
        else
            requestor.start(QStringLiteral(MATHVIEWS_SELECTION_REQUESTOR), {target, QString::number(requests), answer});
        // The requests are answered by this event loop, which the wait keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(requestor.state() == QProcess::NotRunning, 120000);
        const QString report = QString::fromUtf8(requestor.readAllStandardOutput()).trimmed();
        const QString errors = QString::fromUtf8(requestor.readAllStandardError()).trimmed();
        QVERIFY2(requestor.exitCode() == 0, qPrintable(report + errors));
        qInfo("%s (%lld bytes served) %s", qPrintable(report), qint64(served.size()), qPrintable(errors));
        const QRegularExpressionMatch counts = QRegularExpression("answered (\\d+) refused (\\d+)").match(report);
        QVERIFY2(counts.hasMatch(), qPrintable(report));
        const int answered = counts.captured(1).toInt();
        const int refused = counts.captured(2).toInt();
        if (tk && served.size() > kTkPropertyBytes) {
            QVERIFY2(refused == requests && errors.contains("selection property too large"),
                     qPrintable(QString("%1 bytes in one piece, past what Tk reads: %2 %3").arg(served.size()).arg(report, errors)));
            return;
        }
        QVERIFY2(answered == requests, qPrintable(QString("%1 of %2 requests answered: %3 %4")
                                                      .arg(answered).arg(requests).arg(report, errors)));
        QFile file(answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes == served, qPrintable(QString("%1 bytes read, %2 served").arg(bytes.size()).arg(served.size())));
        QCOMPARE(QImage::fromData(bytes, target.mid(6).toLatin1().toUpper().constData()).size(), picture);
    }
};

QTEST_MAIN(X11CopiedPictureTest)
#include "x11_copiedpicture_test.moc"
