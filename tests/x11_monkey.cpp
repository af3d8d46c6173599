// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey under a real X server: held keys of random length (the server repeats
// them), taps, Tab, Return and Escape storms, both mouse buttons and drags at random
// points, and pastes, from the program's own clipboard and from other programs' (one
// that answers, one that never does, one that dies), all as real X input. After every
// event the read-outs, found through the accessible tree as a screen reader finds them,
// must be well formed and hold the values worked out apart from the window, the charts
// must show those values, no title window or menu may be left stuck, and at the end
// memory must be flat.
//   X11_MONKEY_SECONDS (default 10) per program; MONKEY_SEED replays a run.

#include "common/application/titlewindow.h"
#include "common/fixedtext.h"
#include "common/widgets/spinedit.h"
#include "tests/support/chartseries.h"
#include "tests/support/foreignowner.h"
#include "tests/support/monkey.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/xinput.h"

#include "common/widgets/labelededit.h"
#include "common/widgets/statictext.h"
#include "derivview/cubic.h"
#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/cobwebpath.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/wingparts.h"
#include "wingmap/tests/wingtwin.h"
#include "wingmap/wingwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QXYSeries>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QDrag>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <optional>

using testsupport::chartSeries;
using testsupport::XInput;

namespace {

// The value a screen reader reads for the control named `name` in `window`.
QString readOut(QWidget *window, const QString &name)
{
    QString value;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *a) {
        if (!a || !value.isNull())
            return;
        if (a->text(QAccessible::Name) == name) {
            value = a->text(QAccessible::Value);
            if (value.isNull())
                value = QStringLiteral("");
            return;
        }
        for (int i = 0; i < a->childCount(); ++i)
            walk(a->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return value;
}

// The value a screen reader reads for the control `w`.
QString accessibleValue(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
}

// The class and name of `w`, for a failure message.
QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    if (auto menu = qobject_cast<const QMenu *>(w)) {
        QStringList items;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                items << a->text();
        text += QStringLiteral(" [%1]").arg(items.join(QStringLiteral(", ")));
    }
    return text;
}

struct Check
{
    QString name;
    QRegularExpression form;
};

// Feeds wingmap's twin the F1 .. F6 a student lets go of in the window: each release
// once, where it is first delivered (the focused control, else the window), and none of
// the server's repeats of a held key.
class FunctionKeyFollower : public QObject
{
public:
    FunctionKeyFollower(QWidget *window, testsupport::WingTwin &twin)
        : m_window(window)
        , m_twin(twin)
    {
        qApp->installEventFilter(this);
    }
    ~FunctionKeyFollower() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
            const auto *key = static_cast<QKeyEvent *>(event);
            if (watched == target && target->window() == m_window && !key->isAutoRepeat())
                if (const std::optional<wingmap::Action> action = wingmap::keyAction(key->key()))
                    m_twin.act(*action);
        }
        return false;
    }

private:
    QWidget *m_window;
    testsupport::WingTwin &m_twin;
};

// Whether `a` and `b` agree to nine digits of `scale`.
bool near(double a, double b, double scale) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, scale); }

// What derivview shows wrongly, worked out from the four spin values alone: the
// read-outs of the derivatives at 0, and the curve and tangent as polynomials in x.
QString derivviewFault(QWidget *window)
{
    const testsupport::DerivParts parts = testsupport::derivParts(window);
    std::int32_t v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = parts.coefficients[i]->value();
    derivview::Cubic k;
    k.setCoefficients(v[0], v[1], v[2], v[3]);
    const auto texts = k.displayTexts();
    for (int i = 0; i < 4; ++i) {
        const QString name = parts.readouts[i]->accessibleName();
        const QString shown = accessibleValue(parts.readouts[i]);
        const QString expected = QString::fromStdString(texts[std::size_t(i)]);
        if (shown != expected)
            return QStringLiteral("%1 reads '%2', the spins give '%3'").arg(name, shown, expected);
    }
    const QList<QXYSeries *> series = chartSeries(parts.chart);
    for (int i = 0; i < series[0]->count(); ++i) {
        const double x = series[0]->at(i).x(), y = series[0]->at(i).y(), t = series[1]->at(i).y();
        const double terms[4] = {k.A0, k.A1 * x, k.A2 * x * x, k.A3 * x * x * x};
        const double scale = std::max({std::fabs(terms[0]), std::fabs(terms[1]), std::fabs(terms[2]), std::fabs(terms[3])});
        if (!near(y, terms[0] + terms[1] + terms[2] + terms[3], scale) || series[1]->at(i).x() != x
            || !near(t, terms[0] + terms[1], scale))
            return QStringLiteral("at x = %1 the chart has y = %2 and the tangent %3").arg(x).arg(y).arg(t);
    }
    return {};
}

