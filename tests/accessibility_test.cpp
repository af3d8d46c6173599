// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a screen reader reads them, in-process: the accessible tree from
// each main window down, the values a student reads found by their names, the
// radio items' Toggle action, chart descriptions that follow the picture, and what
// the windows announce, as the screen reader's bridge is handed it.

#include "common/accessibility/announcement.h"
#include "common/accessibility/lineeditaccessible.h"
#include "common/application/titlewindow.h"
#include "common/charts/chartpicture.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "tests/support/announcements.h"
#include "tests/support/rest.h"
#include "tests/support/titlewindowcloser.h"
#include "wingmap/wingtitle.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "iterview/tests/itertwin.h"
#include "tests/support/chartseries.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/wingparts.h"
#include "wingmap/wingwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every interface below `root`, depth first.
void walk(QAccessibleInterface *root, const std::function<void(QAccessibleInterface *)> &visit)
{
    if (!root)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), visit);
}

// The first interface below `window` with `name` (and `role`, when given).
QAccessibleInterface *find(QWidget *window, const QString &name, QAccessible::Role role = QAccessible::NoRole)
{
    QAccessibleInterface *found = nullptr;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *a) {
        if (!found && a->text(QAccessible::Name) == name && (role == QAccessible::NoRole || a->role() == role))
            found = a;
    });
    return found;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bridge turns active once it has reached the accessibility bus; only then
        // are announcements delivered.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        m_told = std::make_unique<testsupport::Announcements>();
    }
    void cleanupTestCase() { m_told.reset(); }
    void init() { m_told->clear(); }

    // The hint beside the read-outs says which value changes: heard after the value a
    // key changed when it is new, and not again while it stays as it was.
    void derivviewTellsItsHintWhenItChanges()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        common::SpinEdit *a1 = testsupport::derivParts(&form).coefficients[1];
        common::SpinEdit *a2 = testsupport::derivParts(&form).coefficients[2];
        const struct
        {
            common::SpinEdit *spin;
            QStringList told;
        } steps[] = {
            {a1, {"а1 = 0.70; 1-я производная игрек штрих 0.70", "Меняются значения первой производной"}},
            {a1, {"а1 = 0.80; 1-я производная игрек штрих 0.80"}},
            {a2, {"а2 = 0.040; 2-я производная игрек два штриха 0.080", "Меняются значения второй производной"}},
            {a2, {"а2 = 0.050; 2-я производная игрек два штриха 0.100"}},
            {a1, {"а1 = 0.90; 1-я производная игрек штрих 0.90", "Меняются значения первой производной"}},
        };
        for (const auto &step : steps) {
            m_told->clear();
            step.spin->field()->setFocus();
            QTest::keyClick(step.spin->field(), Qt::Key_Up);
            QTRY_COMPARE(m_told->texts(), step.told);
            testsupport::restFor(3 * common::kAnnouncementDelayMs);
            QCOMPARE(m_told->texts(), step.told);
        }
    }

    void derivviewReadsItsValuesAndPicture()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
        for (const char *name : {"Функция  Y", "1-я производная Y'", "2-я производная Y''", "3-я производная Y'''"}) {
            QAccessibleInterface *value = find(&form, QString::fromUtf8(name), QAccessible::EditableText);
            QVERIFY2(value, name);
            QVERIFY2(!value->text(QAccessible::Value).trimmed().isEmpty(), name);
        }
        // A spin field is a spin button whose text is its coefficient, as the read-out shows it.
        QAccessibleInterface *spin = find(&form, "Коэффициент a1: 1-я производная Y'", QAccessible::SpinBox);
        QVERIFY2(spin && spin->textInterface(), "a1's field is no spin button");
        QCOMPARE(spin->textInterface()->text(0, -1), QString("0.60"));
        QVERIFY(!spin->editableTextInterface());
        // Page Up steps by ten, and the coefficient follows; so does the announcement.
        auto *a1 = testsupport::derivParts(&form).coefficients[1];
        m_told->clear();
        QTest::keyClick(a1->field(), Qt::Key_PageUp);
        QCOMPARE(a1->value(), 2600);
        QCOMPARE(spin->textInterface()->text(0, -1), QString("1.60"));
        const QString first("а1 = 1.60; 1-я производная игрек штрих 1.60");
        QTRY_COMPARE(m_told->texts(), QStringList{first});
        // Keys in quick succession are told once, with the last value.
        QTest::keyClick(a1->field(), Qt::Key_PageDown);
        QTest::keyClick(a1->field(), Qt::Key_Down);
        QCOMPARE(a1->value(), 1500);
        QTRY_COMPARE(m_told->texts(), (QStringList{first, "а1 = 0.50; 1-я производная игрек штрих 0.50"}));
        QTest::keyClick(a1->field(), Qt::Key_Up);
        QCOMPARE(a1->value(), 1600);
        QTRY_COMPARE(m_told->texts().size(), 3);
        // Down to a negative coefficient: the screen keeps its hyphen, the ear hears «минус».
        QTest::keyClick(a1->field(), Qt::Key_PageDown);
        QTest::keyClick(a1->field(), Qt::Key_Down);
        QTest::keyClick(a1->field(), Qt::Key_Down);
        QCOMPARE(a1->value(), 400);
        QCOMPARE(testsupport::derivParts(&form).readouts[1]->text().trimmed(), QString("-0.60"));
        QCOMPARE(spin->textInterface()->text(0, -1), QString("минус 0.60"));
        QTRY_COMPARE(m_told->texts().size(), 4);
        QCOMPARE(m_told->last(), QString("а1 = минус 0.60; 1-я производная игрек штрих минус 0.60"));
        QTest::keyClick(a1->field(), Qt::Key_PageUp);
        QTest::keyClick(a1->field(), Qt::Key_Up);
        QTest::keyClick(a1->field(), Qt::Key_Up);
        QCOMPARE(a1->value(), 1600);
        QTRY_COMPARE(m_told->texts().size(), 5);
        QVERIFY(find(&form, "Увеличить", QAccessible::Button) && find(&form, "Уменьшить", QAccessible::Button));
        QVERIFY(!find(&form, "Up") && !find(&form, "Down"));

        QAccessibleInterface *chart = find(&form, "ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ", QAccessible::Chart);
        QVERIFY(chart);
        // The description of a run of steps follows once the steps have stopped.
        QTRY_VERIFY2(chart->text(QAccessible::Description).contains("наклон касательной 0.60")
                         && chart->text(QAccessible::Description).contains("правая вертикаль длиннее левой"),
                     qPrintable(chart->text(QAccessible::Description)));
        // a3 down to a negative value: the left vertical becomes the longer one, and both
        // now run past the chart's edges.
        auto *a3 = testsupport::derivParts(&form).coefficients[3];
        a3->setValue(-50);
        QTRY_VERIFY2(chart->text(QAccessible::Description)
                         .contains("левая вертикаль длиннее правой, обе выходят за край графика"),
                     qPrintable(chart->text(QAccessible::Description)));
    }

    // A held key: its first step is told, then nothing until it is released, even where
    // the program takes longer between two repeats than an announcement waits.
    void aHeldKeyIsToldAtItsFirstStepAndWhereItEnds()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *a1 = testsupport::derivParts(&form).coefficients[1];
        QWidget *field = a1->field();
        const auto key = [field](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(field, &event);
        };
        key(QEvent::KeyPress, false);
        QTRY_COMPARE(m_told->texts(), QStringList{"а1 = 0.70; 1-я производная игрек штрих 0.70"});
        for (int i = 0; i < 3; ++i) {
            key(QEvent::KeyRelease, true);
            key(QEvent::KeyPress, true);
            // A repeat late by more than an announcement's delay, as on a busy machine.
            QTest::qWait(2 * common::kAnnouncementDelayMs);
            QCOMPARE(m_told->texts().size(), 1);
        }
        QCOMPARE(a1->value(), 2000);
        key(QEvent::KeyRelease, false);
        QTRY_COMPARE(m_told->texts(),
                     (QStringList{"а1 = 0.70; 1-я производная игрек штрих 0.70",
                                  "а1 = 1.00; 1-я производная игрек штрих 1.00"}));
    }

    // Accessible names say what a control is: no designed placeholder such as
    // "(TabSheet1)" or "(Button2)" is spoken after them, in a main window or a title window.
    void namesCarryNoPlaceholder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("derivview") << "derivview";
        QTest::newRow("wingmap") << "wingmap";
        QTest::newRow("iterview") << "iterview";
        QTest::newRow("wingmap's title window") << "title";
    }

    void namesCarryNoPlaceholder()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> form;
        if (window == QLatin1String("title")) {
            form = std::make_unique<wingmap::WingTitle>();
        } else {
            testsupport::closeTitleWindowSoon();
            if (window == QLatin1String("derivview"))
                form = std::make_unique<derivview::DerivWindow>();
            else if (window == QLatin1String("wingmap"))
                form = std::make_unique<wingmap::WingWindow>();
            else
                form = std::make_unique<iterview::IterWindow>();
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRegularExpression placeholder(QStringLiteral("[A-Za-z]+[0-9]+"));
        QStringList named;
        walk(QAccessible::queryAccessibleInterface(form.get()), [&](QAccessibleInterface *a) {
            const QString name = a->text(QAccessible::Name);
            named << name;
            // A designed name is a word and its number, "TabSheet1", not a coefficient's "a1".
            const QRegularExpressionMatch m = placeholder.match(name);
            QVERIFY2(!m.hasMatch() || m.captured().size() <= 3, qPrintable(name));
        });
        // The tree was walked down to the controls with their names.
        QVERIFY2(named.size() > 5, qPrintable(named.join(QLatin1String(" | "))));
    }

    // Before Qt 6.8 an announcement is a notification shown with the text as its name,
    // which the screen reader reads when it comes to the event: on a busy machine after
    // the next announcement. Each keeps its own notification, and so its own text.
    void eachAnnouncementKeepsItsText()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt 6.8 hands the text itself to the screen reader in its announcement event");
