// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard point cursor and the audio trace on every chart of the three windows,
// under X: the keys a student presses on a focused chart, the marker, and what a
// screen reader is told, observed where the screen reader's bridge observes it.

#include "common/accessibility/announcement.h"
#include "common/charts/chartcursor.h"
#include "common/charts/chartpicture.h"
#include "common/sound/traceplayer.h"
#include "common/widgets/spinedit.h"
#include "derivview/plotbuilder.h"
#include "iterview/iterationmodel.h"
#include "tests/support/announcements.h"
#include "tests/support/chartparts.h"
#include "tests/support/derivparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/iterparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"
#include "tests/support/rest.h"
#include "tests/support/soundoutput.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/xinput.h"
#include "wingmap/joukowski.h"


#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QXYSeries>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int kSettleMs = 400; // longer than the pause after which a held key speaks

// What the windows hand to the screen reader's bridge, recorded from the start of the
// test run once the bridge is active.
testsupport::Announcements *g_spoken = nullptr;

// The last text the screen reader was given, or an empty one.
QString lastSpoken()
{
    return g_spoken->last();
}

// A main window of one of the programs, shown, with the chart the row is about.
struct Window
{
    std::unique_ptr<QWidget> form;
    QChartView *chart = nullptr;
};

// `plane` as testsupport::programChart counts them.
Window open(const QString &program, int plane = 0)
{
    Window w;
    w.form = testsupport::openWindow(program);
    w.form->show();
    if (program == "iterview")
        testsupport::iterParts(w.form.get()).startButton->click(); // Start: the lines and the divergent path
    if (!QTest::qWaitForWindowActive(w.form.get()))
        return {};
    w.chart = testsupport::programChart(w.form.get(), plane);
    if (w.chart) {
        w.chart->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    g_spoken->clear(); // what the first picture told is not the cursor's
    return w;
}

// Series `index` of `view`'s chart, in the order the program's model draws them.
QXYSeries *seriesAt(const QChartView *view, int index)
{
    const QList<QAbstractSeries *> all = view->chart()->series();
    return index < all.size() ? qobject_cast<QXYSeries *>(all.at(index)) : nullptr;
}

// Where `view` draws the point `p` of its chart, in its viewport.
QPoint drawnAt(const QChartView *view, QPointF p)
{
    QChart *c = view->chart();
    return view->mapFromScene(c->mapToScene(c->mapToPosition(p, c->series().first())));
}

// The number of the point of `series` that the cursor's marker on `view` stands on (its
// centre within two pixels of where the point is drawn), or -1 when the marker is
// hidden or stands on none of them.
int markedPoint(const QChartView *view, const QXYSeries *series)
{
    const QWidget *marker = testsupport::chartCursorMarker(view);
    if (!marker || !marker->isVisible() || !series)
        return -1;
    int nearest = -1, distance = 3;
    for (int i = 0; i < series->count(); ++i) {
        const int d = (marker->geometry().center() - drawnAt(view, series->at(i))).manhattanLength();
        if (d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

// The point a spoken text names, «Функция: икс = минус 12.0; игрек = 3.4, конец линии»,
// when it names one.
std::optional<QPointF> spokenPoint(const QString &text)
{
    const QString x = QStringLiteral("икс = "), y = QStringLiteral("игрек = ");
    QString numbers = text.mid(text.indexOf(x)).section(QLatin1Char(','), 0, 0);
    numbers.replace(QStringLiteral("минус "), QStringLiteral("-"));
    const QStringList parts = numbers.split(QLatin1String("; "));
    bool xOk = false, yOk = false;
    if (parts.size() != 2 || !parts[0].startsWith(x) || !parts[1].startsWith(y))
        return std::nullopt;
    const QPointF p(parts[0].mid(x.size()).toDouble(&xOk), parts[1].mid(y.size()).toDouble(&yOk));
    return xOk && yOk ? std::optional<QPointF>(p) : std::nullopt;
}

// Whether `text` names `p` to the tenth of derivview's read-outs.
bool speaksOf(const QString &text, QPointF p)
{
    const std::optional<QPointF> said = spokenPoint(text);
    return said && std::abs(said->x() - p.x()) <= 0.05 && std::abs(said->y() - p.y()) <= 0.05;
}

// Keys as a row writes them: L R H E U D for the arrows, Home and End, F for F2.
void press(QWidget *target, const QString &keys)
{
    for (QChar c : keys) {
        switch (c.toLatin1()) {
        case 'L': QTest::keyClick(target, Qt::Key_Left); break;
        case 'R': QTest::keyClick(target, Qt::Key_Right); break;
        case 'H': QTest::keyClick(target, Qt::Key_Home); break;
        case 'E': QTest::keyClick(target, Qt::Key_End); break;
        case 'U': QTest::keyClick(target, Qt::Key_Up); break;
        case 'D': QTest::keyClick(target, Qt::Key_Down); break;
        case 'F': QTest::keyClick(target, Qt::Key_F2); break;
        default: break;
        }
    }
}

} // namespace

class ChartCursorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bridge turns active once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        g_spoken = new testsupport::Announcements;
    }
    void cleanupTestCase() { delete g_spoken; }
    void init() { g_spoken->clear(); }
    void cleanup()
    {
        common::TracePlayer::instance()->stop();
    }

    void keysMoveTheMarkerAndAreSpoken_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("series"); // in the model's order
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<bool>("shown");
        QTest::newRow("derivview: Right on the curve") << "derivview" << 0 << "R" << int(derivview::PlotSeries::Curve) << 1
                                                       << "Функция: икс = минус 35.4; игрек = 8.5" << true;
        QTest::newRow("derivview: End, then the tangent") << "derivview" << 0 << "ED" << int(derivview::PlotSeries::Tangent) << 120
                                                          << "Касательная: икс = 36.0; игрек = 22.6, конец линии" << true;
        QTest::newRow("derivview: the right vertical's foot") << "derivview" << 0 << "DDDE" << int(derivview::PlotSeries::RightVertical) << 1
                                                              << "Правая вертикаль: икс = 30.0; игрек = 19.0, конец линии" << true;
        QTest::newRow("derivview: Left at the start says so") << "derivview" << 0 << "L" << int(derivview::PlotSeries::Curve) << 0
                                                              << "Функция: уже в начале линии" << true;
        QTest::newRow("wingmap Z: a mark with its image") << "wingmap" << 0 << "DH" << int(wingmap::PlaneSeries::Marks) << 0
                                                          << "метка: зет икс = минус 1.00; игрек = 0.10, дубль-вэ икс = минус 1.99; игрек = 0.00, "
                                                             "начало линии" << true;
        QTest::newRow("wingmap W: the profile at 270°") << "wingmap" << 1 << QString(54, 'R') << int(wingmap::PlaneSeries::Curve) << 54
                                                        << "профиль: икс = 0.20; игрек = минус 0.01" << true;
        // F2 keeps its meaning on a focused chart: the centre moves right, the cursor
        // stays on its point number and speaks the moved point.
        QTest::newRow("wingmap Z: F2, then Right") << "wingmap" << 0 << "FR" << int(wingmap::PlaneSeries::Curve) << 1
                                                   << "окружность: икс = 1.22; игрек = 0.20" << true;
        QTest::newRow("iterview: the first step") << "iterview" << 0 << "R" << int(iterview::IterationSeries::Path) << 1
                                                  << "Итерации: икс = минус 5.00; игрек = 10.00" << true;
        QTest::newRow("iterview: the function line") << "iterview" << 0 << "DD" << int(iterview::IterationSeries::Function) << 13
                                                     << "функция игрек = минус 2икс: икс = минус 10.00; игрек = 20.00" << true;
        // Beyond the axes the point is spoken but not marked.
        QTest::newRow("iterview: the function line's end") << "iterview" << 0 << "DDE" << int(iterview::IterationSeries::Function) << 28
                                                           << "функция игрек = минус 2икс: икс = 140.00; игрек = минус 280.00, "
                                                              "вне графика, конец линии" << false;
    }
    void keysMoveTheMarkerAndAreSpoken()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        QFETCH(QString, keys);
        const Window w = open(program, plane);
        QVERIFY(w.chart);
        QVERIFY(w.chart->hasFocus());
        auto *cursor = testsupport::chartCursor(w.chart);
        QVERIFY(cursor);
        press(w.chart, keys);
        QFETCH(int, series);
        QFETCH(int, index);
        QFETCH(QString, spoken);
        // Announcements reach the screen reader once the keys rest.
        QTRY_COMPARE(lastSpoken(), spoken);

        // The marker stands on the point, where the chart draws it.
        const QXYSeries *line = seriesAt(w.chart, series);
        QVERIFY(line && index < line->count());
        QWidget *marker = testsupport::chartCursorMarker(w.chart);
        QFETCH(bool, shown);
        if (!shown) {
            QVERIFY(!marker->isVisible());
            return;
        }
        const QPoint drawn = drawnAt(w.chart, line->at(index));
        QVERIFY(marker->isVisible());
        QVERIFY2((marker->geometry().center() - drawn).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("marker at %1,%2, point at %3,%4")
                                .arg(marker->geometry().center().x())
                                .arg(marker->geometry().center().y())
                                .arg(drawn.x())
                                .arg(drawn.y())));
    }

    // The marker is in the picture on the screen, never in the picture a teacher copies or
    // saves, and it goes when the chart loses the focus.
    void markerShowsOnTheScreenOnly()
    {
        const Window w = open("derivview");
        QVERIFY(w.chart);
        press(w.chart, QString(60, 'R')); // the tangent point, in the middle of the plot
        QWidget *marker = testsupport::chartCursorMarker(w.chart);
        QVERIFY(marker->isVisible());
        const QImage screen = w.chart->grab().toImage();
        const QImage picture = testsupport::chartPicture(w.chart)->image();
        QVERIFY(marker->isVisible()); // shown again after the picture was taken
        const QRect around = marker->geometry();
        int differ = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                differ += screen.pixel(x, y) != picture.convertToFormat(screen.format()).pixel(x, y);
        QVERIFY2(differ > 20, "the marker's outline is not on the screen");
        // Away from the marker the two are the same picture.
        w.chart->clearFocus();
        QVERIFY(!marker->isVisible());
        QCOMPARE(w.chart->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
    }

    // The keys are named where a student looks for help: the chart's tooltip and the
    // window's accessible description.
    void helpNamesTheKeys_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane");
        QTest::newRow("derivview") << "derivview" << 0;
        QTest::newRow("wingmap Z") << "wingmap" << 0;
        QTest::newRow("wingmap W") << "wingmap" << 1;
        QTest::newRow("iterview") << "iterview" << 0;
    }
    void helpNamesTheKeys()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        const Window w = open(program, plane);
        QVERIFY(w.chart);
        for (const QString &text : {w.chart->toolTip(), QAccessible::queryAccessibleInterface(w.form.get())
                                                             ->text(QAccessible::Description)})
            for (const char *key : {"влево и вправо", "Home", "End", "вверх и вниз", "пробел"})
                QVERIFY2(text.contains(QString::fromUtf8(key)), qPrintable(text));
    }

    // The spin fields keep their arrows: Up outside the chart steps the coefficient and
    // leaves the cursor alone.
    void arrowsOutsideTheChartKeepTheirMeaning()
    {
        const Window w = open("derivview");
        QVERIFY(w.chart);
        common::SpinEdit *spin = testsupport::derivParts(w.form.get()).coefficients[1];
        QVERIFY(spin);
        spin->field()->setFocus();
        const int before = spin->value();
        QTest::keyClick(spin->field(), Qt::Key_Up);
        QCOMPARE(spin->value(), before + 100);
        QVERIFY(!testsupport::chartCursorMarker(w.chart)->isVisible());
        // Back on the chart, the cursor goes on from the first point of the curve, which a1
        // has steepened.
        w.chart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.chart, Qt::Key_Right);
        QTRY_COMPARE(lastSpoken(), QStringLiteral("Функция: икс = минус 35.4; игрек = 4.9"));
    }

    // A held arrow key moves the marker at every repeat but speaks only where it stops:
    // no queue of stale speech.
    void heldArrowSpeaksWhereItStops()
    {
        const Window w = open("derivview");
        QVERIFY(w.chart);
        const QXYSeries *curve = seriesAt(w.chart, int(derivview::PlotSeries::Curve));
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(w.chart, &first);
        // A key repeats only after it has been held for a while, and the first press
        // has been spoken by then.
        QTRY_COMPARE(g_spoken->texts().size(), 1);
        for (int i = 0; i < 100; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(w.chart, &repeat);
            QCoreApplication::processEvents();
        }
        QCOMPARE(markedPoint(w.chart, curve), 101);
        QCOMPARE(g_spoken->texts().size(), 1); // the first press only
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(w.chart, &release);
        QTRY_COMPARE(g_spoken->texts().size(), 2);
        QCOMPARE(g_spoken->last(), QStringLiteral("Функция: икс = 24.6; игрек = 36.9"));
        // A repeat whose release is lost still speaks once the key rests.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w.chart, &repeat);
        QTRY_COMPARE(g_spoken->texts().size(), 3);
        QCOMPARE(g_spoken->last(), QStringLiteral("Функция: икс = 24.0; игрек = 35.4"));
    }

    // The same with real X input: the server repeats a held Right for 1.5 s (presses
    // without releases, as the windows ask for); the marker runs on point by point, the
    // speech comes at the first press and where it stops, no queued key runs on after
    // the release, and the next key is answered.
    void heldArrowUnderRealX()
    {
        const Window w = open("derivview");
        QVERIFY(w.chart);
        testsupport::XInput x;
        QVERIFY(x.isOpen());
        const QXYSeries *curve = seriesAt(w.chart, int(derivview::PlotSeries::Curve));
        testsupport::EventCounter keys;
        keys.watch(w.chart);
        x.hold("Right", 1500);
        // The release comes after every repeat: once it is in, so are they.
        QTRY_COMPARE(keys.count(w.chart, QEvent::KeyRelease), 1);
        QVERIFY(markedPoint(w.chart, curve) > 20);
        const int reached = markedPoint(w.chart, curve);
        testsupport::restFor(kSettleMs);
        QVERIFY2(g_spoken->texts().size() >= 1 && g_spoken->texts().size() <= 3, qPrintable(g_spoken->texts().join(" | ")));
        // Said where the marker stopped.
        QVERIFY2(g_spoken->last().startsWith(QStringLiteral("Функция: ")) && speaksOf(g_spoken->last(), curve->at(reached)),
                 qPrintable(QStringLiteral("%1 at point %2").arg(g_spoken->last()).arg(reached)));
        QCOMPARE(markedPoint(w.chart, curve), reached); // no queued keys run on after the release
        x.tap("Home");
        QTRY_COMPARE(markedPoint(w.chart, curve), 0);
        QTRY_COMPARE(lastSpoken(), QStringLiteral("Функция: икс = минус 36.0; игрек = 8.9, начало линии"));
    }

    // A held arrow whose repeats come a second apart, as a busy server sends them: the
    // key is held all the while, so only its first step and where it stops are told.
    void heldArrowWithLateRepeats()
    {
        const Window w = open("derivview");
        QVERIFY(w.chart);
        testsupport::XInput x;
        QVERIFY(x.isOpen());
        const QPoint usual = x.autoRepeat();
        QVERIFY(x.setAutoRepeat(200, 1000));
        const QXYSeries *curve = seriesAt(w.chart, int(derivview::PlotSeries::Curve));
        testsupport::EventCounter keys;
        keys.watch(w.chart);
        x.hold("Right", 3500); // repeats 0.2, 1.2, 2.2 and 3.2 s after the press
        QTRY_COMPARE(keys.count(w.chart, QEvent::KeyRelease), 1);
        QVERIFY(x.setAutoRepeat(unsigned(usual.x()), unsigned(usual.y())));
        const int reached = markedPoint(w.chart, curve);
        QVERIFY2(reached >= 3, qPrintable(QString("%1 steps in 3.5 s").arg(reached)));
        testsupport::restFor(kSettleMs);
        QVERIFY2(g_spoken->texts().size() == 2,
                 qPrintable(QString("told %1 times for %2 steps: %3")
                                .arg(g_spoken->texts().size()).arg(reached).arg(g_spoken->texts().join(" | "))));
        QVERIFY(speaksOf(g_spoken->last(), curve->at(reached)));
    }

    // Space plays and stops the trace. Presses in a storm leave at most one trace playing,
    // and a missing sound device is told once, not at every press.
    void traceKeyStorm()
    {
        const Window w = open("iterview");
        QVERIFY(w.chart);
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(w.chart, Qt::Key_Space);
            QCoreApplication::processEvents();
        }
        QVERIFY(!testsupport::traceSounding()); // an even number of presses
        // There is no sound server here: said at the first press, then the storm is silent.
        QTRY_COMPARE(g_spoken->texts(), QStringList{QString::fromUtf8(common::NoSoundDeviceText)});
        testsupport::restFor(2 * common::kAnnouncementDelayMs);
        QCOMPARE(g_spoken->texts(), QStringList{QString::fromUtf8(common::NoSoundDeviceText)});
        // And shown, one notice over the chart, on the X screen: its pale background
        // with the dark strokes of its text.
        const QList<QLabel *> notices = w.form->findChildren<QLabel *>("noSoundNotice");
        QCOMPARE(notices.size(), 1);
        QLabel *notice = notices.first();
        const QRect onScreen(notice->mapToGlobal(QPoint()), notice->size());
        const auto shown = [&] {
            const QImage grab = QGuiApplication::primaryScreen()->grabWindow(0, onScreen.x(), onScreen.y(),
                                                                            onScreen.width(), onScreen.height()).toImage();
            if (const QByteArray keep = qgetenv("PICTURES_KEEP"); !keep.isEmpty())
                grab.save(QString::fromLocal8Bit(keep) + "/no-sound-notice.png");
            int pale = 0, dark = 0;
            for (int y = 0; y < grab.height(); ++y)
                for (int x = 0; x < grab.width(); ++x) {
                    const QColor c = grab.pixelColor(x, y);
                    pale += c == QColor(255, 255, 225);
                    dark += c.lightness() < 80;
                }
            const int all = grab.width() * grab.height();
            return all > 0 && pale > all / 2 && dark > all / 50;
        };
        QTRY_VERIFY(shown());
        QTest::keyClick(w.chart, Qt::Key_Space);
        // Leaving the chart stops its sound.
        w.chart->clearFocus();
        QVERIFY(!testsupport::traceSounding());
    }

    // The trace the window plays is its chart's series in the model's order: the path's
    // values step by step.
    void traceIsTheChosenSeries()
    {
        const Window w = open("iterview");
        QVERIFY(w.chart);
        auto *cursor = testsupport::chartCursor(w.chart);
        const common::ToneTrace trace = cursor->trace();
        QCOMPARE(qsizetype(trace.samples.size()), qsizetype(3 * common::ToneSynthesiser::SampleRate));
        QCOMPARE(cursor->range().yMin, -200.0);
        QCOMPARE(cursor->range().xMax, 135.0);
        // The path crosses y = 0 at every step until it leaves the axes.
        QVERIFY(trace.clicks.size() >= 4);
    }
};

int main(int argc, char **argv)
{
    // No sound server: the test hears nothing and starts none.
    qputenv("PULSE_SERVER", "unix:/nonexistent/mathviews-no-sound");
    QApplication app(argc, argv);
    ChartCursorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chartcursor_test.moc"
