// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/application/titlewindow.h"

class QPushButton;

namespace common {
class Memo;
class PageControl;
} // namespace common

namespace wingmap {

// wingmap's title window, 900 × 396: a title page and a help page. OK on the title page
// turns to the help page; only the help page's OK closes the window.
class WingTitle : public common::TitleWindow
{
    Q_OBJECT

public:
    explicit WingTitle(QWidget *parent = nullptr);

    // The help text, CR LF line breaks included.
    static QString helpText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Turns to the help page.
    void turnToHelp();

    common::PageControl *m_pages = nullptr;
    common::Memo *m_helpText = nullptr;
    QPushButton *m_helpOk = nullptr;
};

} // namespace wingmap
