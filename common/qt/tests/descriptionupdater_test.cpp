// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's description as a screen reader is told of it: a change on its own at once,
// a run of changes (a held key) at its first and its last, nothing that is no change.
// Run where the accessibility bridge is active, so that descriptions are told.

#include "common/qt/announcement.h"
#include "common/qt/descriptionupdater.h"
#include "tests/support/rest.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

QWidget *g_control = nullptr;
QStringList *g_told = nullptr;

// Records each description the control's bridge is told, as it is then.
void record(QAccessibleEvent *event)
{
    if (g_told && event->type() == QAccessible::DescriptionChanged && event->object() == g_control)
        *g_told << g_control->accessibleDescription();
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

        QTest::newRow("a change on its own") << QStringList{"a"} << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("a run: its first at once, its last once quiet")
            << QStringList{"a", "b", "c"} << QStringList{"a"} << QStringList{"a", "c"};
        QTest::newRow("changes apart: each at once")
            << QStringList{"a", "~", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("a run back where it began: no change to tell")
            << QStringList{"a", "b", "a"} << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("the same description again: no change to tell")
            << QStringList{"before"} << QStringList{} << QStringList{};
        QTest::newRow("the same after a pause")
            << QStringList{"a", "~", "a"} << QStringList{"a"} << QStringList{"a"};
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

private:
    std::unique_ptr<QWidget> m_control;
    common::DescriptionUpdater *m_updater = nullptr;
    QStringList m_told;
    QAccessible::UpdateHandler m_previous = nullptr;
};

QTEST_MAIN(DescriptionUpdaterTest)
#include "descriptionupdater_test.moc"
