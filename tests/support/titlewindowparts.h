// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

namespace common {
class Memo;
} // namespace common

namespace testsupport {

// The parts of a title window, found by the names the window gives them; nullptr
// where its variant has none (derivview's has no pages, wingmap's no timer).
QPushButton *titleOkButton(const QWidget *box);     // OKButton, on the title page
QPushButton *titleHelpOkButton(const QWidget *box); // Button1, on wingmap's help page
QTabWidget *titlePages(const QWidget *box);         // PageControl1, wingmap's two pages
common::Memo *titleHelpMemo(const QWidget *box);    // Memo1, wingmap's help text
QTimer *titleTimer(const QWidget *box);             // Timer1, derivview's 15 s
QWidget *titlePanel(const QWidget *box);            // Panel1, the title page's panel
QLabel *titleVersionLabel(const QWidget *box);      // Version, «Version» before the release
QLabel *titleReleaseNumber(const QWidget *box);     // ReleaseNumber, the release itself

} // namespace testsupport