// What wingmap shows wrongly: both planes hold the twin's points, as exact doubles; the
// values Xc, Yc and R are on their steps from the start (0.02 and 0.01), a read-out whose
// value changed since `last` shows the new value as text 5:2 (a student may type into
// one, so the others may hold what was typed), the circle on Z has that centre and radius,
// its image on W is Z + 1/Z point by point, and the marks are the circle's points they name.
QString wingmapFault(QWidget *window, const testsupport::WingTwin &twin, std::array<double, 3> &last)
{
    if (QString difference = twin.difference(window); !difference.isEmpty())
        return difference;
    const wingmap::Joukowski &m = twin.model();
    const testsupport::WingParts parts = testsupport::wingParts(window);
    const double values[3] = {m.Xc, m.Yc, m.R}, starts[3] = {0.1, 0.1, 1.1}, steps[3] = {0.02, 0.02, 0.01};
    static const char *const names[3] = {"Xc", "Yc", "R"};
    for (int i = 0; i < 3; ++i) {
        const QString shown = accessibleValue(parts.parameters[i]);
        if (values[i] != last[std::size_t(i)] && shown != QString::fromStdString(common::fixedText(values[i], 5, 2)))
            return QStringLiteral("%1 = %2 reads '%3'").arg(names[i]).arg(values[i], 0, 'g', 17).arg(shown.left(20));
        last[std::size_t(i)] = values[i];
        const double n = (values[i] - starts[i]) / steps[i];
        if (std::fabs(n - std::round(n)) > 1e-6)
            return QStringLiteral("%1 = %2 is off its steps").arg(names[i]).arg(values[i], 0, 'g', 17);
    }
    const QList<QXYSeries *> z = chartSeries(parts.argumentChart), w = chartSeries(parts.functionChart);
    if (z[0]->count() != 73 || w[0]->count() != 73)
        return QStringLiteral("the curves have %1 and %2 points").arg(z[0]->count()).arg(w[0]->count());
    const std::complex<double> centre(m.Xc, m.Yc);
    QList<QPointF> marksZ, marksW;
    for (int i = 0; i < 73; ++i) {
        const std::complex<double> zi(z[0]->at(i).x(), z[0]->at(i).y()), wi(w[0]->at(i).x(), w[0]->at(i).y());
        const std::complex<double> expected = centre + std::polar(m.R, 5.0 * i * M_PI / 180.0);
        if (std::abs(zi - expected) > 1e-9)
            return QStringLiteral("circle point %1 is (%2, %3)").arg(i).arg(zi.real()).arg(zi.imag());
        if (std::abs(zi) > 1e-3 && std::abs(wi - (zi + 1.0 / zi)) > 1e-9 * std::max(1.0, std::abs(wi)))
            return QStringLiteral("profile point %1 is (%2, %3) for Z = (%4, %5)")
                .arg(i).arg(wi.real()).arg(wi.imag()).arg(zi.real()).arg(zi.imag());
        if (wingmap::isMarked(i)) {
            marksZ.append(z[0]->at(i));
            marksW.append(w[0]->at(i));
        }
    }
    // The marks are drawn in the order of x.
    const auto byX = [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); };
    std::stable_sort(marksZ.begin(), marksZ.end(), byX);
    std::stable_sort(marksW.begin(), marksW.end(), byX);
    if (z[3]->points() != marksZ || w[3]->points() != marksW)
        return QStringLiteral("the marks are not the circle's points 0, 1, 3, 30, 32, 34 and 36 and their images");
    return {};
}

// What iterview shows wrongly: the lines are y = x and y = −2x, and the path is a run
// of the iteration at the coefficient that the read-out of b shows.
QString iterviewFault(QWidget *window)
{
    const testsupport::IterParts parts = testsupport::iterParts(window);
    const QString b = parts.coefficient->accessibleName();
    const QList<QXYSeries *> series = chartSeries(parts.chart);
    for (int i = 0; i < series[0]->count(); ++i) {
        const double x = -140 + 10 * i;
        if (series[0]->at(i) != QPointF(x, x) || series[1]->at(i) != QPointF(x, -2 * x))
            return QStringLiteral("line point %1 is off its line").arg(i);
    }
    std::optional<int> k;
    const QString fault = testsupport::cobwebFault(series[2]->points(), &k);
    if (!fault.isEmpty())
        return fault;
    if (k && b != QStringLiteral(" b = %1").arg(*k / 10.0, 6, 'f', 2))
        return QStringLiteral("the path is a run at b = %1, the read-out says '%2'").arg(*k / 10.0).arg(b);
    return {};
}

} // namespace

