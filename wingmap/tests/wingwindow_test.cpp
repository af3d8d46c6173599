// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"
#include "common/widgets/controls.h"
#include "tests/support/chartparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/wingparts.h"
#include "wingmap/tests/wingtwin.h"
#include "wingmap/wingtitle.h"
#include "wingmap/wingwindow.h"

#include <QChartView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace wingmap;

namespace {

// The main window as a student meets it.
struct Window
{
    Window()
    {
        // Arranged before the form is built, because the start brings up a title window that has
        // to be closed before the main window can be worked.
        testsupport::closeTitleWindowSoon();
        form = std::make_unique<WingWindow>();
        parts = testsupport::wingParts(form.get());
        form->show();
        // Keys go to the widget with the focus, which needs an active window, so both waits come
        // before a test sends input.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The text of the read-out of Xc (0), Yc (1) or R (2).
    QString parameterText(int i) const { return parts.parameters[i]->text(); }
    // The argument plane Z (0) or the function plane W (1).
    QChartView *chart(int plane) const { return plane == 0 ? parts.argumentChart : parts.functionChart; }
    // The index is a PlaneSeries value: 0 the curve, 1 and 2 the axes, 3 the marks. It relies on
    // the chart holding its series in that order.
    QXYSeries *series(int plane, int index) const
    {
        return qobject_cast<QXYSeries *>(chart(plane)->chart()->series().at(index));
    }
    // Sends a press and a release to the given target, else to the widget with the focus, else to
    // the form. Looking up the focus at each call lets a test follow it after a click or a closed
    // title window.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, QWidget *target = nullptr)
    {
        QWidget *to = target ? target : (QApplication::focusWidget() ? QApplication::focusWidget() : form.get());
        QTest::keyClick(to, k, m);
    }

    // Owns the widgets that `parts` points to, so those pointers are good only as long as the form
    // lives.
    std::unique_ptr<WingWindow> form;
    testsupport::WingParts parts;
};

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a slot from the one of the same
// name ending in _data. Tests that work the window build their own, so no parameter carries over
// from one to the next. Where exact points matter, a WingTwin given the same actions supplies the
// expected picture.
class WingmapWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The title window of the start is released once closed, before the main window shows.
    void titleWindowOfTheStartIsReleased()
    {
        Window w;
        // Checked without sending any deferred deletes by hand, so the title window has to be gone
        // by the time the main window is active.
        QVERIFY(testsupport::liveTitleWindows().isEmpty());
    }

    void stateWhenFirstShown()
    {
        Window w;
        QCOMPARE(w.parameterText(0), QString(" 0.10"));
        QCOMPARE(w.parameterText(1), QString(" 0.10"));
        QCOMPARE(w.parameterText(2), QString(" 1.10"));
        for (int chart : {0, 1}) {
            // All 73 points are there because every image is finite at these parameters; the chart
            // leaves out points that are not, so the count can be lower elsewhere.
            QCOMPARE(w.series(chart, 0)->count(), 73);
            QCOMPARE(w.series(chart, 1)->count(), 2);
            QCOMPARE(w.series(chart, 2)->count(), 2);
            QCOMPARE(w.series(chart, 3)->count(), 7);
            QVERIFY(!w.chart(chart)->chart()->legend()->isVisible());
        }
        // The seven marks, to two decimals, in x order.
        const QList<QPointF> z = w.series(0, 3)->points();
        // These are points 36, 34, 32, 30, 3, 1 and 0. Points 1 and 0 both read 1.20, but 0.1 +
        // 1.1 · cos 5° = 1.196 puts point 1 first.
        const QList<QPointF> expectedZ{{-1.00, 0.10}, {-0.98, 0.29}, {-0.93, 0.48}, {-0.85, 0.65},
                                       {1.16, 0.38},  {1.20, 0.20},  {1.20, 0.10}};
        const QList<QPointF> wm = w.series(1, 3)->points();
        const QList<QPointF> expectedW{{-1.99, 0.00}, {-1.92, 0.01}, {-1.78, 0.04}, {-1.59, 0.08},
                                       {1.94, 0.13},  {2.01, 0.06},  {2.03, 0.03}};
        for (int i = 0; i < 7; ++i) {
            QVERIFY(qAbs(z[i].x() - expectedZ[i].x()) < 0.005 && qAbs(z[i].y() - expectedZ[i].y()) < 0.006);
            QVERIFY(qAbs(wm[i].x() - expectedW[i].x()) < 0.005 && qAbs(wm[i].y() - expectedW[i].y()) < 0.005);
        }
        QCOMPARE(w.parts.keyHints[0]->text(), QString(" var Xc:  F1= - 0.02,  F2= +0.02"));
        QCOMPARE(w.parts.keyHints[2]->text(), QString(" var R:  F5= - 0.01,  F6= +0.01"));
        QCOMPARE(w.parts.formula->text(), QString("  W = Z + 1/Z"));
        QCOMPARE(w.parts.parameters[0]->accessibleName(), QString("Xc"));
        QCOMPARE(w.parts.parameters[1]->accessibleName(), QString("Yc"));
        QCOMPARE(w.parts.parameters[2]->accessibleName(), QString("R"));
        QVERIFY(!w.chart(0)->accessibleDescription().isEmpty());
        QCOMPARE(w.chart(1)->accessibleName(), QString("Преобразование Жуковского - функция W"));
        QCOMPARE(w.chart(0)->size(), QSize(500, 600));
        // The idle button lies under the argument plane, out of the keyboard's way. The
        // buttons' names say what they do, not their designed placeholders.
        QWidget *button2 = w.parts.idleButton;
        // childAt gives the topmost child at a point, so getting the chart's viewport at the
        // button's centre shows that the chart covers the button and takes the clicks there.
        QCOMPARE(w.form->childAt(button2->geometry().center()), w.chart(0)->viewport());
        QCOMPARE(button2->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button2->accessibleName(), QString("Без действия"));
        QCOMPARE(w.parts.redrawButton->accessibleName(), QString("Перерисовать"));
    }

