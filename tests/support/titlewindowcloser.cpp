#include "tests/support/titlewindowcloser.h"

#include "common/qt/titlewindow.h"

#include <QPushButton>
#include <QTimer>

namespace testsupport {

void closeTitleWindowSoon()
{
    QTimer::singleShot(0, [] {
        common::TitleWindow *box = common::AboutBox;
        if (!box)
            return;
        box->okButton()->click();
        if (box->helpOkButton())
            box->helpOkButton()->click();
    });
}

} // namespace testsupport
