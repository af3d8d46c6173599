// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/derivtitle.h"

#include "common/platform/fonts.h"
#include "common/widgets/panel.h"
#include "common/widgets/partsetup.h"
#include "common/widgets/statictext.h"

#include <QPushButton>
#include <QTimer>

namespace derivview {

using common::DesignFamily;
using common::designFont;

// Builds the whole title window in its constructor: a panel with the common rows, three centred
// lines, an OK button and a timer. The button and the timer both lead to close(), so whichever
// comes first ends the window. The designed names are given last, once the objects they refer to
// exist.
DerivTitle::DerivTitle(QWidget *parent)
    : TitleWindow(700, parent)
{
    common::Panel *panel = addPanel(this, QRect(0, 0, 700, 396), kTitlePanelColour);
    const PanelRows rows = addPanelRows(panel);
    // The order matters: the lines are named by index further down.
    common::StaticText *lines[] = {
        addCentredLine(panel, QRect(69, 18, 555, 58), QStringLiteral("Tangentia"), titleFont(), common::clPurple),
        addCentredLine(panel, QRect(207, 90, 235, 48), tr("наглядно"), titleFont(), common::clPurple),
        addCentredLine(panel, QRect(145, 168, 380, 43), tr("смысл производных"),
                       designFont(DesignFamily::Tahoma, 42), common::clBlue),
    };
    QPushButton *ok = addOkButton(panel, 264, 336);
    connect(ok, &QPushButton::clicked, this, &DerivTitle::close);
    // A screen reader reads the window's titles as it opens, and what OK does.
    setAccessibleName(tr("Tangentia наглядно: смысл производных"));
    // The 15 seconds told here must agree with the timer's interval, which is set separately
    // below.
    setAccessibleDescription(tr("Титульное окно; закрывается кнопкой OK или само через 15 секунд."));
    ok->setAccessibleDescription(tr("Закрыть титульное окно"));
    m_timer = new QTimer(this);
    m_timer->setInterval(15000);
    m_timer->setTimerType(Qt::PreciseTimer); // 15.0 s, not the 5 % a coarse timer allows
    connect(m_timer, &QTimer::timeout, this, &DerivTitle::close);
    // Started in the constructor, so the time runs from the window's creation and not from when it
    // is shown.
    m_timer->start();

    common::setDesignedNames({
        {"AboutBox", this},
        {"Panel1", panel},
        {"Label5", lines[0]},
        {"Label6", lines[1]},
        {"Label7", lines[2]},
        {"Version", rows.version},
        {"ReleaseNumber", rows.release},
        {"Copyright", rows.copyright},
        {"Comments", rows.comments},
        {"Label4", rows.underConstruction},
        {"Label1", rows.author},
        {"OKButton", ok},
        {"Timer1", m_timer},
    });
    focusFirst(ok);
}

} // namespace derivview
