#include "tests/support/titlewindowcloser.h"

#include "common/qt/titlewindow.h"
#include "tests/support/titlewindowparts.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

void closeTitleWindowSoon()
{
    QTimer::singleShot(0, [] {
        common::TitleWindow *box = shownTitleWindow();
        if (!box)
            return;
        testsupport::titleOkButton(box)->click();
        if (testsupport::titleHelpOkButton(box))
            testsupport::titleHelpOkButton(box)->click();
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
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto box = qobject_cast<common::TitleWindow *>(window))
            boxes.append(box);
    return boxes;
}

} // namespace testsupport
