// SPDX-License-Identifier: GPL-3.0-or-later
// wingmap as a native Wayland client of weston, driven by real X input that
// reaches it through the compositor (weston nested in Xvfb): the title window
// over its main window, its rounded corners, a held function key and the
// picture menu's copy, as a student on a Wayland desktop meets them. What is on
// the screen is read from the X server's screenshot of weston's output.

#include "common/application/titlewindow.h"
#include "tests/support/screengrab.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/xinput.h"

#include "tests/support/programchart.h"
#include "tests/support/wingparts.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QChartView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using testsupport::XInput;

namespace {

// Counts the F2 presses that reach the application, repeats included, and the
// releases that are no repeat: the compositor's own, when the key is let go.
struct F2Counter : QObject
{
    F2Counter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once per key event: at the window it was sent to.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F2) {
                if (event->type() == QEvent::KeyPress)
                    ++presses;
                else if (!key->isAutoRepeat())
                    ++lastReleases;
            }
        }
        return false;
    }
    int presses = 0;
    int lastReleases = 0;
};

// A point of the X screen beside weston's 1280 × 1024 output (tools/wayland).
constexpr QPoint kOutsideOutput(1390, 1090);



} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(m_x.isOpen(), "no X display with XTEST for the input");
        testsupport::closeTitleWindowSoon();
        m_form = std::make_unique<wingmap::WingWindow>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Maximised: weston gives it the whole output, from its top left, and Qt
        // draws its title bar and border inside that.
        QTRY_VERIFY(m_form->isMaximized() && m_form->width() > 1200);
        XInput::settle(500);
        qApp->installEventFilter(this);

    }

    void cleanupTestCase() { m_form.reset(); }

    // The title window, opened by a real click on «показать титул», stays above
    // its main window when the student clicks the main window; and outside its
    // rounded corners the screen shows the main window behind it.
    void titleWindowOverItsMainWindow()
    {
        QImage shown, afterClick;
        QRect title;
        bool stillOpen = false;
        withTitleWindow([&](common::TitleWindow *) {
            shown = testsupport::rootScreenshot();
            title = testsupport::titleRect(shown);
            // A click on the main window beside the title window.
            clickBlind(m_form.get(), QPoint(5, 900));
            XInput::settle(500);
            afterClick = testsupport::rootScreenshot();
            stillOpen = testsupport::shownTitleWindow() != nullptr;
        });
        QVERIFY2(title.width() == 900 && title.height() == 396,
                 qPrintable(QString("the title window's frame: %1×%2").arg(title.width()).arg(title.height())));
        QVERIFY(stillOpen);
        // Still above: its frame and page are where they were.
        for (const QPoint p : {title.topLeft() + QPoint(10, 200), title.center(), title.bottomRight() - QPoint(10, 200)})
            QVERIFY2(afterClick.pixel(p) == shown.pixel(p),
                     qPrintable(QString("at %1,%2 the title window is covered").arg(p.x()).arg(p.y())));
        // Each corner, outside the quarter circle of radius 25, shows what lies
        // behind: the main window as it is just outside the title window, not the
        // title window's own colour.
        struct Corner {
            QPoint at, outward;
        };
        const Corner corners[] = {{title.topLeft() + QPoint(1, 1), QPoint(-3, -3)},
                                  {title.topRight() + QPoint(-1, 1), QPoint(3, -3)},
                                  {title.bottomLeft() + QPoint(1, -1), QPoint(-3, 3)},
                                  {title.bottomRight() + QPoint(-1, -1), QPoint(3, 3)}};
        for (const Corner &c : corners) {
            const QRgb corner = shown.pixel(c.at), behind = shown.pixel(c.at + c.outward);
            QVERIFY2(corner == behind && (corner & 0xFFFFFF) != (testsupport::kTitleRed & 0xFFFFFF),
                     qPrintable(QString("the corner at %1,%2 is #%3, the main window beside it #%4")
                                    .arg(c.at.x()).arg(c.at.y()).arg(corner & 0xFFFFFF, 6, 16, QChar('0'))
                                    .arg(behind & 0xFFFFFF, 6, 16, QChar('0'))));
        }
        // And just inside the outline, the window's own colour.
        QCOMPARE(shown.pixel(title.topLeft() + QPoint(10, 30)) & 0xFFFFFF, testsupport::kTitleRed & 0xFFFFFF);
    }

    // A held F2 is one step, however long the compositor's key repeat runs.
    void heldFunctionKeyIsOneStep()
    {
        auto *xc = testsupport::wingParts(m_form.get()).parameters[0];
        QVERIFY(xc);
        clickBlind(m_form.get(), QPoint(5, 900));
        QTRY_VERIFY(m_form->isActiveWindow());
        const QString before = xc->text();
        QSignalSpy changed(xc, &QLineEdit::textChanged);
        // Held until the repeat has run a while, then let go: the key's last release,
        // the one that is no repeat, comes after every repeat.
        F2Counter keys;
        m_x.keyDown("F2");
        QTRY_VERIFY_WITH_TIMEOUT(keys.presses > 6, 10000);
        m_x.keyUp("F2");
        QTRY_COMPARE(keys.lastReleases, 1);
        qInfo("F2 held: %d presses reached the window", keys.presses);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(xc->text().trimmed().toDouble(), before.trimmed().toDouble() + 0.02);
    }

    // A real right click on a chart opens its picture menu; its Copy, chosen with
    // Down and Return, reaches another Wayland client's paste.
    void pictureMenuCopyReachesWlPaste()
    {
        auto *chart = testsupport::programChart(m_form.get(), 1);
        QVERIFY(chart);
        QVERIFY2(pointAt(chart->viewport(), chart->viewport()->rect().center()), "the pointer never reached the chart");
        m_x.buttonDown(3);
        XInput::settle(150);
        m_x.buttonUp(3);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Копировать рисунок"));
        m_x.tap("Down");
        m_x.tap("Return");
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // The compositor offers the picture once the copy's offer has reached it: until
        // then wl-paste finds no PNG there and is asked again.
        QProcess paste;
        const auto answered = [&] {
            paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--type"), QStringLiteral("image/png")});
            // The picture is served from this event loop while wl-paste reads it.
            return QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 10000) &&
                   paste.exitStatus() == QProcess::NormalExit && paste.exitCode() == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(answered(), 10000);
        const QImage pasted = QImage::fromData(paste.readAllStandardOutput(), "PNG");
        QCOMPARE(pasted.size(), chart->size());
    }

