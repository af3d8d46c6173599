// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/x11testcase.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

void X11TestCase::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run me under X (tools/x11/run-under-xvfb.sh)");
    QVERIFY2(m_x.isOpen(), "no XTEST on the display");
}

void X11TestCase::cleanup()
{
    // Nothing of one case may leak into the next: no popup.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace testsupport
