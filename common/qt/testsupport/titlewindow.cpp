/*
 * Queues clicks on the OK buttons of the open title box for the next pass of the event loop, so it
 * has to be called before a blocking show; without a box it does nothing.
 */
#include "titlewindow.h"

#include "aboutbox.h"

#include <QPushButton>
#include <QTimer>

namespace testsupport {

void closeTitleWindowSoon()
{
    QTimer::singleShot(0, [] {
        frmAbout::TAboutBox *box = frmAbout::AboutBox;
        if (!box)
            return;
        box->okButton()->click();
        if (box->helpOkButton())
            box->helpOkButton()->click();
    });
}

} // namespace testsupport
