// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/openwindow.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "tests/support/titlewindowcloser.h"
#include "wingmap/wingwindow.h"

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

} // namespace testsupport