#else
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        static QList<QPointer<QObject>> shown;
        static QAccessible::UpdateHandler previous = nullptr;
        shown.clear();
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::ObjectShow && event->object()
                && event->object()->objectName() == QLatin1String("announcement"))
                shown << event->object();
            if (previous)
                previous(event);
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(previous); });
        const QStringList texts = {"а1 = 0.70", "Меняются значения первой производной", "а1 = 0.80"};
        for (const QString &text : texts) {
            const qsizetype before = shown.size();
            common::announce(&window, text);
            QTRY_COMPARE(shown.size(), before + 1);
        }
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(shown.at(i));
            QCOMPARE(QAccessible::queryAccessibleInterface(shown.at(i))->text(QAccessible::Name), texts.at(i));
        }
#endif
    }

    // A held key's repeats step a spin field without telling a screen reader of each new
    // text (Orca would read some of the values on the way, stale by the time it speaks):
    // it hears the first step, and the window announces where the hold ends.
    void heldStepsOfASpinFieldAreUntold_data()
    {
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("told");
        QTest::newRow("a press is told") << false << true;
        QTest::newRow("a repeat is not") << true << false;
    }

    void heldStepsOfASpinFieldAreUntold()
    {
        QFETCH(bool, autoRepeat);
        QFETCH(bool, told);
        QWidget window;
        auto *spin = new common::SpinEdit(&window);
        spin->setRange(-3000, 6000, 100);
        spin->setValue(1600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        static QObject *watched = nullptr;
        static int changes = 0;
        static QAccessible::UpdateHandler previous = nullptr;
        watched = spin->field();
        changes = 0;
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            switch (event->type()) {
            case QAccessible::TextUpdated:
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved:
            case QAccessible::ValueChanged:
                changes += event->object() == watched;
                break;
            default:
                break;
            }
            if (previous)
                previous(event);
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(previous); });
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(spin->field(), &down);
        QCOMPARE(spin->value(), 1500);
        QCOMPARE(changes > 0, told);
    }

    // Tab out of an edit whose text Tab selected drops the selection without telling a
    // screen reader of an empty one while the edit has the focus (Orca says «Текст не
    // выделен.» for it); the empty selection is told once the focus has moved on.
    void leavingAnEditTellsNoEmptySelection()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit *edit = testsupport::wingParts(&form).keyHints[0];
        QLineEdit *next = testsupport::wingParts(&form).keyHints[1];
        struct Told
        {
            bool empty;
            bool focused;
        };
        static QLineEdit *watched = nullptr;
        static QList<Told> selections;
        static QAccessible::UpdateHandler previous = nullptr;
        watched = edit;
        selections.clear();
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::TextSelectionChanged && event->object() == watched) {
                auto *s = static_cast<QAccessibleTextSelectionEvent *>(event);
                selections.append({s->selectionStart() == s->selectionEnd(), watched->hasFocus()});
            }
            if (previous)
                previous(event);
        });
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(previous); });
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(edit->hasSelectedText());
        QCOMPARE(selections.size(), 1); // the whole text, selected as Tab came in
        QVERIFY(!selections.first().empty);
        next->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(next->hasFocus());
        QVERIFY(!edit->hasSelectedText());
        QTRY_COMPARE(selections.size(), 2);
        QVERIFY(selections.last().empty && !selections.last().focused);
        // In the edit, with the focus, a selection dropped is still told at once.
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->deselect();
        QCOMPARE(selections.size(), 4);
        QVERIFY(selections.last().empty && selections.last().focused);
    }

    // The save dialog's size box tells its value as it takes the focus and each change
    // by Up and Down (a screen reader names it by its label only).
    void saveDialogTellsItsSize()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *picture = form.findChild<common::ChartPicture *>("ChartPicture");
        QVERIFY(picture);
        QStringList told;
        QTimer::singleShot(0, [&] {
            auto *dialog = form.findChild<QFileDialog *>("SaveDialog");
            QVERIFY(dialog);
            // Closed however the checks end, so that a failure does not leave it waiting.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            auto *scale = dialog->findChild<QComboBox *>("PictureScale");
            QVERIFY(scale);
            m_told->clear();
            scale->setFocus();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Qt 6.8 gives the box's value itself, which Orca 48 says on focus and on
            // each change: nothing of ours is told besides.
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(scale);
            QVERIFY(box);
            const QString before = box->text(QAccessible::Value);
            QTest::keyClick(scale, Qt::Key_Down);
            QTRY_COMPARE(box->text(QAccessible::Value), scale->currentText());
            told = {before, box->text(QAccessible::Value)};
            QVERIFY(m_told->texts().isEmpty());
#else
            QTRY_COMPARE(m_told->texts().size(), 1);
            QTest::keyClick(scale, Qt::Key_Down);
            QTRY_COMPARE(m_told->texts().size(), 2);
            told = m_told->texts();
#endif
        });
        picture->saveWithDialog();
        QCOMPARE(told.size(), 2);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QVERIFY2(!told[0].isEmpty() && told[0] != told[1], qPrintable(told.join(" | ")));
