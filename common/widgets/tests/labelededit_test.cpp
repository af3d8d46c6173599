// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/labelededit.h"

#include <QSignalSpy>
#include <QTest>

using namespace common;

// Checks that a LabeledEdit reports a change only when its text really differs, and that its label
// stands three pixels off the chosen side.
class LabeledEditTest : public QObject
{
    Q_OBJECT

private slots:
    void labeledEditChangesOnlyOnARealChangeAndPlacesItsLabel()
    {
        QWidget parent;
        auto edit = new LabeledEdit(&parent);
        edit->setGeometry(32, 42, 73, 32);
        edit->setLabel("1-я производная Y'", LabeledEdit::LabelSide::Right);
        QCOMPARE(edit->label()->x(), 32 + 73 + 3);
        // Halving rounds down twice for an odd label height: 13 gives an offset of 9 plus 6, so
        // the middle is 57, not 58.
        QCOMPARE(edit->label()->y() + edit->label()->height() / 2, 42 + 16 - (32 - edit->label()->height()) % 2);
        QCOMPARE(edit->accessibleName(), QString("1-я производная Y'"));
        QSignalSpy changed(edit, &LabeledEdit::changed);
        edit->setText("    0.60");
        edit->setText("    0.60");
        QCOMPARE(changed.count(), 1);
        edit->setText("    0.70");
        QCOMPARE(changed.count(), 2);
        auto left = new LabeledEdit(&parent);
        left->setGeometry(447, 40, 49, 21);
        left->setLabel("Xc ", LabeledEdit::LabelSide::Left);
        // QRect::right() is the last pixel inside, hence the + 1: the label must end at 443.
        QCOMPARE(left->label()->geometry().right() + 1 + 3, 447);
    }
};

QTEST_MAIN(LabeledEditTest)
#include "labelededit_test.moc"
