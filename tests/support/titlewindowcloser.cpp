// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/titlewindowcloser.h"

#include "common/application/titlewindow.h"
#include "tests/support/titlewindowparts.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

void closeTitleWindow(common::TitleWindow *box)
{
    titleOkButton(box)->click();
    // Looked up after the first click, so `box` must outlive that click.
    if (QPushButton *helpOk = titleHelpOkButton(box))
        helpOk->click();
}

void closeTitleWindowSoon()
{
    // The timer fires when events are next handled, so call this just before opening the window.
    // It fires once, and does nothing if no title window is visible by then.
    QTimer::singleShot(0, [] {
        if (common::TitleWindow *box = shownTitleWindow())
            closeTitleWindow(box);
    });
}

common::TitleWindow *shownTitleWindow()
{
    for (common::TitleWindow *box : liveTitleWindows())
        if (box->isVisible())
            return box;
    return nullptr;
}

QList<common::TitleWindow *> liveTitleWindows()
{
    QList<common::TitleWindow *> boxes;
    // topLevelWidgets() includes hidden windows, which is why shownTitleWindow() checks visibility
    // itself.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto box = qobject_cast<common::TitleWindow *>(window))
            boxes.append(box);
    return boxes;
}

} // namespace testsupport
