// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"
#include "common/widgets/controls.h"
#include "derivview/derivtitle.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "wingmap/wingtitle.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTest>
#include <QSignalSpy>
#include <QTimer>

using namespace common;

class TitleWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndOutline_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("width");
        QTest::newRow("derivview") << int(testsupport::Title::Derivview) << 700;
        QTest::newRow("wingmap") << int(testsupport::Title::Wingmap) << 900;
    }

    void sizesAndOutline()
    {
        QFETCH(int, variant);
        QFETCH(int, width);
        const std::unique_ptr<common::TitleWindow> boxOwner = testsupport::newTitleWindow(testsupport::Title(variant));
        common::TitleWindow &box = *boxOwner;
        box.applyRoundedOutline();
        QCOMPARE(box.size(), QSize(width, 396));
        QCOMPARE(box.windowTitle(), QString("About"));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        const QRegion mask = box.mask();
        const int w = width, h = 396;
        // The corners are cut along quarter circles of radius 25 px.
        for (QPoint corner : {QPoint(2, 2), QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3), QPoint(0, 0)})
            QVERIFY2(!mask.contains(corner), qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        // Just inside the rounded edge: 24 px from the corner circle's centre.
        for (QPoint inside : {QPoint(9, 9), QPoint(w - 10, 9), QPoint(9, h - 10), QPoint(w - 10, h - 10)})
            QVERIFY2(mask.contains(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
        QVERIFY(mask.contains(QPoint(w / 2, 0)));
        QVERIFY(mask.contains(QPoint(0, h / 2)));
        QVERIFY(!mask.contains(QPoint(w, h / 2)));
    }

    // Both pages of wingmap's title window have a client area of 852 × 352, 4 px
    // inside the page control's sides and bottom edge, under the tab row.
    void pagesHaveTheirDesignedClientArea()
    {
        wingmap::WingTitle box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTabWidget *pages = testsupport::titlePages(&box);
        QCOMPARE(pages->geometry(), QRect(20, 0, 860, 380));
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QWidget *page = pages->widget(i);
            const QRect client(page->mapTo(pages, QPoint(0, 0)), page->size());
            QCOMPARE(client, QRect(4, 24, 852, 352));
        }
        QCOMPARE(testsupport::titlePanel(pages)->geometry(), QRect(0, 0, 852, 352));
        QVERIFY(pages->tabBar()->geometry().bottom() < 24);
    }

    // The release of CMakeLists.txt stands on the line of the designed «Version» label,
    // after it and clear of it, inside the panel; the label keeps its text.
    void showsTheRelease_data() { sizesAndOutline_data(); }

    void showsTheRelease()
    {
        QFETCH(int, variant);
        const std::unique_ptr<common::TitleWindow> boxOwner = testsupport::newTitleWindow(testsupport::Title(variant));
        common::TitleWindow &box = *boxOwner;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QLabel *label = testsupport::titleVersionLabel(&box);
        const QLabel *number = testsupport::titleReleaseNumber(&box);
        QVERIFY(label && number);
        QCOMPARE(label->text(), QString("Version"));
        QCOMPARE(number->text(), QString(MATHVIEWS_VERSION));
        QCOMPARE(number->parentWidget(), label->parentWidget());
        QCOMPARE(number->y(), label->y());
        QVERIFY(number->x() > label->geometry().right() + 1);
        QVERIFY(number->isVisible());
        QVERIFY(number->parentWidget()->rect().contains(number->geometry()));
    }

    void outlineFollowsTheActualSize()
    {
        const QRegion r = TitleWindow::roundRectRegion(1800, 792);
        QVERIFY(!r.contains(QPoint(1797, 789)));
        QVERIFY(r.contains(QPoint(1790, 782)));
        QVERIFY(r.contains(QPoint(900, 791)));
    }

    void derivviewClosesByOkOrTimer()
    {
        {
            QTimer::singleShot(0, [] { testsupport::titleOkButton(testsupport::shownTitleWindow())->click(); });
            const std::unique_ptr<TitleWindow> box = showTitleWindow(std::make_unique<derivview::DerivTitle>());
            QVERIFY(box);
            QVERIFY(!box->isVisible());
            // A later tick of the still running timer finds the window closed: it
            // neither ends the dialog a second time nor takes the hidden window,
            // which lives as long as its owner keeps it.
            QVERIFY(testsupport::titleTimer(box.get())->isActive());
            QPointer<TitleWindow> alive = box.get();
            QSignalSpy finished(box.get(), &QDialog::finished);
            testsupport::titleTimer(box.get())->start(1);
            QTest::qWait(20);
            QVERIFY(alive);
            QVERIFY(!box->isVisible());
            QCOMPARE(finished.count(), 0);
        }
        {
            QTimer::singleShot(0, [] {
                TitleWindow *box = testsupport::shownTitleWindow();
                QVERIFY(box);
                QCOMPARE(testsupport::titleTimer(box)->interval(), 15000);
                QVERIFY(testsupport::titleTimer(box)->isActive());
                QVERIFY(box->isVisible());
                // The same timer and connection, fired early so no test waits 15 s.
                testsupport::titleTimer(box)->start(1);
            });
            QVERIFY(!showTitleWindow(std::make_unique<derivview::DerivTitle>())->isVisible());
        }
        QVERIFY(!testsupport::shownTitleWindow());
    }

    void wingmapPagesAndButtons()
    {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            TitleWindow *box = testsupport::shownTitleWindow();
            QVERIFY(box);
            QVERIFY(box->isVisible());
            QCOMPARE(testsupport::titlePages(box)->currentIndex(), 0);
            QCOMPARE(testsupport::titleHelpMemo(box)->text(), wingmap::WingTitle::helpText());
            testsupport::titleOkButton(box)->click();
            QVERIFY(box->isVisible());
            QCOMPARE(testsupport::titlePages(box)->currentIndex(), 1);
            testsupport::titlePages(box)->setCurrentIndex(0);
            testsupport::titlePages(box)->setCurrentIndex(1);
            testsupport::titleHelpMemo(box)->setText("typed by a student");
            checked = true;
            testsupport::titleHelpOkButton(box)->click();
        });
        {
            const std::unique_ptr<TitleWindow> box = showTitleWindow(std::make_unique<wingmap::WingTitle>());
            QVERIFY(checked);
            QVERIFY(!box->isVisible());
            QVERIFY(!testsupport::titleTimer(box.get()));
        }
        // A new window starts on the title page with the full help text again.
        bool again = false;
        QTimer::singleShot(0, [&] {
            TitleWindow *box = testsupport::shownTitleWindow();
            QVERIFY(box);
            QCOMPARE(testsupport::titlePages(box)->currentIndex(), 0);
            QCOMPARE(testsupport::titleHelpMemo(box)->text(), wingmap::WingTitle::helpText());
            again = true;
            testsupport::titleHelpOkButton(box)->click();
        });
        showTitleWindow(std::make_unique<wingmap::WingTitle>());
        QVERIFY(again);
    }

    // The help text tells a student the six keys that work the circle, in lines broken
    // the way the memo keeps them, and its memo shows it whole, with nothing to scroll.
    void helpTextNamesTheKeysAndShowsWhole()
    {
        const QString text = wingmap::WingTitle::helpText();
        for (int f = 1; f <= 6; ++f)
            QVERIFY2(text.contains(QString("F%1").arg(f)), qPrintable(QString("F%1").arg(f)));
        QCOMPARE(text.count("\r\n"), text.count('\n'));
        QVERIFY(!text.endsWith("\r\n"));

        wingmap::WingTitle box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        testsupport::titlePages(&box)->setCurrentIndex(1);
        common::Memo *memo = testsupport::titleHelpMemo(&box);
        QTRY_VERIFY(memo->isVisible());
        QCOMPARE(memo->text(), text);
        // The memo wraps long lines and shows no scroll bars: all of it must fit.
        QVERIFY2(memo->document()->size().height() <= memo->viewport()->height(),
                 qPrintable(QString("%1 px of text in %2 px")
                                .arg(memo->document()->size().height())
                                .arg(memo->viewport()->height())));
    }
};

QTEST_MAIN(TitleWindowTest)
#include "titlewindow_test.moc"
