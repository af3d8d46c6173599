/*
 * Checks that a StaticText grows wider with its caption and gives that caption as its accessible
 * name.
 */
#include "common/qt/statictext.h"

#include <QSignalSpy>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <limits>

using namespace common;

class StaticTextTest : public QObject
{
    Q_OBJECT

private slots:
    void staticTextSizesToItsText()
    {
        StaticText text;
        // One blank sets the width to compare with, so no pixel count tied to a font is needed.
        text.setCaption(" ");
        const int narrow = text.width();
        text.setCaption("процесс расходится");
        QVERIFY(text.width() > narrow);
        QCOMPARE(text.accessibleName(), QString("процесс расходится"));
    }
};

QTEST_MAIN(StaticTextTest)
#include "statictext_test.moc"
