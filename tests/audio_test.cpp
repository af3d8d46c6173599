// SPDX-License-Identifier: GPL-3.0-or-later
// The audio trace as a student hears it: derivview's curve played by Space on its
// focused chart, pressed with real X input, into a sound server of the test's own
// with two null sinks, each recorded. The first case writes the samples the window
// meant to play and what the default sink recorded to $AUDIO_TRACE_DIR (expected.raw,
// capture.raw), for the calling script to compare; the others change the speakers
// and restart the server under the program.

#include "common/charts/chartcursor.h"
#include "tests/support/chartparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/soundoutput.h"
#include "tests/support/soundserver.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/xinput.h"

#include "derivview/derivwindow.h"
#include "tests/support/programchart.h"

#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The teacher's speakers and the projector's, the first the default at each start.
const QString kSpeakers = QStringLiteral("speakers");
const QString kProjector = QStringLiteral("projector");

} // namespace

class AudioTest : public QObject
{
    Q_OBJECT

    testsupport::SoundServer m_server{{kSpeakers, kProjector}};
    std::unique_ptr<derivview::DerivWindow> m_form;
    QChartView *m_chart = nullptr;

    // Whether Qt's sound devices in this process are connected to the server (they
    // try again a few seconds after they lost it).
    bool qtConnected() const
    {
        // The sound module's own short question for the default output is "mathviews".
        const QStringList ours = m_server.clientsOf(QCoreApplication::applicationPid());
        return std::any_of(ours.begin(), ours.end(), [](const QString &name) { return name != "mathviews"; });
    }

    // Plays the whole trace with one Space; what each sink heard of it, in seconds.
    void playWhole(double *speakers, double *projector)
    {
        testsupport::Recording onSpeakers(m_server, kSpeakers), onProjector(m_server, kProjector);
        QTRY_VERIFY_WITH_TIMEOUT(onSpeakers.isRecording() && onProjector.isRecording(), 5000);
        testsupport::XInput x;
        x.tap("space");
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::traceSounding(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!testsupport::traceSounding(), 6000);
        // The recordings go on until the last samples have passed the server.
        const double ended = onSpeakers.seconds(), endedThere = onProjector.seconds();
        QTRY_VERIFY_WITH_TIMEOUT(onSpeakers.seconds() > ended + 0.3 && onProjector.seconds() > endedThere + 0.3, 3000);
        *speakers = onSpeakers.soundSeconds();
        *projector = onProjector.soundSeconds();
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(m_server.start(&why), qPrintable(why));
        testsupport::closeTitleWindowSoon();
        m_form = std::make_unique<derivview::DerivWindow>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_chart = testsupport::programChart(m_form.get());
        m_chart->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_chart->hasFocus());
        QVERIFY(testsupport::XInput().isOpen());
    }

    void spacePlaysTheCurveAndStopsIt()
    {
        const QString dir = qEnvironmentVariable("AUDIO_TRACE_DIR");
        QVERIFY2(!dir.isEmpty(), "run by tests/audio_trace.sh");
        const common::ToneTrace trace = testsupport::chartCursor(m_chart)->trace();
        QFile expected(dir + "/expected.raw");
        QVERIFY(expected.open(QIODevice::WriteOnly));
        expected.write(reinterpret_cast<const char *>(trace.samples.data()),
                       qint64(trace.samples.size() * sizeof(std::int16_t)));
        expected.close();

        testsupport::Recording recording(m_server, kSpeakers);
        QTRY_VERIFY_WITH_TIMEOUT(recording.isRecording(), 5000);
        QTest::qWait(300); // silence before the sound, for the comparison to find its start
        testsupport::XInput x;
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
        testsupport::EventCounter keys;
        keys.watch(m_chart);
        x.hold("space", 1000);
        QVERIFY(testsupport::traceSounding());
        x.tap("space");
        // The press has been handled once its release is in.
        QTRY_COMPARE(keys.count(m_chart, QEvent::KeyRelease), 2);
        QVERIFY(!testsupport::traceSounding());
        QTest::qWait(700);

        QFile capture(dir + "/capture.raw");
        QVERIFY(capture.open(QIODevice::WriteOnly));
        capture.write(recording.samples());
    }

    // After a change of speakers, or a sound server that went away and came back,
    // the next Space plays the whole trace on the default output of that moment.
    void theNextTracePlaysOnTheDefaultOutput_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("heardOn"); // the sink the next trace plays on
        QTest::newRow("projector made the default") << "default" << kProjector;
        QTest::newRow("server restarted one second into a trace") << "restart during" << kSpeakers;
        QTest::newRow("server restarted between traces") << "restart after" << kSpeakers;
    }

    void theNextTracePlaysOnTheDefaultOutput()
    {
        QFETCH(QString, change);
        QFETCH(QString, heardOn);
        QVERIFY(m_server.setDefaultSink(kSpeakers));
        QString why;
        if (change == "restart during") {
            testsupport::Recording onSpeakers(m_server, kSpeakers);
            QTRY_VERIFY_WITH_TIMEOUT(onSpeakers.isRecording(), 5000);
            testsupport::XInput().tap("space");
            QTRY_VERIFY_WITH_TIMEOUT(onSpeakers.soundSeconds() >= 1.0, 3000);
            m_server.stop();
            // The sound has ended with its server: the program no longer plays.
            QTRY_VERIFY_WITH_TIMEOUT(!testsupport::traceSounding(), 3000);
            QVERIFY2(m_server.start(&why), qPrintable(why));
        } else {
            double speakers = 0, projector = 0;
            playWhole(&speakers, &projector);
            QVERIFY2(speakers > 2.4 && projector == 0,
                     qPrintable(QStringLiteral("first trace: %1 s on the speakers, %2 s on the projector")
                                    .arg(speakers).arg(projector)));
            if (change == "default") {
                QVERIFY(m_server.setDefaultSink(kProjector));
            } else {
                m_server.stop();
                QVERIFY2(m_server.start(&why), qPrintable(why));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(qtConnected(), 10000);

        double speakers = 0, projector = 0;
        playWhole(&speakers, &projector);
        const double heard = heardOn == kSpeakers ? speakers : projector;
        const double elsewhere = heardOn == kSpeakers ? projector : speakers;
        QVERIFY2(heard > 2.4 && elsewhere == 0,
                 qPrintable(QStringLiteral("the next trace: %1 s on the speakers, %2 s on the projector")
                                .arg(speakers).arg(projector)));
    }

    void cleanupTestCase()
    {
        m_form.reset();
    }
};

QTEST_MAIN(AudioTest)
#include "audio_test.moc"