class X11MonkeyTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QTEST_FUNCTION_TIMEOUT", "3600000"); }

private slots:
    void realInput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("derivview") << "derivview";
        QTest::newRow("wingmap") << "wingmap";
        QTest::newRow("iterview") << "iterview";
    }

    void realInput()
    {
        QFETCH(QString, program);
        XInput x;
        QVERIFY(x.isOpen());
        const int seconds = qEnvironmentVariableIsSet("X11_MONKEY_SECONDS")
                                ? qEnvironmentVariableIntValue("X11_MONKEY_SECONDS") : 10;
        testsupport::Monkey monkey(20261222, 0);

        // Whatever opens a title window (the start, «показать титул»), it is closed through its buttons.
        QTimer watcher;
        watcher.setInterval(200);
        connect(&watcher, &QTimer::timeout, this, [] {
            if (common::TitleWindow *box = testsupport::shownTitleWindow())
                testsupport::closeTitleWindow(box);
        });
        watcher.start();
        // A drag of selected text runs an event loop of its own until the button comes up.
        // When it starts after the monkey's release has already passed, nothing would end
        // it; the monkey then does what a student would and presses Escape.
        QTimer letGo;
        letGo.setInterval(300);
        connect(&letGo, &QTimer::timeout, this, [&x] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!w->findChildren<QDrag *>().isEmpty()) {
                    x.buttonUp(1);
                    x.tap("Escape");
                    return;
                }
        });
        letGo.start();

        std::unique_ptr<QWidget> form;
        testsupport::WingTwin wingTwin;
        std::unique_ptr<FunctionKeyFollower> follower;
        QList<Check> checks;
        std::function<QString()> valuesFault;
        testsupport::ForeignOwner foreign(QStringLiteral(MATHVIEWS_SOURCE_DIR));
        int foreignPastes = 0;
        const QRegularExpression fixed2("^ *-?[0-9]+\\.[0-9]{2}$");
        form = testsupport::openWindow(program);
        if (program == "derivview") {
            checks = {{"Функция  Y", QRegularExpression("^ *-?[0-9]+\\.[0-9]$")},
                      {"1-я производная Y'", fixed2},
                      {"2-я производная Y''", QRegularExpression("^ *-?[0-9]+\\.[0-9]{3}$")},
                      {"3-я производная Y'''", QRegularExpression("^ *-?[0-9]+\\.[0-9]{4}$")}};
            valuesFault = [&form] { return derivviewFault(form.get()); };
        } else if (program == "wingmap") {
            follower = std::make_unique<FunctionKeyFollower>(form.get(), wingTwin);
            valuesFault = [&form, &wingTwin, last = std::array<double, 3>{0.1, 0.1, 1.1}]() mutable {
                return wingmapFault(form.get(), wingTwin, last);
            };
        } else {
            valuesFault = [&form] { return iterviewFault(form.get()); };
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->isActiveWindow());

        static const char *const taps[] = {"F1", "F2", "F3", "F4", "F5", "F6", "Tab", "Return", "KP_Enter",
                                           "Escape", "Up", "Down", "space", "a", "1", "minus", "BackSpace",
                                           "Left", "Right"};
        static const char *const holds[] = {"F1", "F2", "F3", "F4", "F5", "F6", "Up", "Down", "Return", "space",
                                            "Tab"};
        // The highest level of the warm-up (the fill and the first fifth of the run), then
        // the highest after it.
        long warm = monkey.warmUp(form.get()), peak = 0;
        QElapsedTimer clock;
        clock.start();
        int event = 0;
        for (; clock.elapsed() < seconds * 1000LL; ++event) {
            QString action;
            const QPoint at = monkey.pointIn(form.get());
            switch (monkey.pick(10)) {
            case 0:
            case 1:
            case 2: {
                const char *k = taps[monkey.pick(int(std::size(taps)))];
                action = QString("tap %1").arg(k);
                x.tap(k, monkey.oneIn(5) ? "Shift_L" : nullptr);
                break;
            }
            case 3: {
                const char *k = holds[monkey.pick(int(std::size(holds)))];
                const int ms = 100 + monkey.pick(2900);
                action = QString("hold %1 for %2 ms").arg(k).arg(ms);
                x.hold(k, ms);
                break;
            }
            case 4:
            case 5: {
                const int button = monkey.oneIn(3) ? 3 : 1;
                action = QString("click %1 at %2,%3").arg(button).arg(at.x()).arg(at.y());
                x.click(form.get(), at, button);
                break;
            }
            case 6: {
                action = QString("drag from %1,%2").arg(at.x()).arg(at.y());
                x.moveTo(form.get(), at);
                x.buttonDown(1);
                x.moveTo(form.get(), monkey.pointIn(form.get()));
                XInput::settle(monkey.pick(700));
                x.buttonUp(1);
                break;
            }
            case 7: {
                const int n = monkey.oneIn(4) ? 100000 : 1 + monkey.pick(40);
                const QString text(n, QChar(monkey.oneIn(2) ? u'7' : u'ж'));
                switch (monkey.pick(6)) {
                case 0:
                case 1:
                    action = QString("paste %1 characters from another program").arg(n);
                    QVERIFY2(foreign.start("text", text), "the other program did not take the clipboard");
                    ++foreignPastes;
                    break;
                case 2:
                    action = "paste from a program that never answers";
                    QVERIFY2(foreign.start("stall"), "the other program did not take the clipboard");
                    ++foreignPastes;
                    break;
                case 3:
                    action = "paste from a program that dies as it answers";
                    QVERIFY2(foreign.start("die"), "the other program did not take the clipboard");
                    ++foreignPastes;
                    break;
                default:
                    action = QString("paste %1 characters").arg(n);
                    foreign.stop();
                    QApplication::clipboard()->setText(text);
                    break;
                }
                x.tap("v", "Control_L");
                break;
            }
            case 8:
                action = "Tab storm";
                for (int i = 0; i < 10; ++i)
                    x.tap(monkey.oneIn(2) ? "Tab" : "Return");
                break;
            default:
                action = "Escape storm";
                for (int i = 0; i < 5; ++i)
                    x.tap("Escape");
                break;
            }
            const QString where = QString("seed %1, event %2 (%3)").arg(monkey.seed()).arg(event).arg(action);
            if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
                qInfo("%s: focus in %s, popup %s", qPrintable(where), qPrintable(describe(QApplication::focusWidget())),
                      qPrintable(describe(QApplication::activePopupWidget())));
            // A menu a right click opened is closed again, as a student would.
            if (QApplication::activePopupWidget()) {
                x.tap("Escape");
                // A right click during a text drag whose release was lost opens a menu
                // that the drag's own loop keeps Escape from; the student then clicks
                // beside the menu, which closes it and lets the drag end.
                if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000))
                    x.click(form.get(), QPoint(1, form->height() - 2), 1);
                QTRY_VERIFY2(!QApplication::activePopupWidget(),
                             qPrintable(where + ": a menu stayed open: " + describe(QApplication::activePopupWidget())));
            }
            QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": a title window stayed open"));
            QVERIFY2(form->isVisible(), qPrintable(where));
            for (const Check &c : checks) {
                const QString v = readOut(form.get(), c.name);
                QVERIFY2(c.form.match(v).hasMatch(), qPrintable(where + ": " + c.name + " reads " + v));
            }
            if (program == "iterview") {
                const QString b = testsupport::iterParts(form.get()).coefficient->accessibleName();
                QVERIFY2(b == " " || QRegularExpression("^ b = +[0-9]+\\.[0-9]{2}$").match(b).hasMatch(),
                         qPrintable(where + ": " + b));
            }
            const QString fault = valuesFault();
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            // The window must have the keyboard back for the next event.
            if (!form->isActiveWindow()) {
                form->activateWindow();
                QTRY_VERIFY2(form->isActiveWindow(), qPrintable(where + ": the window lost the keyboard"));
            }
            const long rss = testsupport::Monkey::residentKb();
            // Where memory rose, so a growth can be traced to what the student did.
            if (rss > std::max(warm, peak) + 1024)
                qInfo("%s real-X monkey: %ld kB after %s", qPrintable(program), rss, qPrintable(where));
            if (clock.elapsed() <= seconds * 200LL)
                warm = std::max(warm, rss);
            else
                peak = std::max(peak, rss);
        }
        qInfo("%s real-X monkey: %d events in %d s (%d pastes from other programs), resident at most %ld kB in the warm-up, "
              "at most %ld kB after it", qPrintable(program), event, seconds, foreignPastes, warm, peak);
        if (seconds >= 60)
            QVERIFY2(peak <= warm * 11 / 10, "resident memory grew by more than 10 %");
    }
};

QTEST_MAIN(X11MonkeyTest)
#include "x11_monkey.moc"
