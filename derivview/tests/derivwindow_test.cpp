// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"
#include "common/platform/qtcolor.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/derivwindow.h"
#include "derivview/plotbuilder.h"
#include "tests/support/derivparts.h"
#include "tests/support/titlewindowcloser.h"

#include <QChartView>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace derivview;
using common::LabeledEdit;
using common::Memo;
using common::SpinEdit;

namespace {

// The main window as a student meets it, the title window closed by its OK button.
struct Window
{
    // QVERIFY returns from the constructor only, so when the window is never exposed the test
    // still goes on with a valid form, and its own checks then decide.
    Window()
    {
        // Has to be armed before the main window is created and shown, so that the closer is
        // already waiting when the title window comes up.
        testsupport::closeTitleWindowSoon();
        form = std::make_unique<DerivWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Looks the widgets up afresh on each call, so a test may ask before or after any event; the
    // pointers live no longer than the form.
    testsupport::DerivParts parts() const { return testsupport::derivParts(form.get()); }
    // The spin field of a0 .. a3.
    SpinEdit *spin(int coefficient) const { return parts().coefficients[coefficient]; }
    // The read-out of y (0), y′, y″ or y‴ (3).
    QString readout(int order) const { return parts().readouts[order]->text(); }
    // The colour of the hint's text.
    QColor hintColour() const { return parts().hint->palette().color(QPalette::Text); }
    // The enum value is the index into the chart's series, in the order curve 0, tangent 1, left
    // vertical 2, right vertical 3, tangent point 4.
    QXYSeries *series(PlotSeries s) const { return parts().series[int(s)]; }

    // Owns the main window: it is destroyed with the Window at the end of a test's scope, which
    // the title window test relies on.
    std::unique_ptr<DerivWindow> form;
};

} // namespace

// Drives the real window with mouse, focus and typed text, then compares read-outs, hint and chart
// series. Each test builds its own Window and so begins with the start values. A slot ending in
// _data fills the table for the slot of the same name, which runs once for each row.
class DerivviewWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The title window closed at the start stays alive, hidden, as long as the main
    // window (and so the program) lives, and goes with it.
    void titleWindowLivesHiddenAsLongAsTheMainWindow()
    {
        // A QPointer turns null when its object is deleted. It is declared outside the inner scope
        // so that it can still be asked after the main window has gone.
        QPointer<common::TitleWindow> title;
        {
            Window w;
            const QList<common::TitleWindow *> alive = testsupport::liveTitleWindows();
            // Exactly one: this also shows that no title window of an earlier test was left
            // behind.
            QCOMPARE(alive.size(), 1);
            title = alive.first();
            QVERIFY(!title->isVisible());
            // Lets the event loop run, so that a deletion already posted for the hidden title
            // window would take place before the next check.
            QTest::qWait(20);
            QVERIFY(title);
        }
        QVERIFY(!title);
    }

    // The start values are a0 = 1, a1 = 0.6, a2 = 0.03 and a3 = 0.0002. At x = 0 the read-outs are
    // therefore a0, a1, 2·a2 = 0.060 and 6·a3 = 0.0012, each padded to eight characters and with
    // its own number of decimals.
    void stateWhenFirstShown()
    {
        Window w;
        QCOMPARE(w.readout(0), QString("     1.0"));
        QCOMPARE(w.readout(1), QString("    0.60"));
        QCOMPARE(w.readout(2), QString("   0.060"));
        QCOMPARE(w.readout(3), QString("  0.0012"));
        QVERIFY(w.parts().remarks->isVisible());
        QVERIFY(!w.parts().hint->isVisible());
        QVERIFY(w.parts().coefficientPanel->isEnabled());
        // The hint of the last labelled edit that changed, still hidden.
        QCOMPARE(w.parts().hint->text(), QString("Меняются значения третьей производной"));
        QCOMPARE(w.hintColour(), common::toQColor(0x024BCC));
        QCOMPARE(w.series(PlotSeries::Curve)->count(), 121);
        QCOMPARE(w.series(PlotSeries::Tangent)->count(), 121);
        QCOMPARE(w.series(PlotSeries::LeftVertical)->count(), 2);
        QCOMPARE(w.series(PlotSeries::RightVertical)->count(), 2);
        QCOMPARE(w.series(PlotSeries::TangentPoint)->count(), 1);
        QCOMPARE(w.series(PlotSeries::TangentPoint)->at(0), QPointF(0, 1));
        // The first point of a vertical lies on the curve: at x = −30, 1 − 18 + 27 − 5.4 = 4.6.
        QCOMPARE(w.series(PlotSeries::LeftVertical)->at(0), QPointF(-30, 4.6));
        QCOMPARE(w.parts().heading->text(), QString("     Значения функции и ее трех производных"));
        QCOMPARE(w.parts().instruction->text(), QString("Меняйте значения параметров (кнопками вверх-вниз) и следите, как "
                                            "меняется при этом вид кривой и касательной к ней."));
        const QStringList remarks = w.parts().remarks->text().split("\r\n");
        QCOMPARE(remarks.size(), 7);
        QCOMPARE(remarks[0], QString("     Замечания."));
        QCOMPARE(remarks[4], QString("     В примере использован полином третьего порядка, поэтому значение  "
                                     "третьей производной постоянно для всех точек графика. "));
        QCOMPARE(remarks[5], QString(" Две вертикали, симметричные относительно точки касания, указывают знак "
                                     "третьей производной.  Если они равны, y\"'=0. "));
        QCOMPARE(remarks[6], QString("Если правая длиннее (короче), y\"'>0 ( <0). "));
    }

