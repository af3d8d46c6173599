// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/commandline.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace common {
class TitleWindow;
} // namespace common

namespace testsupport {

// The programs that open with a title window.
enum class Title { Derivview, Wingmap };

// A new title window of `title`'s program, as the program builds it; not shown yet.
std::unique_ptr<common::TitleWindow> newTitleWindow(Title title, QWidget *parent = nullptr);

// What openWindow does with the title window that a main window's creation shows.
enum class TitleWindowAtStart { Close, Leave };

// Builds the main window of `program` ("derivview", "wingmap" or "iterview") as the
// program builds it; the window is not shown yet. The title window its creation shows
// is closed through its buttons, or left to the caller to close (derivview keeps
// its closed title window, hidden, as long as the main window lives). Nothing for
// another name.
std::unique_ptr<QWidget> openWindow(const QString &program, TitleWindowAtStart title = TitleWindowAtStart::Close);

// The windows of `program` as a student meets them: each page of its title window,
// judged by `judge` as it is shown and then left with its OK button, and then its main
// window (iterview's after Button1, with its path and texts), shown.
struct WalkedWindows
{
    std::unique_ptr<QWidget> form; // the main window; nothing for another name
    bool exposed = false;          // whether the server exposed it
    int titlePages = 0;            // the title window's pages judged
    QStringList found;             // what `judge` found on them
};
WalkedWindows walkToMainWindow(const QString &program, const std::function<QStringList(QWidget *page)> &judge);

// How many pages the title window of `program` has: derivview's one, wingmap's two
// (the help after OK), iterview has none.
int titlePagesOf(const QString &program);

// The windows of `program`, its main window first, as --scale fit fits them; empty
// for another name.
std::span<const common::WindowExtent> programWindows(const std::string &program);

// Runs the QtTest `makeTest` builds as `program` runs at scale `scale` (a --scale value,
// "fit" among them): the scale applied as the program's --scale applies it, then an
// application object given argv[0] and the arguments from argv[first] on, in the
// language a --lang L among them asks for (taken out), with iterview's classic style
// for iterview. Returns the exit code: the test's, or 2 when the scale is refused or
// the language's texts are missing.
int runAtScale(int argc, char **argv, int first, const char *scale, const std::string &program,
               const std::function<std::unique_ptr<QObject>()> &makeTest);

} // namespace testsupport
