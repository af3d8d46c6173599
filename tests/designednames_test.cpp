// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' tables of designed names against the finders the tests reach parts
// with: every part a finder looks for is there, of its kind, and no designed name
// stands for two parts of one window.

#include "common/application/titlewindow.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowparts.h"
#include "tests/support/wingparts.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Parts = QList<QObject *>;

// Every part the finder of `program` gives, series included.
Parts partsOf(const QString &program, const QWidget *window)
{
    Parts all;
    const auto add = [&all](auto *...parts) { ((all << static_cast<QObject *>(parts)), ...); };
    const auto addAll = [&all](const auto &parts) {
        for (auto *part : parts)
            all << static_cast<QObject *>(part);
    };
    if (program == "derivview") {
        const testsupport::DerivParts p = testsupport::derivParts(window);
        add(p.leftPanel, p.coefficientPanel, p.chartPanel, p.heading, p.instruction, p.hint, p.remarks, p.chart);
        addAll(p.coefficients);
        addAll(p.readouts);
        addAll(p.series);
    } else if (program == "wingmap") {
        const testsupport::WingParts p = testsupport::wingParts(window);
        add(p.redrawButton, p.idleButton, p.titleButton, p.argumentChart, p.functionChart, p.formula);
        addAll(p.parameters);
        addAll(p.keyHints);
        addAll(p.argumentSeries);
        addAll(p.functionSeries);
    } else {
        const testsupport::IterParts p = testsupport::iterParts(window);
        add(p.buttonPanel, p.modeGroup, p.dampingLabel, p.coefficientLabel, p.startButton, p.decreaseButton,
            p.stepButton, p.pages, p.chartPage, p.emptyPage, p.chart, p.coefficient, p.verdict, p.verdictTail);
        addAll(p.series);
        addAll(p.explanation);
        addAll(p.formulas);
    }
    return all;
}

// Empty when each of `parts` is found, no two are the same part, and no other object
// under `root` (or on its charts) carries the name of one of them; else what is wrong.
QString tableFault(const QObject *root, const Parts &parts)
{
    QSet<const QObject *> seen;
    QList<const QObject *> named = root->findChildren<const QObject *>();
    named << root;
    for (const QChartView *view : root->findChildren<const QChartView *>())
        for (const QAbstractSeries *s : view->chart()->series())
            named << s;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QObject *part = parts[i];
        if (!part)
            return QStringLiteral("part %1 of the finder is missing").arg(i);
        if (seen.contains(part))
            return QStringLiteral("%1 is found for two roles").arg(part->objectName());
        seen.insert(part);
        const qsizetype sameName = std::count_if(named.cbegin(), named.cend(), [part](const QObject *o) {
            return o->objectName() == part->objectName();
        });
        if (sameName != 1)
            return QStringLiteral("%1 names %2 objects").arg(part->objectName()).arg(sameName);
    }
    return {};
}

} // namespace

class DesignedNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindows_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("parts");
        QTest::newRow("derivview") << "derivview" << 8 + 4 + 4 + 5;
        QTest::newRow("wingmap") << "wingmap" << 6 + 3 + 3 + 4 + 4;
        QTest::newRow("iterview") << "iterview" << 14 + 3 + 3 + 3;
    }

    void mainWindows()
    {
        QFETCH(QString, program);
        QFETCH(int, parts);
        const std::unique_ptr<QWidget> window = testsupport::openWindow(program);
        QVERIFY(window);
        const Parts found = partsOf(program, window.get());
        QCOMPARE(found.size(), qsizetype(parts));
        const QString fault = tableFault(window.get(), found);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void titleWindows_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("pages"); // wingmap's title and help pages, else derivview's timer
        QTest::newRow("derivview") << int(testsupport::Title::Derivview) << false;
        QTest::newRow("wingmap") << int(testsupport::Title::Wingmap) << true;
    }

    void titleWindows()
    {
        QFETCH(int, variant);
        QFETCH(bool, pages);
        const std::unique_ptr<common::TitleWindow> boxOwner = testsupport::newTitleWindow(testsupport::Title(variant));
        const common::TitleWindow &box = *boxOwner;
        Parts found{testsupport::titleOkButton(&box), testsupport::titlePanel(&box),
                    testsupport::titleVersionLabel(&box), testsupport::titleReleaseNumber(&box)};
        if (pages)
            found << testsupport::titleHelpOkButton(&box) << testsupport::titlePages(&box)
                  << testsupport::titleHelpMemo(&box);
        else
            found << testsupport::titleTimer(&box);
        const QString fault = tableFault(&box, found);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // What a variant lacks, its finders do not find.
        QCOMPARE(testsupport::titleTimer(&box) == nullptr, pages);
        QCOMPARE(testsupport::titlePages(&box) == nullptr, !pages);
    }
};

QTEST_MAIN(DesignedNamesTest)
#include "designednames_test.moc"
