// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a real X server, driven by real X input (XTEST): held keys
// with the server's auto-repeat, the right mouse button with its context menu,
// the focus chain and the keyboard, as a student at a keyboard and mouse meets them.

#include "common/qt/titlewindow.h"
#include "common/qt/controls.h"
#include "common/qt/keyboardfocus.h"
#include "common/qt/spinedit.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/eventcounter.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/xinput.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartseries.h"
#include "wingmap/tests/wingtwin.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QLineSeries>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <ctime>
#include <memory>

using testsupport::XInput;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusName()
{
    QWidget *f = focused();
    if (!f)
        return QStringLiteral("(none)");
    // A spin edit's field stands for its spin edit, a page control's tab bar for the page control.
    // A radio item stands for its group.
    if (f->parentWidget() && (f->parentWidget()->focusProxy() == f || qobject_cast<common::RadioGroup *>(f->parentWidget())))
        return f->parentWidget()->objectName();
    return f->objectName();
}

// Waits until `w` is exposed and active under the real server.
bool shownAndActive(QWidget *w)
{
    w->show();
    return QTest::qWaitForWindowExposed(w) && QTest::qWaitForWindowActive(w);
}

// The window's pixels on the screen, as the student sees them.
QImage screenPixels(QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage();
}

// Counts the presses and releases of one key that reach the application.
struct KeyCounter : QObject
{
    explicit KeyCounter(int key)
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once per key event: at the window it was sent to.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(event)->key() == m_key)
            ++(event->type() == QEvent::KeyPress ? presses : releases);
        return false;
    }
    int m_key;
    int presses = 0;
    int releases = 0;
};

} // namespace

