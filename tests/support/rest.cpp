// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/rest.h"

#include <QCoreApplication>
#include <QTest>

namespace testsupport {

void restFor(int ms)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
    // Objects handed to deleteLater() are destroyed here, as processEvents() does not deliver
    // their DeferredDelete events itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
