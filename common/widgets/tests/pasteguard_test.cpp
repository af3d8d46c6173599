// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/pasteguard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace common;

class PasteGuardTest : public QObject
{
    Q_OBJECT

private slots:
    // Every line edit of a guarded window pastes through the guard: those it had, and
    // those it makes later, as a file dialog makes the editor of a new folder's name.
    // Qt's own paste would put the NUL in as it is.
    void everyLineEditOfAWindowIsGuarded_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("made before") << "before";
        QTest::newRow("made after") << "after";
        QTest::newRow("made after, in a new panel") << "panel";
    }

    void everyLineEditOfAWindowIsGuarded()
    {
        QFETCH(QString, when);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *edit = nullptr;
        if (when == "before")
            layout->addWidget(edit = new QLineEdit);
        PasteGuard::installInWindow(&window);
        if (when == "after") {
            layout->addWidget(edit = new QLineEdit);
        } else if (when == "panel") {
            auto *panel = new QWidget;
            edit = new QLineEdit(panel);
            layout->addWidget(panel);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::clipboard()->setText(QString::fromUtf8("a\0b", 3));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY2(edit->text() == "a b",
                     qPrintable("the field holds «" + QString(edit->text()).replace(QChar(0), "\\0") +
                                "»: not pasted through the guard"));
        QApplication::clipboard()->clear();
    }
};

QTEST_MAIN(PasteGuardTest)
#include "pasteguard_test.moc"