private:
    // Moves the pointer to `at` in `w`, a control of the main window. The client
    // knows no position of its own on Wayland: the main window's frame, which Qt
    // draws, starts at the output's top left, and the window's content inside it.
    void moveTo(const QWidget *w, QPoint at)
    {
        const QMargins frame = m_form->windowHandle()->frameMargins();
        m_x.moveTo(m_form.get(), w->mapTo(m_form.get(), at) + QPoint(frame.left(), frame.top()));
    }
    // Moves the pointer to `at` in `w`, a control of the main window, and waits
    // until the compositor has told the window that the pointer is there. weston's
    // X11 backend now and then misses the pointer's entry into its output and then
    // every motion after it, and a click there is lost: the pointer then leaves the
    // output and enters it again.
    bool pointAt(const QWidget *w, QPoint at)
    {
        const QPoint target = w->mapTo(m_form.get(), at);
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) {
                m_x.moveTo(m_form.get(), kOutsideOutput);
                XInput::settle(200);
            }
            moveTo(w, at);
            if (QTest::qWaitFor([&] { return (m_pointer - target).manhattanLength() <= 2; }, 1000))
                return true;
        }
        return false;
    }
    // Where the main window last saw the pointer, in its own coordinates.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            auto *mouse = dynamic_cast<QSinglePointEvent *>(event);
            auto *widget = qobject_cast<QWidget *>(watched);
            if (mouse && watched == m_form->windowHandle())
                m_pointer = mouse->position().toPoint();
            else if (mouse && widget && widget->window() == m_form.get())
                m_pointer = widget->mapTo(m_form.get(), mouse->position().toPoint());
        }
        return QObject::eventFilter(watched, event);
    }
    void click(const QWidget *w, QPoint at)
    {
        QVERIFY2(pointAt(w, at), qPrintable(QString("the pointer never reached %1 (last seen at %2,%3)").arg(w->objectName()).arg(m_pointer.x()).arg(m_pointer.y())));
        m_x.buttonDown(1);
        m_x.buttonUp(1);
    }
    // A click without waiting for the window to see the pointer: where a modal
    // window blocks it, or where the window only has to become active. (After the
    // title window has closed, weston 10 passes no motion on to the main window for
    // a few seconds, though it passes clicks.)
    void clickBlind(const QWidget *w, QPoint at)
    {
        moveTo(w, at);
        XInput::settle(100);
        m_x.buttonDown(1);
        m_x.buttonUp(1);
    }

    // Opens the title window with a real click on «показать титул», runs `check`
    // while it is shown modally, then closes it through its help page.
    void withTitleWindow(const std::function<void(common::TitleWindow *)> &check)
    {
        auto *button3 = testsupport::wingParts(m_form.get()).titleButton;
        QVERIFY(button3);
        bool ran = false;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            common::TitleWindow *box = testsupport::shownTitleWindow();
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            poll->stop();
            XInput::settle(500);
            check(box);
            ran = true;
            testsupport::closeTitleWindow(box);
        });
        poll->start(50);
        click(button3, button3->rect().center());
        // A title window without its parent opens behind the maximised main window,
        // where the compositor never exposes it.
        QTRY_VERIFY2_WITH_TIMEOUT(ran, "the title window never showed: hidden behind its main window?", 15000);
        delete poll;
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    XInput m_x;
    std::unique_ptr<wingmap::WingWindow> m_form;
    QPoint m_pointer{-1000, -1000};
};

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
