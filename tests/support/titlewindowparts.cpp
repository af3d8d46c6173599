// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/titlewindowparts.h"

#include "common/widgets/memo.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace testsupport {

QPushButton *titleOkButton(const QWidget *box)
{
    // The search goes through all levels below `box`, which must not be null, so moving the button
    // to another parent inside the window does no harm.
    return box->findChild<QPushButton *>(QStringLiteral("OKButton"));
}

QPushButton *titleHelpOkButton(const QWidget *box)
{
    return box->findChild<QPushButton *>(QStringLiteral("Button1"));
}

QTabWidget *titlePages(const QWidget *box)
{
    return box->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
}

common::Memo *titleHelpMemo(const QWidget *box)
{
    // Name and class must both match: a Memo1 of another class gives nullptr.
    return box->findChild<common::Memo *>(QStringLiteral("Memo1"));
}

QTimer *titleTimer(const QWidget *box)
{
    // Unlike the widgets, the timer must be a direct child of the window; a Timer1 deeper down is
    // not found.
    return box->findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
}

QWidget *titlePanel(const QWidget *box)
{
    return box->findChild<QWidget *>(QStringLiteral("Panel1"));
}

QLabel *titleVersionLabel(const QWidget *box)
{
    return box->findChild<QLabel *>(QStringLiteral("Version"));
}

QLabel *titleReleaseNumber(const QWidget *box)
{
    return box->findChild<QLabel *>(QStringLiteral("ReleaseNumber"));
}

} // namespace testsupport
