// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/statictext.h"

#include <QTest>

using namespace common;

// Checks that a StaticText grows with its caption and offers the caption as its accessible name,
// so a screen reader reads the text shown.
class StaticTextTest : public QObject
{
    Q_OBJECT

private slots:
    void staticTextSizesToItsText()
    {
        StaticText text;
        text.setCaption(" ");
        const int narrow = text.width();
        text.setCaption("процесс расходится");
        QVERIFY(text.width() > narrow);
        QCOMPARE(text.accessibleName(), QString("процесс расходится"));
    }
};

QTEST_MAIN(StaticTextTest)
#include "statictext_test.moc"
