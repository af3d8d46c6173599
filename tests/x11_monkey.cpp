// A monkey under a real X server: held keys of random length (the server repeats
// them), taps, Tab, Return and Escape storms, both mouse buttons and drags at random
// points, and pastes, all as real X input. After every event the read-outs, found
// through the accessible tree as a screen reader finds them, must be well formed,
// no title window or menu may be left stuck, and at the end memory must be flat.
//   X11_MONKEY_SECONDS (default 10) per program; MONKEY_SEED replays a run.

#include "aboutbox.h"
#include "monkey.h"
#include "xinput.h"

#include "derivview/unit1.h"
#include "iterview/unit1.h"
#include "wingmap/wingform.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QDrag>
#include <QTimer>

#include <functional>
#include <memory>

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

} // namespace

class X11MonkeyTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QTEST_FUNCTION_TIMEOUT", "3600000"); }

private slots:
    // The title window a main window opened is the program's to release, as main() does.
    void cleanup() { frmAbout::ReleaseTitleWindow(); }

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

        // Whatever opens a title window (the start, Button3), it is closed through its buttons.
        QTimer watcher;
        watcher.setInterval(200);
        connect(&watcher, &QTimer::timeout, this, [] {
            if (auto *box = qobject_cast<frmAbout::TAboutBox *>(QApplication::activeModalWidget())) {
                box->okButton()->click();
                if (box->helpOkButton())
                    box->helpOkButton()->click();
            }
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
        QList<Check> checks;
        const QRegularExpression fixed2("^ *-?[0-9]+\\.[0-9]{2}$");
        if (program == "derivview") {
            form = std::make_unique<derivview::TForm1>();
            checks = {{"Функция  Y", QRegularExpression("^ *-?[0-9]+\\.[0-9]$")},
                      {"1-я производная Y'", fixed2},
                      {"2-я производная Y''", QRegularExpression("^ *-?[0-9]+\\.[0-9]{3}$")},
                      {"3-я производная Y'''", QRegularExpression("^ *-?[0-9]+\\.[0-9]{4}$")}};
        } else if (program == "wingmap") {
            form = std::make_unique<wingmap::TForm1>();
        } else {
            form = std::make_unique<iterview::TForm1>();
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
                action = QString("paste %1 characters").arg(n);
                QApplication::clipboard()->setText(QString(n, QChar(monkey.oneIn(2) ? u'7' : u'ж')));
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
                const QString b = form->findChild<QWidget *>("Varb")->accessibleName();
                QVERIFY2(b == " " || QRegularExpression("^ b = +[0-9]+\\.[0-9]{2}$").match(b).hasMatch(),
                         qPrintable(where + ": " + b));
            }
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
        qInfo("%s real-X monkey: %d events in %d s, resident at most %ld kB in the warm-up, at most %ld kB after it", qPrintable(program),
              event, seconds, warm, peak);
        if (seconds >= 60)
            QVERIFY2(peak <= warm * 11 / 10, "resident memory grew by more than 10 %");
    }
};

QTEST_MAIN(X11MonkeyTest)
#include "x11_monkey.moc"
