// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/xinput.h"

#include <QObject>

namespace testsupport {

// What every QtTest class driven by real X input shares: it runs on the xcb platform
// with XTEST on its display (initTestCase fails at once otherwise), has m_x to type
// and click with, and leaves no popup open from one case to the next.
class X11TestCase : public QObject
{
    Q_OBJECT

protected:
    XInput m_x;

private slots:
    void initTestCase();
    void cleanup();
};

} // namespace testsupport
