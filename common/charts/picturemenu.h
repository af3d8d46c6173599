// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QChartView;
class QMenu;

namespace common {

class ChartPicture;

// What a chart offers a teacher around its picture: a context menu (right click, or the
// menu key while the chart has the focus) to copy the picture to the clipboard or save
// it, Ctrl+C to copy it, and the coordinates under the resting mouse pointer in a
// tooltip. Nothing of it changes the chart.
class PictureMenu : public QObject
{
    Q_OBJECT

public:
    // Watches `view` and its viewport for `picture`, which owns this.
    PictureMenu(QChartView *view, ChartPicture *picture);

    // The context menu, built anew; the caller shows it and it deletes itself on close.
    QMenu *create();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QChartView *m_view;
    ChartPicture *m_picture;
};

} // namespace common