    // The window's key table: F1 .. F6 and nothing else, each with its own action.
    void keysGiveTheirActions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("action"); // -1: none
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Action::XcDown);
        QTest::newRow("F2") << int(Qt::Key_F2) << int(Action::XcUp);
        QTest::newRow("F3") << int(Qt::Key_F3) << int(Action::YcDown);
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Action::YcUp);
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Action::RDown);
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Action::RUp);
        // This row and F7 are the neighbours on either side of the range, where a wrong bound
        // would show.
        QTest::newRow("the code before F1") << int(Qt::Key_F1) - 1 << -1;
        QTest::newRow("F7") << int(Qt::Key_F7) << -1;
        QTest::newRow("Return") << int(Qt::Key_Return) << -1;
        QTest::newRow("Space") << int(Qt::Key_Space) << -1;
        // Qt numbers its keys differently from Windows, so 112 must not be taken for F1.
        QTest::newRow("the Windows code of F1") << 112 << -1;
        QTest::newRow("no key") << 0 << -1;
    }

    void keysGiveTheirActions()
    {
        QFETCH(int, key);
        QFETCH(int, action);
        const std::optional<Action> found = keyAction(key);
        // No action has a negative code, so -1 can stand for an empty result. 0 could not, as it
        // is Action::Reset.
        QCOMPARE(found ? int(*found) : -1, action);
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("xc");
        QTest::addColumn<QString>("yc");
        QTest::addColumn<QString>("r");
        const int F1 = Qt::Key_F1, F2 = Qt::Key_F2, F3 = Qt::Key_F3, F4 = Qt::Key_F4, F5 = Qt::Key_F5,
                  F6 = Qt::Key_F6;
        // 0.10 - 5 · 0.02 leaves a tiny positive remainder, so the text has a blank and not a
        // minus sign; the sixth step gives -0.02.
        QTest::newRow("F1 five times") << QList<int>(5, F1) << " 0.00" << " 0.10" << " 1.10";
        QTest::newRow("F1 six times") << QList<int>(6, F1) << "-0.02" << " 0.10" << " 1.10";
        QTest::newRow("six F1 then six F2") << (QList<int>(6, F1) + QList<int>(6, F2)) << " 0.10" << " 0.10"
                                            << " 1.10";
        // Yc goes 0.10, 0.08, 0.10, 0.12, while the other two stay.
        QTest::newRow("F3 F4 F4") << QList<int>{F3, F4, F4} << " 0.10" << " 0.12" << " 1.10";
        QTest::newRow("F6") << QList<int>{F6} << " 0.10" << " 0.10" << " 1.11";
        // The remainder after 110 steps of 0.01 is just below zero, so the sign stays in the text
        // although both decimals are 0.
        QTest::newRow("110 times F5") << QList<int>(110, F5) << " 0.10" << " 0.10" << "-0.00";
        QTest::newRow("other keys do nothing") << QList<int>{Qt::Key_F7, Qt::Key_F12, Qt::Key_A, Qt::Key_Escape}
                                               << " 0.10" << " 0.10" << " 1.10";
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, xc);
        QFETCH(QString, yc);
        QFETCH(QString, r);
        Window w;
        for (int k : keys)
            w.key(Qt::Key(k));
        QCOMPARE(w.parameterText(0), xc);
        QCOMPARE(w.parameterText(1), yc);
        QCOMPARE(w.parameterText(2), r);
        // 73 curve points and 7 marks on the function plane: none of these key runs gives an image
        // that the chart has to leave out.
        QCOMPARE(w.series(1, 0)->count() + w.series(1, 3)->count(), 80);
    }

    // A key moves the circle and its image and changes a read-out: the window is
    // painted, and sent to the screen, once for all of it, not once for each chart.
    void keyReachesTheScreenInOnePaint_data()
    {
        QTest::addColumn<int>("key");
        for (int k = Qt::Key_F1; k <= Qt::Key_F6; ++k)
            QTest::newRow(qPrintable(QString("F%1").arg(k - Qt::Key_F1 + 1))) << k;
    }

    void keyReachesTheScreenInOnePaint()
    {
        QFETCH(int, key);
        Window w;
        // Lets the painting caused by showing the window finish first, so that only what the key
        // causes is counted.
        QTest::qWait(50);
        testsupport::EventCounter paints;
        paints.watch(w.form.get());
        paints.watch(w.chart(0)->viewport());
        paints.watch(w.chart(1)->viewport());
        w.key(Qt::Key(key));
        // Painting is put off to the event loop, so nothing can be counted until it has run.
        QTest::qWait(50);
        QVERIFY(paints.count(w.chart(0)->viewport(), QEvent::Paint) > 0);
        QVERIFY(paints.count(w.chart(1)->viewport(), QEvent::Paint) > 0);
        // Widgets that ask for an update share one UpdateRequest at their top-level window. A
        // second one would mean that part of the change was painted, and sent to the screen, by
        // itself.
        QCOMPARE(paints.count(w.form.get(), QEvent::UpdateRequest), 1);
    }

    // The modifiers are ignored, Alt as well as Shift and Ctrl. The steps add up in one window:
    // 0.10, 0.08, 0.06, 0.04.
    void shiftAndCtrlF1ActLikeF1()
    {
        Window w;
        w.key(Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(w.parameterText(0), QString(" 0.08"));
        w.key(Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(w.parameterText(0), QString(" 0.06"));
        w.key(Qt::Key_F1, Qt::AltModifier);
        QCOMPARE(w.parameterText(0), QString(" 0.04"));
    }

    void fKeyWithTheFocusInAnEditActsAndReachesTheEdit()
    {
        Window w;
        QLineEdit *edit1 = w.parts.keyHints[0];
        edit1->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit1);
        int seen = 0;
        // Counts the key releases that arrive at the edit. Returning false lets each event go on
        // its way; true would stop it here and change what is being tested.
        struct Spy : QObject
        {
            int *count;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::KeyRelease)
                    ++*count;
                return false;
            }
        } spy;
        spy.count = &seen;
        edit1->installEventFilter(&spy);
        QTest::keyClick(edit1, Qt::Key_F2);
        QCOMPARE(w.parameterText(0), QString(" 0.12"));
        // The step above shows that the window acted on the key; this shows that it did not take
        // the release away from the edit.
        QCOMPARE(seen, 1);
        edit1->removeEventFilter(&spy);
    }

    // Plays a held key as the system reports it: one real press, then pairs of auto-repeated
    // releases and presses, and a real release at the end. The step is taken on that last release
    // alone.
    void heldKeyGivesOneStep()
    {
        Window w;
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get();
        for (int i = 0; i < 5; ++i) {
            // The last argument marks auto-repeat: only the first press, i = 0, is a real one.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(target, &press);
            if (i < 4) {
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(target, &release);
            }
        }
        // Five presses and four auto-repeated releases have gone by and Xc has not moved. The
        // release that follows is not a repeat and brings the single step to 0.12.
        QCOMPARE(w.parameterText(0), QString(" 0.10"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, QString(), false);
        QApplication::sendEvent(target, &release);
        QCOMPARE(w.parameterText(0), QString(" 0.12"));
    }

    void typingIntoAParameterEditChangesNothingUntilTheNextKey()
    {
        Window w;
        QLineEdit *edit = w.parts.parameters[0];
        edit->setFocus();
        // With the whole text selected, the typed 5 replaces it instead of being added to 0.10.
        edit->selectAll();
        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->text(), QString("5"));
        // The picture is still the first one: Xc 0.1, Yc 0.1, R 1.1.
        testsupport::WingTwin twin;
        QCOMPARE(twin.difference(w.form.get()), QString());
        // Redrawing starts from the model's parameters and never reads the edits, so the typed 5
        // stays without effect.
        w.parts.redrawButton->click();
        QCOMPARE(twin.difference(w.form.get()), QString());
        // An action writes all three texts, so F3, which changes only Yc, also puts Xc's 0.10 back
        // over the typed 5.
        w.key(Qt::Key_F3);
        QCOMPARE(edit->text(), QString(" 0.10"));
        QCOMPARE(w.parameterText(1), QString(" 0.08"));
    }

    void clicksRedrawTheSamePicture()
    {
        Window w;
        // A copy of the points, so clearing the series later does not touch it.
        const QList<QPointF> before = w.series(1, 0)->points();
        // Empty both curves behind the model's back: a redraw brings them back.
        auto wipe = [&] {
            w.series(0, 0)->clear();
            w.series(1, 0)->clear();
        };
        wipe();
        // A left click on the argument plane redraws both planes, not just the one clicked.
        QTest::mouseClick(w.chart(0)->viewport(), Qt::LeftButton, {}, QPoint(250, 300));
        QCOMPARE(w.series(0, 0)->count(), 73);
        QCOMPARE(w.series(1, 0)->points(), before);
        wipe();
        QTest::mouseClick(w.parts.redrawButton, Qt::LeftButton);
        QCOMPARE(w.series(1, 0)->points(), before);
        // A redraw that changes nothing does not touch the chart.
        QSignalSpy replaced(w.series(1, 0), &QXYSeries::pointsReplaced);
        w.parts.redrawButton->click();
        // Both curves are already in place from the redraw before, so an equal set of points must
        // not be handed to the series again.
        QCOMPARE(replaced.count(), 0);
        // The curves stay empty through the next two clicks, which shows that neither of them
        // redraws: the left click on the function plane and the right click on the argument plane.
        wipe();
        QTest::mouseClick(w.chart(1)->viewport(), Qt::LeftButton, {}, QPoint(250, 300));
        QCOMPARE(w.series(1, 0)->count(), 0);
        QCOMPARE(w.parameterText(0), QString(" 0.10"));
        // A right click on the argument plane opens the picture menu and redraws nothing.
        QTest::mouseClick(w.chart(0)->viewport(), Qt::RightButton, {}, QPoint(250, 300));
        QCOMPARE(w.series(0, 0)->count(), 0);
        auto *menu = testsupport::pictureMenu(w.chart(0));
        QVERIFY(menu && menu->isVisible());
        // Closed here so that the open popup does not outlast the test.
        menu->close();
    }

    void button3OpensAFreshTitleWindowEachTime()
    {
        Window w;
        QList<QPointer<common::TitleWindow>> seen;
        for (int i = 0; i < 3; ++i) {
            // Queued before the click, because the click does not return until the title window is
            // closed; the lambda runs while that window is open.
            QTimer::singleShot(0, [&] {
                common::TitleWindow *box = testsupport::shownTitleWindow();
                QVERIFY(box);
                QCOMPARE(testsupport::titlePages(box)->currentIndex(), 0);
                QCOMPARE(testsupport::titleHelpMemo(box)->text(), wingmap::WingTitle::helpText());
                // An earlier window may already be deleted, which leaves its pointer null. If it
                // still exists, the new one must be a different object.
                for (const auto &earlier : seen)
                    QVERIFY(!earlier || earlier.data() != box);
                seen.append(box);
                testsupport::titleOkButton(box)->click();
                // Spoils the help text just before closing. The next round compares it with
                // helpText() again, so a window that was reused would be found out.
                testsupport::titleHelpMemo(box)->setText("typed");
                testsupport::titleHelpOkButton(box)->click();
            });
            QTest::mouseClick(w.parts.titleButton, Qt::LeftButton);
        }
        // A failed check inside the lambda leaves only the lambda, so the count confirms that all
        // three rounds got as far as their window.
        QCOMPARE(seen.size(), 3);
        // Closed title windows are released, not kept hidden.
        QTest::qWait(0);
        // Deferred deletes are delivered explicitly, so the check does not depend on when the
        // event loop gets to them. A QPointer turns null once its object is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto &box : seen)
            QVERIFY(!box);
    }

    void fKeysActRightAfterTheTitleWindowCloses()
    {
        Window w;
        QTimer::singleShot(0, [] {
            testsupport::closeTitleWindow(testsupport::shownTitleWindow());
        });
        QTest::mouseClick(w.parts.titleButton, Qt::LeftButton);
        QVERIFY(testsupport::liveTitleWindows().isEmpty());
        // The focus may be nowhere, in which case key() falls back to the form. It must not stay
        // in a window that has closed.
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() == w.form.get());
        w.key(Qt::Key_F2);
        QCOMPARE(w.parameterText(0), QString(" 0.12"));
    }

    void tenThousandPressesOfF5()
    {
        Window w;
        testsupport::WingTwin twin;
        for (int i = 0; i < 10000; ++i) {
            w.key(Qt::Key_F5);
            // The twin takes each step along with the window, so both gather the same rounding
            // errors and their points can be compared exactly.
            twin.act(Action::RDown);
        }
        // R = 1.1 − 10000 · 0.01, with the rounding of every step; the window draws the
        // circle and its image of that R exactly.
        QVERIFY(std::abs(twin.model().R - (1.1 - 100)) < 1e-9);
        QCOMPARE(twin.difference(w.form.get()), QString());
        // Six characters in a field of width 5: a longer value is written in full.
        QCOMPARE(w.parameterText(2), QString("-98.90"));
        for (int chart : {0, 1}) {
            QCOMPARE(w.series(chart, 3)->count(), 7);
            for (const QPointF &p : w.series(chart, 0)->points())
                QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
        }
        // Renders the whole window once, so that painting at this size of the circle is exercised
        // and not just the point lists.
        w.form->grab();
    }

    void farAndNonFinitePointsNeverReachTheChart()
    {
        Window w;
        // A circle through the origin, as the keys reach it from Xc 0.10, Yc 0.10, R 1.10:
        // F2 × 45, F3 × 5, F5 × 10. One image point is undefined.
        for (auto [key, presses] : {std::pair{Qt::Key_F2, 45}, {Qt::Key_F3, 5}, {Qt::Key_F5, 10}})
            for (int i = 0; i < presses; ++i)
                w.key(key);
        // 0.10 + 45 · 0.02 = 1.00, 0.10 - 5 · 0.02 = 0.00 and 1.10 - 10 · 0.01 = 1.00: centre (1,
        // 0) with radius 1, whose point at 180 degrees is the origin.
        QCOMPARE(w.parameterText(0), QString(" 1.00"));
        QCOMPARE(w.parameterText(1), QString(" 0.00"));
        QCOMPARE(w.parameterText(2), QString(" 1.00"));
        QTest::mouseClick(w.parts.redrawButton, Qt::LeftButton);
        // The twin, given the same keys, has all 73 image points, the undefined one too;
        // the chart holds exactly its finite ones, in order.
        testsupport::WingTwin twin;
        for (auto [action, presses] : {std::pair{Action::XcUp, 45}, {Action::YcDown, 5}, {Action::RDown, 10}})
            for (int i = 0; i < presses; ++i)
                twin.act(action);
        QCOMPARE(twin.functionPlane().series(int(PlaneSeries::Curve)).points.size(), std::size_t(73));
        QCOMPARE(twin.difference(w.form.get()), QString());
        for (const QPointF &p : w.series(1, 0)->points())
            QVERIFY(qIsFinite(p.x()) && qIsFinite(p.y()));
        // At least one point is really missing from the chart. Without this check the test would
        // also pass if the keys had missed the origin and every image were finite.
        QVERIFY(w.series(1, 0)->count() < 73);
        w.form->grab();
    }
};

QTEST_MAIN(WingmapWindowTest)
#include "wingwindow_test.moc"
