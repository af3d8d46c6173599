// SPDX-License-Identifier: GPL-3.0-or-later
// Monkey run of wingmap: random keys with and without modifiers, clicks on the
// charts and buttons, typed texts, and the title window opened and worked,
// with what must always hold checked after every event.

#include "common/application/titlewindow.h"
#include "common/fixedtext.h"
#include "common/widgets/controls.h"
#include "tests/support/chartseries.h"
#include "tests/support/monkey.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/wingparts.h"
#include "wingmap/tests/wingtwin.h"
#include "wingmap/wingwindow.h"

#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace wingmap;

class WingmapMonkeyTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { testsupport::Monkey::prepareRun(3000); }

private slots:
    void randomEvents()
    {
        testsupport::Monkey monkey(20261223, 3000);
        // Works a title window a few random steps, then closes it through its help page.
        std::function<void()> workTitleWindow = [&] {
            common::TitleWindow *box = testsupport::shownTitleWindow();
            if (!box)
                return;
            for (int i = monkey.pick(5); i > 0; --i) {
                switch (monkey.pick(4)) {
                case 0: testsupport::titleOkButton(box)->click(); break;
                case 1: testsupport::titlePages(box)->setCurrentIndex(monkey.pick(2)); break;
                case 2: monkey.type(testsupport::titleHelpMemo(box)); break;
                default: monkey.key(box); break;
                }
            }
            testsupport::closeTitleWindow(box);
        };
        // Whatever opens a title window (the start, a click or a key on «показать титул»), it is worked and closed.
        QTimer watcher;
        watcher.setInterval(1);
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (testsupport::shownTitleWindow())
                workTitleWindow();
        });
        watcher.start();
        WingWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // The same model, driven by the keys the window acted on.
        testsupport::WingTwin twin;
        bool typedInto[3] = {false, false, false};

        const testsupport::WingParts parts = testsupport::wingParts(&form);
        const QList<QXYSeries *> series[2] = {testsupport::chartSeries(parts.argumentChart),
                                              testsupport::chartSeries(parts.functionChart)};
        const std::size_t sizes[4] = {73, 2, 2, 7};
        QLineEdit *params[3];
        for (int i = 0; i < 3; ++i) {
            params[i] = parts.parameters[i];
            // A typed Tab sends the rest of a text to the next control, which may be another parameter.
            connect(params[i], &QLineEdit::textEdited, this, [&typedInto, i] { typedInto[i] = true; });
        }
        const QRegularExpression fixedForm("^ *-?[0-9]+\\.[0-9]{2}$");

        monkey.warmUp(&form);
        for (int event = 0; event < monkey.count(); ++event) {
            QString action;
            const int kind = monkey.pick(8);
            switch (kind) {
            case 0:
            case 1:
            case 2: {
                // An F-key, any modifier, to whatever control has the focus.
                const int f = monkey.pick(12);
                static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                                   Qt::ControlModifier, Qt::AltModifier};
                QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
                const Qt::KeyboardModifiers m = modifiers[monkey.pick(4)];
                action = QString("F%1 (modifiers %2) to %3").arg(f + 1).arg(int(m)).arg(target->objectName());
                QTest::keyClick(target, Qt::Key(Qt::Key_F1 + f), m);
                if (const std::optional<Action> a = keyAction(Qt::Key_F1 + f)) {
                    twin.act(*a);
                    typedInto[0] = typedInto[1] = typedInto[2] = false;
                }
                break;
            }
            case 3: {
                // A key into a parameter edit may change its text, as typing does.
                for (int i = 0; i < 3; ++i)
                    typedInto[i] |= QApplication::focusWidget() == params[i];
                const Qt::Key k = monkey.key(&form);
                action = QString("key %1").arg(int(k), 0, 16);
                if (const std::optional<Action> a = keyAction(k)) {
                    twin.act(*a);
                    typedInto[0] = typedInto[1] = typedInto[2] = false;
                }
                break;
            }
            case 4: {
                const int e = monkey.pick(7);
                QLineEdit *edit = e < 3 ? params[e] : e < 6 ? parts.keyHints[e - 3] : parts.formula;
                monkey.type(edit);
                if (e < 3)
                    typedInto[e] = true;
                break;
            }
            case 5:
                monkey.click((monkey.oneIn(2) ? parts.argumentChart : parts.functionChart)->viewport());
                break;
            case 6:
                if (monkey.oneIn(20)) {
                    QTest::mouseClick(parts.titleButton, Qt::LeftButton);
                } else {
                    QTest::mouseClick(parts.redrawButton, Qt::LeftButton);
                }
                break;
            default: action = monkey.clickAnyControl(&form); break;
            }
            if (action.isEmpty())
                action = QString("action %1").arg(kind);
            const QString where = QString("seed %1, event %2 (%3)").arg(monkey.seed()).arg(event).arg(action);
            const Joukowski &expected = twin.model();
            if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
                qInfo("%s: expected Xc %g Yc %g R %g, shown %s %s %s", qPrintable(where), expected.Xc, expected.Yc,
                      expected.R, qPrintable(params[0]->text()), qPrintable(params[1]->text()),
                      qPrintable(params[2]->text()));
            // A key typed with Tab may have moved the focus to a chart; keys still reach the form.
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": a title window stayed open"));

            // The parameters follow the F-keys exactly: both planes hold the twin's points, as
            // exact doubles (the circle's first point is (Xc + R, Yc)); the texts show the
            // parameters unless the student typed over them.
            const QString difference = twin.difference(&form);
            QVERIFY2(difference.isEmpty(), qPrintable(where + QString(": %1, expected Xc %2 Yc %3 R %4")
                                                                  .arg(difference)
                                                                  .arg(expected.Xc).arg(expected.Yc).arg(expected.R)));
            const double values[3] = {expected.Xc, expected.Yc, expected.R};
            for (int i = 0; i < 3; ++i) {
                if (typedInto[i])
                    continue;
                const QString shown = params[i]->text();
                QVERIFY2(shown == QString::fromStdString(common::fixedText(values[i], 5, 2)), qPrintable(where));
                QVERIFY2(shown.size() >= 5 && fixedForm.match(shown).hasMatch(), qPrintable(where + ": " + shown));
            }
            // Both planes: 73, 2, 2 and 7 points; nothing non-finite reaches the charts.
            const common::RecordingChart *planes[2] = {&twin.argumentPlane(), &twin.functionPlane()};
            for (int c = 0; c < 2; ++c) {
                for (int s = 0; s < 4; ++s) {
                    QVERIFY2(planes[c]->series(s).points.size() == sizes[s], qPrintable(where));
                    QVERIFY2(std::size_t(series[c][s]->count()) <= sizes[s], qPrintable(where));
                    for (const QPointF &p : series[c][s]->points())
                        QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(where));
                }
            }
            monkey.eventDone(event);
        }
        // Closed title windows are released, not kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.findChildren<common::TitleWindow *>().isEmpty());
        int alive = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            alive += qobject_cast<common::TitleWindow *>(w) != nullptr;
        QVERIFY2(alive <= 1, qPrintable(QString("%1 title windows alive").arg(alive)));
        monkey.report("wingmap");
        if (const char *why = monkey.whyMemoryNotJudged())
            qInfo("memory not judged: %s", why);
        else
            QVERIFY2(monkey.memoryStayedFlat(), "resident memory grew by more than 10 %");
    }
};

QTEST_MAIN(WingmapMonkeyTest)
#include "monkey_test.moc"