#else
        QVERIFY2(told[0].startsWith("Размер: ") && told[1].startsWith("Размер: ") && told[0] != told[1],
                 qPrintable(told.join(" | ")));
#endif
    }

    void wingmapValuesAreInTheTree()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The edits on the charts, reached by walking the tree from the window.
        // The key hints and the formula are named as they are read out.
        for (const char *name : {"Xc", "Yc", "R", "var икс цэ:  эф1= минус 0.02,  эф2= +0.02",
                                 "var игрек цэ:  эф3= минус 0.02,  эф4= +0.02", "var эр:  эф5= минус 0.01,  эф6= +0.01",
                                 "дубль-вэ = зет + 1/зет"})
            QVERIFY2(find(&form, QString::fromUtf8(name)), name);
        QAccessibleInterface *xc = find(&form, "Xc");
        QCOMPARE(xc->text(QAccessible::Value).trimmed(), QString("0.10"));
        // Each edit's label says the same as its name (the designed "R " has a blank), so
        // that a screen reader does not say both.
        for (const char *name : {"Xc", "Yc", "R"}) {
            QAccessibleInterface *edit = find(&form, name, QAccessible::EditableText);
            QVERIFY2(edit, name);
            const auto labels = edit->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(name));
        }
        QAccessibleInterface *argument = find(&form, "Преобразование Жуковского - аргумент Z", QAccessible::Chart);
        QAccessibleInterface *function = find(&form, "Преобразование Жуковского - функция W", QAccessible::Chart);
        QVERIFY(argument && function);
        // Told once the announcements still waiting have been told.
        QTRY_VERIFY2(function->text(QAccessible::Description).contains("профиль занимает"),
                     qPrintable(function->text(QAccessible::Description)));
        const QString profile = function->text(QAccessible::Description);

        // F2 with the focus on the redraw button: Xc is rewritten where the tree reads it (the line
        // edit tells an attached screen reader of the change itself).
        testsupport::wingParts(&form).redrawButton->setFocus();
        m_told->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTRY_COMPARE(xc->text(QAccessible::Value).trimmed(), QString("0.12"));
        QTRY_COMPARE(m_told->texts(), QStringList{"икс цэ 0.12"});
        // Keys in quick succession are told once, with the last value.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTRY_COMPARE(m_told->texts(), (QStringList{"икс цэ 0.12", "эр 1.11"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTRY_COMPARE(m_told->texts(), (QStringList{"икс цэ 0.12", "эр 1.11", "эр 1.10"}));
        // The planes' descriptions follow once the keys have stopped.
        QTRY_VERIFY2(argument->text(QAccessible::Description).contains("центр (0.12; 0.10), радиус 1.10"),
                     qPrintable(argument->text(QAccessible::Description)));
        QTRY_VERIFY(function->text(QAccessible::Description) != profile);
        // With the focus on the Z chart, whose description a screen reader reads out when
        // it changes, the value the key changed is heard first, the planes' stories after.
        testsupport::wingParts(&form).argumentChart->setFocus();
        m_told->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        const testsupport::WingParts parts = testsupport::wingParts(&form);
        QTRY_COMPARE(m_told->inOrder(), (QStringList{"эр 1.11", "description of " + parts.argumentChart->objectName(),
                                                     "description of " + parts.functionChart->objectName()}));
    }

    // Xc, Yc and R show the parameters, which only F1 .. F6 change: typing and Return
    // leave the circle as it was and say so; the arrows and Page keys tell the value and
    // its keys, and never reach the Z chart's point cursor around the edit.
    void wingmapParameterEditsTellTheirKeys()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::WingWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const testsupport::WingParts parts = testsupport::wingParts(&form);
        QLineEdit *xc = parts.parameters[0];
        QLineEdit *r = parts.parameters[2];
        QAccessibleInterface *argument = find(&form, "Преобразование Жуковского - аргумент Z", QAccessible::Chart);
        QTRY_VERIFY(argument->text(QAccessible::Description).contains("центр (0.10; 0.10), радиус 1.10"));
        xc->setFocus();
        xc->selectAll();
        QTest::keyClicks(xc, "0.15");
        m_told->clear();
        QTest::keyClick(xc, Qt::Key_Return);
        QTRY_COMPARE(m_told->texts(),
                     QStringList{"икс цэ 0.10: введённое не меняет окружность; икс цэ меняют клавиши эф1 и эф2"});
        QCOMPARE(xc->text(), QString("0.15"));
        const std::pair<Qt::Key, QString> keys[] = {
            {Qt::Key_Up, "икс цэ 0.10; икс цэ меняют клавиши эф1 и эф2"},
            {Qt::Key_Down, "икс цэ 0.10; икс цэ меняют клавиши эф1 и эф2"},
        };
        for (const auto &[key, told] : keys) {
            m_told->clear();
            QTest::keyClick(xc, key);
            QTRY_COMPARE(m_told->texts(), QStringList{told});
        }
        m_told->clear();
        r->setFocus();
        QTest::keyClick(r, Qt::Key_PageUp);
        QTRY_COMPARE(m_told->texts(), QStringList{"эр 1.10; эр меняют клавиши эф5 и эф6"});
        // Nothing else was told (the point cursor), and the circle is as it was.
        testsupport::restFor(3 * common::kAnnouncementDelayMs);
        QCOMPARE(m_told->texts().size(), 1);
        QVERIFY(argument->text(QAccessible::Description).contains("центр (0.10; 0.10), радиус 1.10"));
        // The next F-key writes the value over what was typed.
        m_told->clear();
        QTest::keyClick(r, Qt::Key_F6);
        QTRY_COMPARE(m_told->texts(), QStringList{"икс цэ 0.10, эр 1.11"});
        QCOMPARE(xc->text().trimmed(), QString("0.10"));
    }

    // iterview's explanation below the verdict (texts and formula pictures the keyboard
    // does not reach) is told with the chart, after the picture, and keeps out of the
    // Tab order.
    void iterviewExplanationIsToldWithTheChart()
    {
        iterview::IterWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface *chart = find(&form, "График итераций", QAccessible::Chart);
        QVERIFY(chart);
        // As a screen reader is to say it, the letters by their Russian names, B told from b.
        const QString explanation(
            "Расходящийся итерационный процесс у с индексом ка плюс 1 равно эф от у с индексом ка заменяется "
            "эквивалентным ему сходящимся: у с индексом ка плюс 1 равно дроби: в числителе эф от у с индексом ка "
            "плюс бэ большое, умноженное на у с индексом ка, в знаменателе 1 плюс бэ большое, где бэ большое "
            "равно бэ малое, умноженному на модуль эф штрих.");
        QTRY_VERIFY2(chart->text(QAccessible::Description).endsWith(explanation),
                     qPrintable(chart->text(QAccessible::Description)));
        // Also once the picture has changed.
        const testsupport::IterParts parts = testsupport::iterParts(&form);
        parts.startButton->click();
        QTRY_VERIFY(chart->text(QAccessible::Description).contains("Сейчас"));
        QVERIFY(chart->text(QAccessible::Description).endsWith(explanation));
        for (QWidget *w : {static_cast<QWidget *>(parts.explanation[0]), static_cast<QWidget *>(parts.explanation[1]),
                           static_cast<QWidget *>(parts.explanation[2]), parts.formulas[0], parts.formulas[1],
                           parts.formulas[2]})
            QVERIFY2(w && w->focusPolicy() == Qt::NoFocus, w ? qPrintable(w->objectName()) : "missing");
    }

    void iterviewModeByToggleAndSpokenPath()
    {
        testsupport::IterTwin twin;
        iterview::IterWindow form;
        twin.follow(&form);
        auto *group = testsupport::iterParts(&form).modeGroup;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface *chart = find(&form, "График итераций", QAccessible::Chart);
        QVERIFY2(chart, "the chart has no name of its own");
        QVERIFY(!find(&form, "TChart"));
        QTRY_VERIFY2(chart->text(QAccessible::Description).contains("ещё не начат"),
                     qPrintable(chart->text(QAccessible::Description)));

        // Step mode through the Toggle action, as a screen reader sets it.
        QAccessibleInterface *stepMode = find(&form, "пошаговый", QAccessible::RadioButton);
        QVERIFY(stepMode && stepMode->actionInterface());
        stepMode->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(group->item(1)->isChecked() && !group->item(0)->isChecked());
        QAccessibleInterface *step = find(&form, "ШАГ", QAccessible::Button);
        QVERIFY(step && !step->state().disabled);
        step->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(int(twin.model().iterCount), 1); // Press animates the click: 100 ms
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
        // The step follows the chart's first picture closely, so its description may
        // wait for the program to be idle.
        QTRY_VERIFY2(chart->text(QAccessible::Description).contains("шагов на графике: 1"),
                     qPrintable(chart->text(QAccessible::Description)));
        // And back: Start in automatic mode draws the whole path.
        find(&form, "автоматический", QAccessible::RadioButton)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(group->item(0)->isChecked() && !group->item(1)->isChecked());
        find(&form, " Старт ", QAccessible::Button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(twin.model().iterCount > 1);
        QCOMPARE(testsupport::chartDifference(testsupport::iterParts(&form).chart, twin.chart()), QString());
        QTRY_VERIFY(chart->text(QAccessible::Description).contains("процесс расходится"));
    }

    void mainWindowTellsItsKeysAtStart()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QSKIP("before Qt 6.8 a screen reader reads a main window's keys in its description");
#else
        // The keys are told once, as the window is first activated, not each time.
        iterview::IterWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QString keys = common::spokenText(form.accessibleDescription());
        QVERIFY(keys.contains(QStringLiteral("стрелки выбирают режим")));
        QTRY_COMPARE(m_told->texts(), QStringList{keys});
        auto *start = testsupport::iterParts(&form).startButton;
        start->click();
        QTRY_COMPARE(m_told->texts().size(), 2);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        start->click();
        QTRY_COMPARE(m_told->texts().size(), 3);
        QCOMPARE(m_told->texts().count(keys), 1);
#endif
    }

    void iterviewTellsWhatEveryPressDid()
    {
        iterview::IterWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *increase = testsupport::iterParts(&form).startButton;
        auto *decrease = testsupport::iterParts(&form).decreaseButton;
        // Automatic mode: b and where the path goes, also when the screen shows no verdict;
        // Уменьшить at b = 0.00 says so, each time it is pressed.
        const std::pair<QPushButton *, QString> automatic[] = {
            {increase, "Увеличить, бэ = 0.00, процесс расходится"},
            {decrease, "бэ = 0.00, это наименьшее значение, процесс расходится"},
            {decrease, "бэ = 0.00, это наименьшее значение, процесс расходится"},
            {increase, "бэ = 0.10, процесс расходится"},
            {increase, "бэ = 0.20, процесс расходится"},
            {increase, "бэ = 0.30, процесс сходится"},
        };
        for (const auto &[button, spoken] : automatic) {
            m_told->clear();
            button->click();
            QTRY_COMPARE(m_told->texts(), QStringList{spoken});
        }
        // Step mode: each ШАГ its step and the point it reached, the verdict with the
        // step that shows it, not before.
        iterview::IterWindow stepping;
        stepping.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stepping));
        find(&stepping, "пошаговый", QAccessible::RadioButton)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        auto *step = testsupport::iterParts(&stepping).stepButton;
        for (const char *spoken : {"бэ = 0.00, шаг 1: у = 10.00", "шаг 2: у = минус 20.00",
                                   "шаг 3: у = 40.00, процесс расходится", "шаг 4: у = минус 80.00, процесс расходится"}) {
            m_told->clear();
            step->click();
            QTRY_COMPARE(m_told->texts(), QStringList{QString::fromUtf8(spoken)});
        }
    }

    // The pieces a screen reader asks of a one-line text: always within the text, at its
    // end the last piece, and the line the whole text.
    void lineEditTextBoundaries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const int word = QAccessible::WordBoundary, line = QAccessible::LineBoundary, chr = QAccessible::CharBoundary;
        QTest::newRow("read-out, word at the end") << "  0.0012" << 8 << word << "0.0012" << "  " << "";
        QTest::newRow("read-out, word at 0") << "  0.0012" << 0 << word << "  " << "" << "0.0012";
        QTest::newRow("read-out, line at the end") << "  0.0012" << 8 << line << "  0.0012" << "" << "";
        QTest::newRow("read-out, line at 0") << "  0.0012" << 0 << line << "  0.0012" << "" << "";
        QTest::newRow("read-out, char at the end") << "  0.0012" << 8 << chr << "" << "2" << "";
        QTest::newRow("read-out, last char") << "  0.0012" << 7 << chr << "2" << "1" << "";
        QTest::newRow("spin text, word at the end") << "200" << 3 << word << "200" << "" << "";
        QTest::newRow("Xc, word at the end") << " 0.10" << 5 << word << "0.10" << " " << "";
        QTest::newRow("two words, the middle") << "Xc 0.10" << 3 << word << "0.10" << " " << "";
        QTest::newRow("beyond the end") << "0.10" << 99 << word << "0.10" << "" << "";
        QTest::newRow("empty, word") << "" << 0 << word << "" << "" << "";
        QTest::newRow("empty, line") << "" << 0 << line << "" << "" << "";
        QTest::newRow("memo, line is the whole text") << "\nA b.\nC d." << 0 << line << "\nA b.\nC d." << ""
                                                      << "";
    }

    void lineEditTextBoundaries()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        const auto type = QAccessible::TextBoundaryType(boundary);
        int start = -1, end = -1;
        const QString at = common::LineEditAccessible::pieceAt(text, offset, type, &start, &end);
        QTEST(at, "at");
        QVERIFY(0 <= start && start <= end && end <= text.size());
        QCOMPARE(text.mid(start, end - start), at);
        QTEST(common::LineEditAccessible::pieceBefore(text, offset, type, &start, &end), "before");
        QCOMPARE(text.mid(start, end - start), common::LineEditAccessible::pieceBefore(text, offset, type, &start, &end));
        QTEST(common::LineEditAccessible::pieceAfter(text, offset, type, &start, &end), "after");
    }

    void memosAreReadWhole()
    {
        // wingmap's help text begins with an empty line; derivview's hint wraps.
        common::Memo memo;
        memo.resize(200, 300);
        memo.setText(QString("\r\nПреобразование Жуковского на плоскости комплексного\r\nпеременного."));
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
        QVERIFY(text);
        const QString whole("\nПреобразование Жуковского на плоскости комплексного\nпеременного.");
        QCOMPARE(text->text(0, -1), whole);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), whole);
        QCOMPARE(text->textAtOffset(20, QAccessible::WordBoundary, &start, &end), QString("Жуковского"));
        QVERIFY(text->characterRect(1).isValid());

        // Text inserted through the interface is held to the memo's limit, as a paste is.
        QAccessibleEditableTextInterface *edit = QAccessible::queryAccessibleInterface(&memo)->editableTextInterface();
        QVERIFY(edit);
        edit->insertText(0, QString(common::Memo::kMaxLength, QLatin1Char('x')));
        QCOMPARE(memo.length(), common::Memo::kMaxLength);
        memo.setReadOnly(true);
        edit->deleteText(0, 10);
        QCOMPARE(memo.length(), common::Memo::kMaxLength);
    }

    // An edit or a memo gives a screen reader its text in the spoken form, signs and
    // letters as words; the caret stays on the character it is on in the screen's text.
    void spokenTextKeepsTheCaretOnItsCharacter_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caretBefore");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("atCaret");
        const QString hint(" var Xc:  F1= - 0.02,  F2= +0.02");
        const QString hintSpoken(" var икс цэ:  эф1= минус 0.02,  эф2= +0.02");
        QTest::newRow("key hint, on its number") << false << hint << "0.02," << hintSpoken << "0";
        QTest::newRow("key hint, on a key's letter") << false << hint << "F2=" << hintSpoken << "э";
        QTest::newRow("key hint, at the end") << false << hint << "" << hintSpoken << "";
        QTest::newRow("plain text, as it is") << false << "Home и End" << "End" << "Home и End" << "E";
        const QString remark("Если они равны, y\"'=0. \r\nЕсли правая длиннее (короче), y\"'>0 ( <0). ");
        const QString remarkSpoken(
            "Если они равны, игрек три штриха=0. \nЕсли правая длиннее (короче), игрек три штриха больше нуля ( меньше нуля). ");
        QTest::newRow("remarks, after the comparisons") << true << remark << "). " << remarkSpoken << ")";
        QTest::newRow("remarks, on a word after the letter") << true << remark << "Если правая" << remarkSpoken << "Е";
    }

    void spokenTextKeepsTheCaretOnItsCharacter()
    {
        QFETCH(bool, memo);
        QFETCH(QString, text);
        QFETCH(QString, caretBefore);
        QFETCH(QString, spoken);
        QFETCH(QString, atCaret);
        QLineEdit edit;
        common::Memo memoWidget;
        QWidget *widget = memo ? static_cast<QWidget *>(&memoWidget) : &edit;
        memo ? memoWidget.setText(text) : edit.setText(text);
        widget->resize(600, 200);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        // The screen's own text, a line break one character, and the caret on `caretBefore`.
        const QString screen = memo ? QString(text).replace("\r\n", "\n") : text;
        const int caret = caretBefore.isEmpty() ? int(screen.size()) : int(screen.lastIndexOf(caretBefore));
        QVERIFY(caret >= 0);
        QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(widget)->textInterface();
        QVERIFY(iface);
        iface->setCursorPosition(0);
        memo ? memoWidget.setTextCursor([&] {
            QTextCursor c = memoWidget.textCursor();
            c.setPosition(caret);
            return c;
        }())
             : edit.setCursorPosition(caret);
        QCOMPARE(iface->text(0, -1), spoken);
        QCOMPARE(iface->characterCount(), int(spoken.size()));
        const int at = iface->cursorPosition();
        QCOMPARE(iface->text(at, at + 1), atCaret);
        // Set back through the interface, the caret lands where it was.
        iface->setCursorPosition(0);
        iface->setCursorPosition(at);
        QCOMPARE(memo ? memoWidget.textCursor().position() : edit.cursorPosition(), caret);
    }

    // A read-out cannot be typed into; nor can it be edited through its interface.
    void readOutsRefuseEdits()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface *readOut = find(&form, "1-я производная Y'", QAccessible::EditableText);
        QVERIFY(readOut && readOut->editableTextInterface() && readOut->state().readOnly);
        const QString before = readOut->textInterface()->text(0, -1);
        readOut->editableTextInterface()->insertText(0, "9");
        readOut->editableTextInterface()->deleteText(0, 4);
        readOut->setText(QAccessible::Value, "1.00");
        QCOMPARE(readOut->textInterface()->text(0, -1), before);
    }

    void pictureMenuFromTheKeyboardSelectsItsFirstItem()
    {
        testsupport::closeTitleWindowSoon();
        derivview::DerivWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *chart = testsupport::derivParts(&form).chart;
        chart->setFocus();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), chart->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(chart, &key);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->text(), QString("Копировать рисунок"));
        menu->close();
    }

private:
    std::unique_ptr<testsupport::Announcements> m_told;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
