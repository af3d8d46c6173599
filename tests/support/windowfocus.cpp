// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/windowfocus.h"

#include "common/widgets/controls.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Tells which control holds the keyboard focus and readies a window for input.
QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusName()
{
    QWidget *f = focused();
    if (!f)
        return QStringLiteral("(none)");
    // A field that is its parent's focus proxy answers with the parent's name; radio items are
    // matched by their group's type.
    if (f->parentWidget() && (f->parentWidget()->focusProxy() == f || qobject_cast<common::RadioGroup *>(f->parentWidget())))
        return f->parentWidget()->objectName();
    return f->objectName();
}

bool shownAndActive(QWidget *w)
{
    w->show();
    return QTest::qWaitForWindowExposed(w) && QTest::qWaitForWindowActive(w);
}

} // namespace testsupport
