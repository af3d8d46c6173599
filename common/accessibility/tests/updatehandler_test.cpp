// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/accessibility.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

class UpdateHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // The programs' own update handler hands the events it keeps to the screen reader's
    // bridge. A handler installed after it, which hands its events on to it, as the
    // tests' recorders do, keeps receiving every event, not only the first.
    void aHandlerInstalledLaterKeepsItsEvents()
    {
        common::installAccessibility();
        static int seen = 0;
        static QAccessible::UpdateHandler previous = nullptr;
        previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            ++seen;
            if (previous)
                previous(event);
        });
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(QAccessible::isActive());
        const int before = seen;
        for (int i = 0; i < 3; ++i) {
            QAccessibleEvent event(&window, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(seen - before, 3);
    }
};

QTEST_MAIN(UpdateHandlerTest)
#include "updatehandler_test.moc"
