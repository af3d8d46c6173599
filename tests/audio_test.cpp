// SPDX-License-Identifier: GPL-3.0-or-later
// The audio trace as a student hears it: derivview's curve played by Space on its
// focused chart, pressed with real X input, into the session's sound server (a null
// sink the calling script records). Writes the samples the window meant to play to
// $AUDIO_TRACE_DIR/expected.raw, for the script to compare with what arrived.

#include "common/qt/chartcursor.h"
#include "tests/support/chartparts.h"
#include "tests/support/soundoutput.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/xinput.h"

#include "derivview/derivwindow.h"

#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

class AudioTest : public QObject
{
    Q_OBJECT

private slots:
    void spacePlaysTheCurveAndStopsIt()
    {
        const QString dir = qEnvironmentVariable("AUDIO_TRACE_DIR");
        QVERIFY2(!dir.isEmpty() && !qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run by tools/audio/null-sink.sh");
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *chart = form.findChild<QChartView *>("Chart1");
        chart->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart->hasFocus());
        auto *cursor = testsupport::chartCursor(chart);

        const common::ToneTrace trace = cursor->trace();
        QFile expected(dir + "/expected.raw");
        QVERIFY(expected.open(QIODevice::WriteOnly));
        expected.write(reinterpret_cast<const char *>(trace.samples.data()),
                       qint64(trace.samples.size() * sizeof(std::int16_t)));
        expected.close();

        testsupport::XInput x;
        QVERIFY(x.isOpen());
        // The whole trace: about three seconds, then it stops by itself.
        QElapsedTimer clock;
        clock.start();
        x.tap("space");
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::traceSounding(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!testsupport::traceSounding(), 6000);
        QVERIFY2(clock.elapsed() > 2500 && clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(700); // a gap the recording sees

        // A Space held for a second is one press, whatever the server repeats meanwhile;
        // another press stops it: about one second of sound.
        x.hold("space", 1000);
        QVERIFY(testsupport::traceSounding());
        x.tap("space");
        QVERIFY(!testsupport::traceSounding());
        QTest::qWait(700);
    }
};

QTEST_MAIN(AudioTest)
#include "audio_test.moc"
