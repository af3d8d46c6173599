// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/picturemenu.h"

#include "common/charts/chartpicture.h"
#include "common/widgets/partsetup.h"

#include <QChartView>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace common {

PictureMenu::PictureMenu(QChartView *view, ChartPicture *picture)
    : QObject(picture)
    , m_view(view)
    , m_picture(picture)
{
    setObjectName(QStringLiteral("PictureMenu"));
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

QMenu *PictureMenu::create()
{
    auto menu = new QMenu(m_view);
    setDesignedNames({{"ChartMenu", menu}});
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(tr("Копировать рисунок"), this, [this] { m_picture->copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(tr("Копировать для печати (чёрно-белый)"), this, [this] { m_picture->copyForPrint(); });
    // Queued: the menu closes before the dialog opens.
    menu->addAction(tr("Сохранить рисунок…"), m_picture, &ChartPicture::saveWithDialog, Qt::QueuedConnection);
    return menu;
}

bool PictureMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // A right click opens the menu on the release, as on the platform the programs
        // were designed for; the menu key opens it at once, over the chart.
        if (menuEvent->reason() == QContextMenuEvent::Mouse)
            return true;
        QMenu *menu = create();
        menu->popup(m_view->mapToGlobal(m_view->rect().center()));
        // Opened from the keyboard, its first item is selected, so a screen reader names it.
        menu->setActiveAction(menu->actions().value(0));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_view->viewport() && mouse->button() == Qt::RightButton &&
            m_view->viewport()->rect().contains(mouse->position().toPoint()))
            create()->popup(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            m_picture->copy();
            return true;
        }
        return false;
    case QEvent::ToolTip: {
        if (watched != m_view->viewport())
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        QString text = m_picture->coordinatesAt(help->pos());
        if (text.isEmpty()) // beside the plot area: the chart's own tooltip, if it has one
            text = m_view->toolTip();
        if (text.isEmpty())
            QToolTip::hideText();
        else // shown until the pointer moves on, then asked for anew where it rests
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), QRect(help->pos(), QSize(1, 1)));
        return true;
    }
    default:
        return false;
    }
}

} // namespace common
