// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/radiogroup.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace common;

// Drives a two-item RadioGroup by mouse, arrow key and accessible action, and checks that its
// clicked signal comes once per change of item and not at all when the checked item is clicked
// again. The data slot supplies the way in, the item aimed at and the reports expected; the test
// slot runs once per row with a fresh group.
class RadioGroupTest : public QObject
{
    Q_OBJECT

private slots:
    void radioGroupReportsEveryChangeOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("reports");
        QTest::newRow("mouse on the other item") << "mouse" << 1 << 1;
        QTest::newRow("mouse on the checked item") << "mouse" << 0 << 0;
        QTest::newRow("arrow key") << "key" << 1 << 1;
        QTest::newRow("accessible Toggle") << "toggle" << 1 << 1;
    }

    void radioGroupReportsEveryChangeOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, target);
        QFETCH(int, reports);
        RadioGroup group;
        group.resize(145, 49);
        group.setItems({"автоматический", "пошаговый"});
        // Checked before the spy exists, so a signal raised by this set-up is not counted.
        group.setItemIndex(0);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QSignalSpy clicked(&group, &RadioGroup::clicked);
        QRadioButton *item = group.item(target);
        if (how == "mouse") {
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (how == "key") {
            group.item(0)->setFocus();
            QTest::keyClick(group.item(0), Qt::Key_Down);
        } else {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
            QVERIFY(a && a->actionInterface());
            const QString action = QAccessibleActionInterface::toggleAction();
            QVERIFY(a->actionInterface()->actionNames().contains(action));
            a->actionInterface()->doAction(action);
        }
        // Compared without waiting, so the signal has to come during the input itself.
        QCOMPARE(clicked.count(), reports);
        QCOMPARE(group.itemIndex(), target);
    }
};

QTEST_MAIN(RadioGroupTest)
#include "radiogroup_test.moc"
