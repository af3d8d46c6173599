// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/openwindow.h"

#include "common/application/titlewindow.h"
#include "derivview/derivtitle.h"
#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "tests/support/interfacelanguage.h"
#include "tests/support/iterparts.h"
#include "tests/support/titlewindowcloser.h"
#include "tests/support/titlewindowparts.h"
#include "wingmap/wingtitle.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "common/application/startup.h"
#include "common/application/translations.h"

#include <cstdio>
#include <vector>

namespace testsupport {

// Builds the programs' windows by name for tests, and runs a test under a program's scale and
// language. Creating a derivview or wingmap main window also shows a title window, so whatever is
// to answer that window has to be set up before the constructor runs. openWindow leaves this to a
// closer, while walkToMainWindow asks it to stay away and answers from a timer of its own.
std::unique_ptr<common::TitleWindow> newTitleWindow(Title title, QWidget *parent)
{
    if (title == Title::Derivview)
        return std::make_unique<derivview::DerivTitle>(parent);
    return std::make_unique<wingmap::WingTitle>(parent);
}

std::unique_ptr<QWidget> openWindow(const QString &program, TitleWindowAtStart title)
{
    if (program == QLatin1String("iterview"))
        return std::make_unique<iterview::IterWindow>();
    const bool derivview = program == QLatin1String("derivview");
    if (!derivview && program != QLatin1String("wingmap"))
        return nullptr;
    // Asked for before the main window is built, because the title window appears during that
    // construction.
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
    // A tick that finds no exposed title window does nothing, and the next one, 20 ms later, tries
    // again.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        common::TitleWindow *box = shownTitleWindow();
        if (!box || !QTest::qWaitForWindowExposed(box, 0))
            return;
        // Stopped first, since judging or clicking may run the event loop, and another tick would
        // then count the same page twice.
        poll.stop();
        walked.found << judge(box);
        ++walked.titlePages;
        titleOkButton(box)->click();
        // Looked up only after the first OK: with a help page titlePages reaches 2, otherwise it
        // stays 1.
        if (QPushButton *helpOk = titleHelpOkButton(box)) {
            walked.found << judge(box);
            ++walked.titlePages;
            helpOk->click();
        }
    });
    // iterview shows no title window, so its timer never starts.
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

std::span<const common::WindowExtent> programWindows(const std::string &program)
{
    if (program == "derivview")
        return derivview::kWindowSizes;
    if (program == "wingmap")
        return wingmap::kWindowSizes;
    if (program == "iterview")
        return iterview::kWindowSizes;
    return {};
}

int runAtScale(int argc, char **argv, int first, const char *scale, const std::string &program,
               const std::function<std::unique_ptr<QObject>()> &makeTest)
{
    // The scale as the program takes it from --scale.
    int probeArgc = 1;
    const common::Program about{"", programWindows(program), [&] { return common::probeScreenRoom(probeArgc, argv); }};
    const char *option[] = {argv[0], "--scale", scale};
    // A value here ends the run with that exit code, before any application object exists.
    if (const auto stop = common::applyCommandLine(3, option, about))
        return *stop;
    // The program's name is ours, not QtTest's.
    std::vector<char *> args{argv[0]};
    // With argc = 5 and first = 3, the test gets argv[0], argv[3] and argv[4].
    args.insert(args.end(), argv + first, argv + argc);
    // --lang L: the windows in that language, as the program shows them with it.
    const common::Language language = takeLanguageArgument(args);
    if (!common::loadInterfaceTexts(language, {"common", program.c_str()})) {
        std::fprintf(stderr, "%s: the %s texts are missing\n", argv[0], common::languageCode(language).data());
        return 2;
    }
    // Counted after the language is taken out and before the closing null is added, so QtTest sees
    // neither.
    int count = int(args.size());
    args.push_back(nullptr);
    // QApplication keeps references to `count` and the array, so both must outlive it; it may also
    // remove options it knows, and qExec gets what remains.
    QApplication app(count, args.data());
    common::installInterfaceTexts(app);
    if (program == "iterview")
        if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(classic); // as iterview's main() does
    // Made after the application, which widgets need, and so destroyed before it.
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), count, args.data());
}

} // namespace testsupport