class X11Test : public QObject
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

    void cleanup()
    {
        // Nothing of one case may leak into the next: no popup, no key held.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Focus at start, then Tab and Shift+Tab through each main window's whole chain.
    void tabChains_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("derivview") << "derivview"
                                   << QStringList{"Memo1", "Memo2", "SpinEdit4", "SpinEdit1", "SpinEdit2", "SpinEdit3",
                                                  "LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit4",
                                                  "Memo3", "Memo4", "Chart1"};
        QTest::newRow("wingmap") << "wingmap"
                                 << QStringList{"Button1", "Button2", "Chart1", "LabeledEdit1", "LabeledEdit2",
                                                "LabeledEdit3", "Edit1", "Edit2", "Edit3", "Chart2", "Edit4",
                                                "Button3"};
        QTest::newRow("iterview") << "iterview"
                                  << QStringList{"PageControl1", "Chart1", "Button1", "Button2", "RadioGroup1",
                                                 "Button3"};
    }

    void tabChains()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, chain);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        QTRY_COMPARE(focusName(), chain.first());
        // Memo3 shows only after a first change, ШАГ works only in step mode: the chain
        // skips what is hidden or disabled.
        QStringList reachable;
        for (const QString &name : chain) {
            auto *w = form->findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            if (w->isVisible() && w->isEnabled())
                reachable << name;
        }
        const QString before = memoTexts(form.get());
        for (int i = 1; i <= reachable.size(); ++i) {
            m_x.tap("Tab");
            QTRY_COMPARE(focusName(), reachable.at(i % reachable.size()));
        }
        for (int i = reachable.size() - 1; i >= 0; --i) {
            m_x.tap("Tab", "Shift_L");
            QTRY_COMPARE(focusName(), reachable.at(i));
        }
        // Tab never typed into a memo.
        QCOMPARE(memoTexts(form.get()), before);
    }

    // Every control that takes the focus shows it on the screen.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::newRow("derivview Memo1") << "derivview" << "Memo1";
        QTest::newRow("derivview Memo4") << "derivview" << "Memo4";
        QTest::newRow("wingmap Chart1") << "wingmap" << "Chart1";
        QTest::newRow("wingmap Chart2") << "wingmap" << "Chart2";
        QTest::newRow("iterview RadioGroup1") << "iterview" << "RadioGroup1";
        QTest::newRow("iterview Button1") << "iterview" << "Button1";
    }

    void focusIsVisible()
    {
        QFETCH(QString, program);
        QFETCH(QString, control);
        std::unique_ptr<QWidget> form = testsupport::openWindow(program);
        QVERIFY(shownAndActive(form.get()));
        auto *target = form->findChild<QWidget *>(control);
        QVERIFY(target);
        // A radio group hands its focus to its checked item.
        QWidget *focusTarget = target->focusProxy() ? target->focusProxy() : target;
        if (auto *group = qobject_cast<common::RadioGroup *>(target))
            focusTarget = group->item(std::max(0, group->itemIndex()));
        // Somewhere else first, then Tab until the control has the focus.
        QTRY_VERIFY(focused() != nullptr);
        const QRect area(target->mapTo(form.get(), QPoint(0, 0)), target->size());
        const QImage before = screenPixels(form.get()).copy(area);
        for (int i = 0; i < 20 && focused() != focusTarget; ++i)
            m_x.tap("Tab");
        QTRY_COMPARE(focused(), focusTarget);
        XInput::settle(100);
        const QImage after = screenPixels(form.get()).copy(area);
        QVERIFY2(before != after, "the control looks the same with and without the focus");
    }

    // Return and keypad Enter press the focused button, in the title windows and the main windows.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "KP_Enter";
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, key);
        const QByteArray k = key.toLatin1();
        {
            common::TitleWindow box(common::Variant::Derivview);
            QVERIFY(shownAndActive(&box));
            QTRY_COMPARE(focused(), testsupport::titleOkButton(&box));
            m_x.tap(k.constData());
            QTRY_VERIFY(!box.isVisible());
        }
        {
            common::TitleWindow box(common::Variant::Wingmap);
            QVERIFY(shownAndActive(&box));
            QTRY_COMPARE(focused(), testsupport::titleOkButton(&box));
            m_x.tap(k.constData());
            QTRY_COMPARE(testsupport::titlePages(&box)->currentIndex(), 1);
            testsupport::titleHelpOkButton(&box)->setFocus();
            QTRY_COMPARE(focused(), testsupport::titleHelpOkButton(&box));
            m_x.tap(k.constData());
            QTRY_VERIFY(!box.isVisible());
        }
        iterview::testing::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *start = form.findChild<QPushButton *>("Button1");
        for (int i = 0; i < 5 && focused() != start; ++i)
            m_x.tap("Tab");
        QTRY_COMPARE(focused(), start);
        m_x.tap(k.constData());
        QTRY_VERIFY(twin.model().runPrepared());
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
        QCOMPARE(start->text(), QString("Увеличить"));
    }

    // Escape closes neither title window.
    void escapeLeavesTheTitleWindowsOpen_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("derivview") << int(common::Variant::Derivview);
        QTest::newRow("wingmap") << int(common::Variant::Wingmap);
    }

    void escapeLeavesTheTitleWindowsOpen()
    {
        QFETCH(int, variant);
        common::TitleWindow box{common::Variant(variant)};
        QVERIFY(shownAndActive(&box));
        m_x.tap("Escape");
        XInput::settle(300);
        QVERIFY(box.isVisible());
        if (testsupport::titlePages(&box)) {
            m_x.tap("Return");
            QTRY_COMPARE(testsupport::titlePages(&box)->currentIndex(), 1);
            m_x.tap("Escape");
            XInput::settle(300);
            QVERIFY(box.isVisible());
        }
    }

    // derivview's title window closes itself after 15.0 s.
    void titleWindowClosesAfterFifteenSeconds()
    {
        common::TitleWindow box(common::Variant::Derivview);
        QElapsedTimer clock;
        clock.start();
        box.show();
        QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 20000);
        const qint64 ms = clock.elapsed();
        qInfo("title window closed after %lld ms", ms);
        QVERIFY2(ms >= 14990 && ms <= 15150, qPrintable(QString::number(ms)));
    }

    // A held F-key is one step, however long it is held; short taps are one step each.
    void heldFunctionKeyIsOneStep()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        QVERIFY(shownAndActive(&form));
        // The server repeats a held key: count what arrives, so the test knows it held.
        KeyCounter counter(Qt::Key_F2);
        wingmap::testing::WingTwin twin;
        for (int i = 0; i < 3; ++i)
            m_x.hold("F2", 3000);
        qInfo("three 3-s holds of F2: %d presses, %d releases reached the window", counter.presses, counter.releases);
        QVERIFY2(counter.presses > 10, "the server did not repeat the held key");
        // One release per hold: no repeat can pass for a key let go and pressed again,
        // however the toolkit's own guess at the repeats turns out.
        QCOMPARE(counter.releases, 3);
        for (int i = 0; i < 3; ++i)
            twin.act(wingmap::paXcUp);
        QCOMPARE(twin.difference(&form), QString());
        for (int i = 0; i < 3; ++i) {
            m_x.tap("F1");
            twin.act(wingmap::paXcDown);
        }
        QTRY_COMPARE(twin.difference(&form), QString());
    }

    // The right button over a spin field: the mouse-up handler runs, then the menu opens.
    void rightClickRunsMouseUpThenOpensTheMenu()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *spin = form.findChild<common::SpinEdit *>("SpinEdit1");
        auto *hint = form.findChild<common::Memo *>("Memo3");
        m_x.moveTo(spin->field(), spin->field()->rect().center());
        m_x.buttonDown(3);
        XInput::settle(150);
        QVERIFY2(!QApplication::activePopupWidget(), "the menu opened on the press");
        m_x.buttonUp(3);
        QTRY_COMPARE(hint->text(), QString("Меняются значения первой производной"));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        m_x.tap("Escape");
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // A real right click on a chart opens its picture menu on the release and redraws
    // nothing; its Copy puts the picture on the X clipboard; the pointer resting over
    // the plot area shows its coordinates.
    void chartMenuAndCoordinatesUnderRealInput()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = form.findChild<QChartView *>("Chart1");
        auto *circle = qobject_cast<QXYSeries *>(chart->chart()->series().first());
        QSignalSpy redrawn(circle, &QXYSeries::pointsReplaced);
        circle->clear();
        const QPoint free = chart->viewport()->mapFrom(chart, chart->mapFromScene(chart->chart()->mapToPosition(QPointF(-1.5, -1.5), circle)));
        m_x.moveTo(chart->viewport(), free);
        m_x.buttonDown(3);
        XInput::settle(150);
        QVERIFY2(!QApplication::activePopupWidget(), "the menu opened on the press");
        m_x.buttonUp(3);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().first()->text(), QString("Копировать рисунок"));
        QCOMPARE(circle->count(), 0);
        // Down to the first item, Return: the picture is on the clipboard.
        QApplication::clipboard()->clear();
        m_x.tap("Down");
        m_x.tap("Return");
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::clipboard()->image().size(), chart->size());
        QCOMPARE(circle->count(), 0);
        QCOMPARE(redrawn.count(), 0);
        // A left click redraws, as before.
        m_x.click(chart->viewport(), free);
        QTRY_COMPARE(circle->count(), 73);
        // At rest over the plot area: a tooltip with the point's coordinates.
        m_x.moveTo(chart->viewport(), free + QPoint(1, 0));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
        QVERIFY2(QToolTip::text().contains(QRegularExpression(R"(^x = -1\.[45]\d; y = -1\.[45]\d$)")),
                 qPrintable(QToolTip::text()));
    }

    // A click on a spin button gives its field the focus; a held button slid off and back
    // on does not step again at once.
    void spinButtons()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *spin = form.findChild<common::SpinEdit *>("SpinEdit1");
        QTRY_COMPARE(focusName(), QString("Memo1"));
        const int start = spin->value();
        m_x.click(spin->findChild<QToolButton *>("up"), spin->findChild<QToolButton *>("up")->rect().center());
        QTRY_COMPARE(spin->value(), start + 100);
        QCOMPARE(focusName(), QString("SpinEdit1"));
        m_x.tap("Up");
        QTRY_COMPARE(spin->value(), start + 200);

        // Three presses, each wiggled off and on twice, well inside the first repeat's 400 ms.
        const QPoint on = spin->findChild<QToolButton *>("up")->rect().center();
        const QPoint off = on + QPoint(40, 0);
        for (int press = 0; press < 3; ++press) {
            m_x.moveTo(spin->findChild<QToolButton *>("up"), on);
            m_x.buttonDown(1);
            for (int wiggle = 0; wiggle < 2; ++wiggle) {
                m_x.moveTo(spin->findChild<QToolButton *>("up"), off);
                m_x.moveTo(spin->findChild<QToolButton *>("up"), on);
            }
            m_x.buttonUp(1);
        }
        QCOMPARE(spin->value(), start + 500);
    }

    // In step mode a button that disables itself hands the focus to ШАГ, so a second
    // Space steps instead of undoing the first press.
    void focusGoesToStepWhenAButtonDisablesItself()
    {
        iterview::testing::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *group = form.findChild<common::RadioGroup *>("RadioGroup1");
        auto *increase = form.findChild<QPushButton *>("Button1");
        auto *step = form.findChild<QPushButton *>("Button3");
        m_x.click(group->item(1), QPoint(6, group->item(1)->height() / 2));
        QTRY_VERIFY(group->item(1)->isChecked() && !twin.automatic());
        m_x.click(increase, increase->rect().center()); // Старт
        QTRY_VERIFY(!increase->isEnabled());
        QCOMPARE(focused(), step);
        m_x.tap("space");
        // The twin follows the clicks that reach the buttons: one step, then one increase.
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
        // Увеличить again, from the keyboard this time.
        increase->setFocus();
        QTRY_COMPARE(focused(), increase);
        const int coefficient = twin.model().coefficientStep;
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(form.findChild<QLabel *>("Varb")->text(), QString::fromStdString(twin.model().coefficientText()));
        QTRY_COMPARE(focused(), step);
        m_x.tap("space");
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QCOMPARE(int(twin.model().coefficientStep), coefficient + 1);
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
    }

    // A held Space is one press of a button, however long it is held: one step, one
    // pressed, and the button is painted down once and up once, as a plain QPushButton
    // is where the server's repeats come as pairs of release and press.
    void heldSpaceIsOnePressOfAButton()
    {
        iterview::testing::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        QVERIFY(shownAndActive(&form));
        auto *group = form.findChild<common::RadioGroup *>("RadioGroup1");
        auto *step = form.findChild<QPushButton *>("Button3");
        m_x.click(group->item(1), QPoint(6, group->item(1)->height() / 2));
        QTRY_VERIFY(group->item(1)->isChecked() && !twin.automatic());
        m_x.click(form.findChild<QPushButton *>("Button1"), QPoint(10, 10)); // Старт
        QTRY_COMPARE(focused(), step);
        XInput::settle(300); // the focus frame and the button's own painting are done
        testsupport::EventCounter events;
        events.watch(step);
        QSignalSpy pressed(step, &QPushButton::pressed);
        QSignalSpy clicked(step, &QPushButton::clicked);
        m_x.hold("space", 3000);
        QTRY_COMPARE(clicked.count(), 1);
        XInput::settle(300);
        const int paints = events.count(step, QEvent::Paint);
        qInfo("a 3-s hold of Space on ШАГ: %d key presses, %d paints, %d pressed", events.count(step, QEvent::KeyPress),
              paints, int(pressed.count()));
        QVERIFY2(events.count(step, QEvent::KeyPress) > 10, "the server did not repeat the held key");
        QCOMPARE(pressed.count(), 1);
        QVERIFY2(paints <= 2, qPrintable(QStringLiteral("the button was painted %1 times").arg(paints)));
        QTRY_COMPARE(int(twin.model().iterCount), 1);
        QVERIFY(!step->isDown());
        QCOMPARE(testsupport::chartDifference(&form, "Chart1", twin.chart()), QString());
    }

    // After Ctrl+C on a chart another program asks for the picture again and again,
    // as PNG and in formats converted from the image. The window encodes each format
    // once and serves the copy after, so the asking costs it next to nothing.
    void theCopiedPictureIsServedCheaply_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("requests");
        QTest::newRow("image/png") << "image/png" << 100;
        QTest::newRow("image/xpm") << "image/xpm" << 200;
        QTest::newRow("image/bmp") << "image/bmp" << 200;
    }

    void theCopiedPictureIsServedCheaply()
    {
        QFETCH(QString, target);
        QFETCH(int, requests);
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = form.findChild<QChartView *>("Chart1");
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        QApplication::clipboard()->clear();
        m_x.tap("c", "Control_L");
        QTRY_COMPARE(QApplication::clipboard()->image().size(), chart->size() * chart->devicePixelRatio());
        QTemporaryDir dir;
        const QString answer = dir.filePath("answer");
        const auto cpuMs = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
        };
        const double cpuBefore = cpuMs();
        QProcess requestor;
        requestor.start(QStringLiteral(MATHVIEWS_SOURCE_DIR "/tools/x11/clipboard-requestor.py"),
                        {target, QString::number(requests), answer});
        // The requests are answered by this event loop, which the wait keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(requestor.state() == QProcess::NotRunning, 120000);
        const double cpu = cpuMs() - cpuBefore;
        const QString report = QString::fromUtf8(requestor.readAllStandardOutput()).trimmed();
        const QString errors = QString::fromUtf8(requestor.readAllStandardError()).trimmed();
        QVERIFY2(requestor.exitCode() == 0, qPrintable(report + errors));
        qInfo("%s; this program's processor time %.0f ms %s", qPrintable(report), cpu, qPrintable(errors));
        if (target == "image/png") {
            QVERIFY2(report.contains(QString("answered %1 ").arg(requests)), qPrintable(report));
            const QImage served(answer, "PNG");
            QCOMPARE(served.size(), chart->size() * chart->devicePixelRatio());
        }
        // One encoding of the picture (some 50 ms for XPM) and then a copy of the bytes
        // for each request; encoded anew, the requests took 13 (BMP) to 51 (XPM) ms each.
        QVERIFY2(cpu < 300 + 2 * requests, qPrintable(QString("%1 ms for %2 requests").arg(cpu).arg(requests)));
    }

    // Without a window manager nobody gives the focus back when the save dialog
    // closes; the chart takes it back itself, so the keyboard goes on working: the
    // X focus is on the window again, and Tab moves on from the chart.
    void theChartHasTheFocusBackAfterTheSaveDialog()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        QVERIFY(shownAndActive(&form));
        auto *chart = form.findChild<QChartView *>("Chart1");
        chart->setFocus();
        QTRY_COMPARE(focused(), chart);
        // The menu key opens the menu on its first item; two Downs reach the third,
        // «Сохранить рисунок…».
        m_x.tap("Menu");
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().at(2)->text(), QString("Сохранить рисунок…"));
        for (int i = 0; i < 2; ++i)
            m_x.tap("Down");
        QTRY_COMPARE(menu->activeAction(), menu->actions().at(2));
        // The dialog runs its own event loop from the Return, so Escape is typed from
        // there, once the dialog is shown and active; Return is let go first, else the
        // server repeats it into the dialog.
        bool escaped = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto *dialog = form.findChild<QFileDialog *>("SaveDialog");
            if (escaped || !dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            escaped = true;
            m_x.keyUp("Return");
            m_x.tap("Escape");
        });
        closer.start(50);
        m_x.tap("Return");
        QTRY_VERIFY(escaped);
        QTRY_VERIFY(!form.findChild<QFileDialog *>("SaveDialog")->isVisible());
        QTRY_COMPARE(focused(), chart);
        QProcess xdotool;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            xdotool.start("xdotool", {"getwindowfocus"});
            return xdotool.waitForFinished(5000) &&
                   xdotool.readAllStandardOutput().trimmed().toULongLong() == form.winId();
        }(), 3000);
        m_x.tap("Tab");
        QTRY_COMPARE(focusName(), QString("Memo1"));
    }

private:
    static QString memoTexts(QWidget *form)
    {
        QString all;
        for (common::Memo *m : form->findChildren<common::Memo *>())
            all += m->objectName() + QLatin1Char('=') + m->text() + QLatin1Char('\n');
        return all;
    }
};

QTEST_MAIN(X11Test)
#include "x11_test.moc"
