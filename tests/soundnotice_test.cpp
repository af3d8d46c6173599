// SPDX-License-Identifier: GPL-3.0-or-later
// Without a sound device, a trace asked for is told on the screen too: once a run,
// over the chart's plot area, whole, for a while.

#include "common/pointcursor.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTest>

namespace {

QList<QLabel *> notices()
{
    QList<QLabel *> found;
    for (QWidget *top : QApplication::topLevelWidgets())
        found << top->findChildren<QLabel *>("noSoundNotice");
    return found;
}

} // namespace

class SoundNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void toldOnceOverTheChart()
    {
        std::unique_ptr<QWidget> form = testsupport::openWindow("derivview");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QChartView *chart = testsupport::programChart(form.get());
        QVERIFY(chart);
        chart->setFocus(Qt::TabFocusReason);
        // Pressed again and again, as a teacher does who hears nothing: one notice.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(chart, Qt::Key_Space);
        QCOMPARE(notices().size(), 1); // at once, in the press
        QLabel *notice = notices().first();
        QCOMPARE(notice->parentWidget(), chart->viewport());
        QCOMPARE(notice->text(), QString::fromUtf8(common::NoSoundDeviceText));
        QVERIFY(notice->isVisible());
        // Over the plot area, and the whole text in the label.
        const QRect plot = chart->mapFromScene(chart->chart()->plotArea()).boundingRect();
        QVERIFY2(plot.contains(notice->geometry()), qPrintable(QString("%1,%2 %3x%4").arg(notice->x()).arg(notice->y())
                                                                  .arg(notice->width()).arg(notice->height())));
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QVERIFY(notice->width() >= notice->minimumSizeHint().width());
        // It goes by itself, and a later press in another program's window tells it no more.
        QTRY_VERIFY_WITH_TIMEOUT(notices().isEmpty(), common::NoSoundNoticeMs + 3000);
        std::unique_ptr<QWidget> other = testsupport::openWindow("iterview");
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        QChartView *path = testsupport::programChart(other.get());
        QVERIFY(path);
        path->setFocus(Qt::TabFocusReason);
        QTest::keyClick(path, Qt::Key_Space);
        QTest::keyClick(chart, Qt::Key_Space);
        QCoreApplication::processEvents();
        QVERIFY(notices().isEmpty());
    }
};

QTEST_MAIN(SoundNoticeTest)
#include "soundnotice_test.moc"
