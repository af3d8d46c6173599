// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/openwindow.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "common/qt/titlewindow.h"
#include "tests/support/iterparts.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "wingmap/wingwindow.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testsupport {

std::unique_ptr<QWidget> openWindow(const QString &program, TitleWindowAtStart title)
{
    if (program == QLatin1String("iterview"))
        return std::make_unique<iterview::IterWindow>();
    const bool derivview = program == QLatin1String("derivview");
    if (!derivview && program != QLatin1String("wingmap"))
        return nullptr;
    if (title == TitleWindowAtStart::Close)
        closeTitleWindowSoon();
    if (derivview)
        return std::make_unique<derivview::DerivWindow>();
    return std::make_unique<wingmap::WingWindow>();
}

WalkedWindows walkToMainWindow(const QString &program, const std::function<QStringList(QWidget *page)> &judge)
{
    WalkedWindows walked;
    // The title window is shown as the main window is built: its pages are judged
    // from the event loop that its creation runs.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        common::TitleWindow *box = shownTitleWindow();
        if (!box || !QTest::qWaitForWindowExposed(box, 0))
            return;
        poll.stop();
        walked.found << judge(box);
        ++walked.titlePages;
        titleOkButton(box)->click();
        if (QPushButton *helpOk = titleHelpOkButton(box)) {
            walked.found << judge(box);
            ++walked.titlePages;
            helpOk->click();
        }
    });
    if (program != QLatin1String("iterview"))
        poll.start(20);
    walked.form = openWindow(program, TitleWindowAtStart::Leave);
    poll.stop();
    if (!walked.form)
        return walked;
    if (program == QLatin1String("iterview"))
        iterParts(walked.form.get()).startButton->click(); // the path and its texts
    walked.form->show();
    walked.exposed = QTest::qWaitForWindowExposed(walked.form.get());
    return walked;
}

int titlePagesOf(const QString &program)
{
    return program == QLatin1String("derivview") ? 1 : program == QLatin1String("wingmap") ? 2 : 0;
}

} // namespace testsupport
