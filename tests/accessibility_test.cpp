// The windows as a screen reader reads them, in-process: the accessible tree from
// each main window down, the values a student reads found by their names, the
// radio items' Toggle action, and chart descriptions that follow the picture.

#include "aboutbox.h"
#include "controls.h"
#include "spinedit.h"
#include "titlewindow.h"

#include "derivview/unit1.h"
#include "iterview/unit1.h"
#include "wingmap/wingform.h"

#include <QAccessible>
#include <QPushButton>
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
    // The title window a main window opened is the program's to release, as main() does.
    void cleanup() { frmAbout::ReleaseTitleWindow(); }

    void derivviewReadsItsValuesAndPicture()
    {
        testsupport::closeTitleWindowSoon();
        derivview::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
        for (const char *name : {"Функция  Y", "1-я производная Y'", "2-я производная Y''", "3-я производная Y'''"}) {
            QAccessibleInterface *value = find(&form, QString::fromUtf8(name), QAccessible::EditableText);
            QVERIFY2(value, name);
            QVERIFY2(!value->text(QAccessible::Value).trimmed().isEmpty(), name);
        }
        QAccessibleInterface *spin = find(&form, "Коэффициент a1: 1-я производная Y'", QAccessible::EditableText);
        QVERIFY2(spin, "the field of SpinEdit1 does not say its coefficient");
        QVERIFY(find(&form, "Увеличить", QAccessible::Button) && find(&form, "Уменьшить", QAccessible::Button));
        QVERIFY(!find(&form, "Up") && !find(&form, "Down"));

        QAccessibleInterface *chart = find(&form, "ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ", QAccessible::Chart);
        QVERIFY(chart);
        const QString before = chart->text(QAccessible::Description);
        QVERIFY2(before.contains("наклон касательной 0.60") && before.contains("правая вертикаль длиннее левой"),
                 qPrintable(before));
        // a3 down to a negative value: the left vertical becomes the longer one, and both
        // now run past the chart's edges.
        auto *a3 = form.findChild<common::SpinEdit *>("SpinEdit3");
        a3->setValue(-50);
        QTRY_VERIFY2(chart->text(QAccessible::Description)
                         .contains("левая вертикаль длиннее правой, обе выходят за край графика"),
                     qPrintable(chart->text(QAccessible::Description)));
    }

    void wingmapValuesAreInTheTree()
    {
        testsupport::closeTitleWindowSoon();
        wingmap::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The edits on the charts, reached by walking the tree from the window.
        for (const char *name : {"Xc", "Yc", "R", "var Xc:  F1= - 0.02,  F2= +0.02", "var Yc:  F3= - 0.02,  F4= +0.02",
                                 "var R:  F5= - 0.01,  F6= +0.01", "W = Z + 1/Z"})
            QVERIFY2(find(&form, QString::fromUtf8(name)), name);
        QAccessibleInterface *xc = find(&form, "Xc");
        QCOMPARE(xc->text(QAccessible::Value).trimmed(), QString("0.10"));
        QAccessibleInterface *argument = find(&form, "Преобразование Жуковского - аргумент Z", QAccessible::Chart);
        QAccessibleInterface *function = find(&form, "Преобразование Жуковского - функция W", QAccessible::Chart);
        QVERIFY(argument && function);
        const QString profile = function->text(QAccessible::Description);
        QVERIFY2(profile.contains("профиль занимает"), qPrintable(profile));

        // F2 with the focus on Button1: Xc is rewritten where the tree reads it (the line
        // edit tells an attached screen reader of the change itself).
        form.findChild<QPushButton *>("Button1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTRY_COMPARE(xc->text(QAccessible::Value).trimmed(), QString("0.12"));
        QVERIFY2(argument->text(QAccessible::Description).contains("центр (0.12; 0.10), радиус 1.10"),
                 qPrintable(argument->text(QAccessible::Description)));
        QVERIFY(function->text(QAccessible::Description) != profile);
    }

    void iterviewModeByToggleAndSpokenPath()
    {
        iterview::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface *chart = find(&form, "График итераций", QAccessible::Chart);
        QVERIFY2(chart, "the chart has no name of its own");
        QVERIFY(!find(&form, "TChart"));
        QVERIFY(chart->text(QAccessible::Description).contains("ещё не начат"));

        // Step mode through the Toggle action, as a screen reader sets it.
        QAccessibleInterface *stepMode = find(&form, "пошаговый", QAccessible::RadioButton);
        QVERIFY(stepMode && stepMode->actionInterface());
        stepMode->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!form.autoMode());
        QAccessibleInterface *step = find(&form, "ШАГ", QAccessible::Button);
        QVERIFY(step && !step->state().disabled);
        step->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(int(form.model().IterCount), 1); // Press animates the click: 100 ms
        QVERIFY2(chart->text(QAccessible::Description).contains("шагов на графике: 1"),
                 qPrintable(chart->text(QAccessible::Description)));
        // And back: Start in automatic mode draws the whole path.
        find(&form, "автоматический", QAccessible::RadioButton)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form.autoMode());
        find(&form, " Старт ", QAccessible::Button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(form.model().IterCount > 1);
        QVERIFY(chart->text(QAccessible::Description).contains("процесс расходится"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
