// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/labelededit.h"
#include "common/widgets/undobounds.h"

#include <QSignalSpy>
#include <QTest>

using namespace common;

// Checks the count of edited characters on its own, then the bounded undo history through a
// LabeledEdit that receives real key presses and pastes. boundUndoHistory is not called here, so
// the test also requires LabeledEdit to come with the bound.
class UndoBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void editedCharactersCountsWhatTheHistoryHolds_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("held");
        QTest::newRow("typed") << "ab" << "abc" << 1;
        QTest::newRow("deleted in the middle") << "abcd" << "abd" << 1;
        // No common start or end: 4 characters removed plus 4 inserted.
        QTest::newRow("same length replaced") << "aaaa" << "bbbb" << 8;
        QTest::newRow("one letter replaced") << "abc" << "axc" << 2;
        QTest::newRow("all removed") << "abc" << "" << 3;
        QTest::newRow("unchanged") << "abc" << "abc" << 0;
        // The common start takes both letters of "aa", leaving none for the common end; without
        // that limit they would be counted twice.
        QTest::newRow("doubled letter") << "aa" << "aaa" << 1;
        QTest::newRow("from empty") << "" << "abc" << 3;
    }

    void editedCharactersCountsWhatTheHistoryHolds()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, held);
        QCOMPARE(int(editedCharacters(before, after)), held);
    }

    void lineEditUndoHistoryIsBounded()
    {
        QWidget parent;
        auto edit = new LabeledEdit(&parent);
        edit->setLabel("Xc ", LabeledEdit::LabelSide::Left);
        QSignalSpy changed(edit, &LabeledEdit::changed);
        for (int i = 0; i < 120; ++i)
            QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(edit->text(), QString(120, 'a'));
        QCOMPARE(edit->cursorPosition(), 120);
        // Restarting the history sets the text again with signals blocked, so the count stays at
        // one per key.
        QCOMPARE(changed.count(), 120);
        // The history started anew at the 21st, 42nd, 63rd, 84th and 105th edit.
        for (int i = 0; i < 30; ++i)
            edit->undo();
        QCOMPARE(edit->text(), QString(105, 'a'));
        // A paste of 10,000 characters is not kept for undo.
        edit->selectAll();
        edit->insert(QString(10000, 'b'));
        edit->undo();
        QCOMPARE(edit->text(), QString(10000, 'b'));
        // So is a paste of the same length over the whole text.
        edit->setText(QString(800, 'c'));
        edit->selectAll();
        // The length does not change, but 800 removed plus 800 inserted make 1,600, past the limit
        // of 1,000.
        edit->insert(QString(800, 'd'));
        edit->undo();
        QCOMPARE(edit->text(), QString(800, 'd'));
    }
};

QTEST_MAIN(UndoBoundsTest)
#include "undobounds_test.moc"
