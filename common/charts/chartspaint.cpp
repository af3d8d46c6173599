// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/chartspaint.h"

#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>

namespace common {

ChartsPaint::ChartsPaint(QWidget *window, const QList<QChartView *> &views)
    : QObject(window)
{
    for (QChartView *view : views)
        m_views.append(view);
    window->installEventFilter(this);
}

bool ChartsPaint::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // The scenes' queued calls mark what changed on their views. A scene's own
        // call asks for this window's paint at once, but that request is the one
        // being delivered now, so it paints nothing of its own.
        for (const QPointer<QChartView> &view : std::as_const(m_views))
            if (view && view->scene())
                QCoreApplication::sendPostedEvents(view->scene(), QEvent::MetaCall);
    }
    return false;
}

} // namespace common
