// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's description as a screen reader is told of it: a change on its own at once,
// a run of changes (a held key) at its first and its last, nothing that is no change.
// Run where the accessibility bridge is active, so that descriptions are told.

#include "common/accessibility/announcement.h"
#include "common/accessibility/descriptionupdater.h"
#include "tests/support/rest.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

QWidget *g_control = nullptr;
QStringList *g_told = nullptr;

// Records each description the control's bridge is told, as it is then, and each
// announcement of the control as "told " and its text.
void record(QAccessibleEvent *event)
{
    if (!g_told)
        return;
    if (event->type() == QAccessible::DescriptionChanged && event->object() == g_control)
        *g_told << g_control->accessibleDescription();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement && event->object() == g_control)
        *g_told << QStringLiteral("told ") + static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    // Before Qt 6.8 an announcement is the window's notification, shown with the text as its name.
    if (event->type() == QAccessible::ObjectShow && event->object() && event->object()->parent() == g_control
        && event->object()->objectName() == QLatin1String("announcement"))
        *g_told << QStringLiteral("told ") + static_cast<QWidget *>(event->object())->accessibleName();
#endif
}

// Until the updater has been idle long enough to tell what waits.
void waitForQuiet()
{
    testsupport::restFor(common::kAnnouncementDelayMs * 2);
}

} // namespace

class DescriptionUpdaterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bridge turns active once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        m_previous = QAccessible::installUpdateHandler(record);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(m_previous); }

    void init()
    {
        m_control = std::make_unique<QWidget>();
        m_control->setAccessibleDescription(QStringLiteral("before"));
        m_updater = new common::DescriptionUpdater(m_control.get());
        g_control = m_control.get();
        g_told = &m_told;
        m_told.clear();
    }

    void cleanup()
    {
        g_told = nullptr;
        g_control = nullptr;
        m_control.reset();
    }

    // `steps`: the descriptions set one after another at once, "~" for a pause until the
    // updater is quiet.
    void toldAtOnceAndOnceQuiet_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("atOnce");
        QTest::addColumn<QStringList>("onceQuiet");

        QTest::newRow("a change on its own") << QStringList{"один"} << QStringList{"один"} << QStringList{"один"};
        QTest::newRow("a run: its first at once, its last once quiet")
            << QStringList{"один", "два", "три"} << QStringList{"один"} << QStringList{"один", "три"};
        QTest::newRow("changes apart: each at once")
            << QStringList{"один", "~", "два"} << QStringList{"один", "два"} << QStringList{"один", "два"};
        QTest::newRow("a run back where it began: no change to tell")
            << QStringList{"один", "два", "один"} << QStringList{"один"} << QStringList{"один"};
        QTest::newRow("the same description again: no change to tell")
            << QStringList{"before"} << QStringList{} << QStringList{};
        QTest::newRow("the same after a pause")
            << QStringList{"один", "~", "один"} << QStringList{"один"} << QStringList{"один"};
    }

    void toldAtOnceAndOnceQuiet()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, onceQuiet);

        for (const QString &step : steps) {
            if (step == QLatin1String("~"))
                waitForQuiet();
            else
                m_updater->setDescription(step);
        }
        QCOMPARE(m_told, atOnce);
        waitForQuiet();
        QCOMPARE(m_told, onceQuiet);
        // What is shown is what was set last.
        QCOMPARE(m_control->accessibleDescription(), steps.last());
    }

    // `steps`: "!" and a text announce it from the control, "~" waits until the program
    // is idle, anything else is set as the description. Nothing is told at once while an
    // announcement waits; then the announcement, and after it the latest description.
    void announcementFirst_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("a key's value, then the description")
            << QStringList{"!R 1.11", "один"} << QStringList{"told эр 1.11", "один"};
        QTest::newRow("quick keys: the last value, then the last description only")
            << QStringList{"!x 1", "один", "!x 2", "два", "!x 3", "три"} << QStringList{"told икс 3", "три"};
        QTest::newRow("an announcement not told again still lets the description through")
            << QStringList{"!R 1.11", "~", "!R 1.11", "один"} << QStringList{"told эр 1.11", "один"};
        QTest::newRow("signs as words in both")
            << QStringList{"!Yc -0.02", "центр (0.10; -0.02)"}
            << QStringList{"told игрек цэ минус 0.02", "центр (0.10; минус 0.02)"};
    }

    void announcementFirst()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);

        m_control->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_control.get()));
        QStringList atOnce;
        for (const QString &step : steps) {
            if (step == QLatin1String("~")) {
                const qsizetype before = m_told.size();
                QTRY_VERIFY(m_told.size() > before);
                atOnce = m_told;
            } else if (step.startsWith(QLatin1Char('!'))) {
                common::announce(m_control.get(), step.mid(1));
            } else {
                m_updater->setDescription(step);
            }
        }
        QCOMPARE(m_told, atOnce);
        QTRY_COMPARE(m_told, told);
    }

private:
    std::unique_ptr<QWidget> m_control;
    common::DescriptionUpdater *m_updater = nullptr;
    QStringList m_told;
    QAccessible::UpdateHandler m_previous = nullptr;
};

QTEST_MAIN(DescriptionUpdaterTest)
#include "descriptionupdater_test.moc"
