// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/keys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The focused widget may belong to another window of the application; it still gets the key.
void typeKey(QWidget *window, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

} // namespace testsupport