    // Each row is one click from the start values. A step is 100 for a0, a1 and a2 but 1 for a3.
    // For example, a2 down goes from 1300 to 1200, so a2 = (1200 − 1000) / 10000 = 0.02 and y″
    // shows 0.040.
    void oneStep_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("order"); // the read-out that changes
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        // The colours need the u suffix below: a value streamed into a row must have exactly the
        // type of its column, and a plain int does not match uint. Red sits in the low byte, so
        // 0xFF0000 is blue.
        QTest::addColumn<uint>("colour");
        QTest::newRow("a1 up") << 1 << true << 1700 << 1 << "    0.70"
                                      << "Меняются значения первой производной" << 0x0000FFu;
        QTest::newRow("a3 down") << 3 << false << 101 << 3 << "  0.0006"
                                        << "Меняются значения третьей производной" << 0x024BCCu;
        QTest::newRow("a0 up") << 0 << true << 300 << 0 << "     2.0"
                                      << "Меняются значения функции" << 0x000000u;
        QTest::newRow("a2 down") << 2 << false << 1200 << 2 << "   0.040"
                                        << "Меняются значения второй производной" << 0xFF0000u;
    }

    void oneStep()
    {
        QFETCH(int, coefficient);
        QFETCH(bool, up);
        QFETCH(int, value);
        QFETCH(int, order);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(uint, colour);
        Window w;
        SpinEdit *s = w.spin(coefficient);
        // The two buttons of a spin field are found by their object names, so renaming them in the
        // widget makes the lookup return null here.
        QTest::mouseClick(up ? s->findChild<QToolButton *>("up") : s->findChild<QToolButton *>("down"), Qt::LeftButton);
        QCOMPARE(s->value(), value);
        QCOMPARE(w.readout(order), text);
        QVERIFY(w.parts().hint->isVisible());
        QCOMPARE(w.parts().hint->text(), hint);
        QCOMPARE(w.hintColour(), common::toQColor(colour));
        if (coefficient == 1) {
            // The tangent now has slope 0.7.
            QXYSeries *tangent = w.series(PlotSeries::Tangent);
            // Sample 120 is at x = 36 and sample 60 at x = 0, so the rise between them is the
            // slope times 36. QCOMPARE compares doubles with a small relative tolerance.
            QCOMPARE(tangent->at(120).y() - tangent->at(60).y(), 0.7 * 36);
        }
    }

    void stepBeyondTheMaximumDoesNothing()
    {
        Window w;
        SpinEdit *s = w.spin(0);
        // The top of a0's range, where (7000 − 100) / 100 = 69. One more step would give 7100.
        s->setValue(7000);
        QCOMPARE(w.readout(0), QString("    69.0"));
        // The spies are made after setValue, so they count nothing but the click that follows.
        QSignalSpy changed(s, &SpinEdit::changed);
        // QXYSeries sends pointsReplaced when its whole list of points is swapped, so a count of
        // zero means that the curve was not drawn again.
        QSignalSpy replaced(w.series(PlotSeries::Curve), &QXYSeries::pointsReplaced);
        const QString hint = w.parts().hint->text();
        QTest::mouseClick(s->findChild<QToolButton *>("up"), Qt::LeftButton);
        QCOMPARE(s->value(), 7000);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(w.parts().hint->text(), hint);
    }

    // With the spins at 1000 and 100 both a2 and a3 are exactly 0. The cubic is then its own
    // tangent, y = a0 + a1·x, and the verticals between the two shrink to no length.
    void curveAndTangentCoincide()
    {
        Window w;
        w.spin(2)->setValue(1000);
        w.spin(3)->setValue(100);
        QCOMPARE(w.readout(2), QString("   0.000"));
        QCOMPARE(w.readout(3), QString("  0.0000"));
        QXYSeries *curve = w.series(PlotSeries::Curve);
        QXYSeries *tangent = w.series(PlotSeries::Tangent);
        for (int i = 0; i < 121; ++i)
            QCOMPARE(curve->at(i), tangent->at(i));
        QCOMPARE(w.series(PlotSeries::LeftVertical)->at(0), w.series(PlotSeries::LeftVertical)->at(1));
        QCOMPARE(w.series(PlotSeries::RightVertical)->at(0), w.series(PlotSeries::RightVertical)->at(1));
    }

    // Releasing the button over a field already changes the hint's text and colour, but no value.
    // The memo therefore stays hidden, since only a change of value brings it up, and the chart is
    // left alone.
    void mouseReleaseOverTheFieldSetsTheHintOnly()
    {
        Window w;
        QSignalSpy replaced(w.series(PlotSeries::Curve), &QXYSeries::pointsReplaced);
        QTest::mouseClick(w.spin(2)->field(), Qt::LeftButton);
        QCOMPARE(w.parts().hint->text(), QString("Меняются значения второй производной"));
        QCOMPARE(w.hintColour(), common::toQColor(common::clBlue));
        QVERIFY(!w.parts().hint->isVisible());
        QCOMPARE(replaced.count(), 0);
        // Over the buttons no mouse-up handler runs: the hint follows the step, not the release.
        QTest::mouseClick(w.spin(0)->findChild<QToolButton *>("down"), Qt::RightButton);
        // A right click makes no step, so a0's hint does not replace the one a2's field has set.
        QCOMPARE(w.parts().hint->text(), QString("Меняются значения второй производной"));
    }

    void typedTextIsUsedAsItStandsThenClamped()
    {
        Window w;
        SpinEdit *s = w.spin(0);
        // Focus moves only in an active window. Without this wait the field would never lose the
        // focus below, and the clamping would not happen.
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        s->field()->setFocus();
        // Not an integer: the minimum −4800 gives a0 = −49.
        s->field()->setText("abc");
        QCOMPARE(w.readout(0), QString("   -49.0"));
        s->field()->setText("99999999999");
        // An integer too large for 32 bits counts as no integer, just like letters, and falls back
        // to the minimum.
        QCOMPARE(w.readout(0), QString("   -49.0"));
        // Out of range: used as typed until the field loses the focus.
        s->field()->setText("9000");
        QCOMPARE(w.readout(0), QString("    89.0"));
        // Leaving the field clamps 9000 to 7000, and the read-out follows the corrected text.
        w.spin(1)->field()->setFocus();
        QCOMPARE(s->field()->text(), QString("7000"));
        QCOMPARE(w.readout(0), QString("    69.0"));
        // A hand-typed value that rounds half away from zero.
        s->field()->setText("125");
        QCOMPARE(w.readout(0), QString("     0.3"));
        s->field()->setText("96");
        // (96 − 100) / 100 = −0.04 rounds to zero at one decimal but keeps its minus sign.
        QCOMPARE(w.readout(0), QString("    -0.0"));
    }

    // A spin field, a few pixels wide, rings no empty strip when it has the focus:
    // its row's number box shows the focus instead, and only while the field has it.
    void spinFocusShowsOnItsNumberBox_data()
    {
        QTest::addColumn<int>("coefficient"); // its number box is the read-out of the same order
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QString("a%1").arg(i))) << i;
    }

    // Grabs pictures before, during and after the focus. The spin field's edge must stay the same
    // throughout, while the number box must change and then return to its first look.
    void spinFocusShowsOnItsNumberBox()
    {
        QFETCH(int, coefficient);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QLineEdit *field = w.spin(coefficient)->field();
        LabeledEdit *numbers = w.parts().readouts[coefficient];
        QVERIFY(numbers);
        // The field's outer edge, where the style rings a focused edit, without the
        // selection and the blinking text cursor inside.
        const auto frame = [field] {
            QImage image = field->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // One logical pixel in device pixels, rounded up: a ratio of 1.25 keeps an edge 2
            // pixels wide. The loops below blank everything inside it.
            const int border = int(std::ceil(image.devicePixelRatio()));
            for (int y = border; y < image.height() - border; ++y)
                for (int x = border; x < image.width() - border; ++x)
                    image.setPixel(x, y, 0);
            return image;
        };
        const QImage fieldBefore = frame();
        const QImage numbersBefore = numbers->grab().toImage();
        // The Tab reason stands for the keyboard, for which some styles draw a focus ring that
        // they leave out for the mouse.
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(frame(), fieldBefore);
        QVERIFY(numbers->grab().toImage() != numbersBefore);
        // Goes through all labelled edits of the form, so a second box that wrongly shows the
        // focus is caught too.
        for (LabeledEdit *other : w.form->findChildren<LabeledEdit *>())
            QCOMPARE(other->focusShown(), other == numbers);
        w.parts().heading->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!field->hasFocus());
        QVERIFY(!numbers->focusShown());
        QCOMPARE(numbers->grab().toImage(), numbersBefore);
    }

    // For a0 the smallest integer gives (−2147483648 − 100) / 100 = −21474837.48, shown as
    // −21474837.5. The subtraction leaves the 32-bit range, so wrapped arithmetic would show here.
    // Such figures are also wider than eight characters and must not be cut. One step further the
    // text is no integer any more, and the minimum's −49.0 appears.
    void typedValuesAtTheLimitsOf32Bits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("int32 minimum") << "-2147483648" << "-21474837.5" << "-4800";
        QTest::newRow("int32 maximum") << "2147483647" << "21474835.5" << "7000";
        QTest::newRow("one beyond the maximum") << "2147483648" << "   -49.0" << "2147483648";
        QTest::newRow("one beyond the minimum") << "-2147483649" << "   -49.0" << "-2147483649";
        QTest::newRow("far beyond") << "999999999999999999999999" << "   -49.0" << "999999999999999999999999";
    }

    void typedValuesAtTheLimitsOf32Bits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, afterLeaving);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        SpinEdit *s = w.spin(0);
        s->field()->setFocus();
        s->field()->setText(typed);
        QCOMPARE(w.readout(0), shown);
        // Leaving the field clamps an integer out of range; a text that is no 32-bit integer stays.
        w.spin(3)->field()->setFocus();
        QCOMPARE(s->field()->text(), afterLeaving);
        QCOMPARE(w.series(PlotSeries::Curve)->count(), 121);
    }

    // The left panel takes a fixed 446 pixels and the chart panel the rest of the client area,
    // whatever the screen. The chart itself keeps 580 by 700 and does not grow with its panel.
    void fillsTheWorkAreaAndKeepsTheChartSize()
    {
        Window w;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame fills the work area; the client area is what lies inside the frame.
        QCOMPARE(w.form->frameGeometry(), available);
        const testsupport::DerivParts parts = w.parts();
        QChartView *chart = parts.chart;
        QCOMPARE(chart->size(), QSize(580, 700));
        QCOMPARE(chart->accessibleName(), QString("ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ"));
        QVERIFY(!chart->accessibleDescription().isEmpty());
        QCOMPARE(parts.chartPanel->geometry(), QRect(446, 0, w.form->width() - 446, w.form->height()));
        QCOMPARE(parts.leftPanel->height(), w.form->height());
        QCOMPARE(parts.readouts[1]->accessibleName(), QString("1-я производная Y'"));
        QCOMPARE(parts.coefficients[3]->geometry(), QRect(3, 115, 25, 30));
    }
};

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DerivviewWindowTest)
#include "derivwindow_test.moc"
