// SPDX-License-Identifier: GPL-3.0-or-later
// Monkey run of derivview: random clicks, held spin buttons, keys and typed
// texts, with what must always hold checked after every event.

#include "common/fixedtext.h"
#include "common/recordingchart.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivwindow.h"
#include "derivview/plotbuilder.h"
#include "tests/support/chartseries.h"
#include "tests/support/derivparts.h"
#include "tests/support/monkey.h"
#include "tests/support/titlewindowcloser.h"

#include <QChartView>
#include <QPushButton>
#include <QRegularExpression>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace derivview;
using common::SpinEdit;

class DerivviewMonkeyTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls a static initMain before it creates the application object, so this
    // preparation comes ahead of all widgets. The count is the same as the one given to the Monkey
    // below.
    static void initMain() { testsupport::Monkey::prepareRun(3000); }

private slots:
    void randomEvents()
    {
        testsupport::Monkey monkey(20261222, 3000);
        testsupport::closeTitleWindowSoon();
        DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));

        const testsupport::DerivParts parts = testsupport::derivParts(&form);
        const std::array<SpinEdit *, 4> spins = parts.coefficients;
        int spinChanges = 0;
        for (SpinEdit *s : spins)
            connect(s, &SpinEdit::changed, this, [&] { ++spinChanges; });
        common::Memo *hint = parts.hint;
        common::Memo *remarks = parts.remarks;
        const QList<QXYSeries *> series = testsupport::chartSeries(parts.chart);
        const int sizes[5] = {121, 121, 2, 2, 1};
        const QRegularExpression fixedForm[4] = {QRegularExpression("^ *-?[0-9]+\\.[0-9]$"),
                                                 QRegularExpression("^ *-?[0-9]+\\.[0-9]{2}$"),
                                                 QRegularExpression("^ *-?[0-9]+\\.[0-9]{3}$"),
                                                 QRegularExpression("^ *-?[0-9]+\\.[0-9]{4}$")};

        monkey.warmUp(&form);
        for (int event = 0; event < monkey.count(); ++event) {
            const QString where = QString("seed %1, event %2").arg(monkey.seed()).arg(event);
            SpinEdit *spin = spins[monkey.pick(4)];
            switch (monkey.pick(10)) {
            case 0:
            case 1:
            case 2: monkey.click(monkey.oneIn(2) ? spin->findChild<QToolButton *>("up") : spin->findChild<QToolButton *>("down")); break;
            case 3:
                if (monkey.oneIn(40)) {
                    // Held down past the first repeat.
                    QTest::mousePress(spin->findChild<QToolButton *>("up"), Qt::LeftButton);
                    QTest::qWait(400 + monkey.pick(250));
                    QTest::mouseRelease(spin->findChild<QToolButton *>("up"), Qt::LeftButton);
                } else {
                    monkey.click(spin->field());
                }
                break;
            case 4: monkey.type(spin->field()); break;
            case 5: monkey.key(&form); break;
            case 6: monkey.clickAnyControl(&form); break;
            case 7: monkey.type(monkey.oneIn(2) ? static_cast<QWidget *>(remarks) : parts.readouts[monkey.pick(4)]);
                break;
            case 8: spins[monkey.pick(4)]->field()->setFocus(); break; // the focus moves: out-of-range values clamp
            default: QTest::keyClick(spin->field(), monkey.oneIn(2) ? Qt::Key_Up : Qt::Key_Down); break;
            }

            // The picture: five series of fixed sizes, every point finite.
            for (int s = 0; s < 5; ++s) {
                QVERIFY2(series[s]->count() == sizes[s], qPrintable(where));
                for (const QPointF &p : series[s]->points())
                    QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(where));
            }
            // Each spin whose field the student has left holds a value in its design range,
            // written here apart from the window so a lost clamp shows.
            static constexpr int range[4][2] = {{-4800, 7000}, {-3000, 6000}, {-3000, 5000}, {-800, 800}};
            for (int i = 0; i < 4; ++i) {
                if (spins[i]->field()->hasFocus())
                    continue;
                const int v = spins[i]->value();
                QVERIFY2(v >= range[i][0] && v <= range[i][1],
                         qPrintable(where + QString(": %1 = %2 (window %3, focus in %4)")
                                               .arg(QString("a%1").arg(i)).arg(v)
                                               .arg(form.isActiveWindow() ? "active" : "inactive")
                                               .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                                : QString("nothing"))));
            }
            // The values: the coefficients of the spin values, shown in their width and decimals,
            // and the picture of that cubic, point for point as exact doubles (the tangent
            // point is (0, a0); a3 shapes the curve and the verticals).
            Cubic expected;
            expected.setCoefficients(spins[0]->value(), spins[1]->value(), spins[2]->value(), spins[3]->value());
            common::RecordingChart twinChart(5);
            drawPlot(expected, twinChart);
            const QString difference = testsupport::chartDifference(parts.chart, twinChart);
            QVERIFY2(difference.isEmpty(), qPrintable(where + ": " + difference));
            const auto texts = expected.displayTexts();
            for (int i = 0; i < 4; ++i) {
                const QString shown = parts.readouts[i]->text();
                QVERIFY2(shown == QString::fromStdString(texts[std::size_t(i)]), qPrintable(where + ": " + shown));
                QVERIFY2(shown.size() >= 8 && fixedForm[i].match(shown).hasMatch(), qPrintable(where + ": " + shown));
            }
            // The hint appears with the first change and stays; the remarks never go.
            QVERIFY2(hint->isVisible() == (spinChanges > 0), qPrintable(where));
            QVERIFY2(remarks->isVisible(), qPrintable(where));
            QVERIFY2(parts.coefficientPanel->isEnabled(), qPrintable(where));
            monkey.eventDone(event);
        }
        monkey.report("derivview");
        if (const char *why = monkey.whyMemoryNotJudged())
            qInfo("memory not judged: %s", why);
        else
            QVERIFY2(monkey.memoryStayedFlat(), "resident memory grew by more than 10 %");
    }
};

// Needs the .moc include below for the Q_OBJECT class defined in this file.
QTEST_MAIN(DerivviewMonkeyTest)
#include "monkey_test.moc"
