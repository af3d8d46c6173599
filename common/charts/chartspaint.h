// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QChartView;
class QWidget;

namespace common {

// Paints the charts of one window together. Qt's scene handles its changed items
// once control returns to the event loop, and then paints the window at once; a
// window of two charts was so painted, and sent to the screen, twice a step: once
// with the first chart and the read-outs that changed, once with the second. Before
// the window paints, each chart's scene here handles its changed items first, so a
// step that changes both charts is painted and sent once.
class ChartsPaint : public QObject
{
public:
    ChartsPaint(QWidget *window, const QList<QChartView *> &views);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QChartView>> m_views;
};

} // namespace common
