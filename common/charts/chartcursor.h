// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/pointcursor.h"
#include "common/tonetrace.h"

#include <QObject>
#include <QTimer>

class QChartView;
class QWidget;

namespace common {

// The keyboard point cursor of a chart: while the chart has the focus, Left and Right
// move a marker along the chosen series, Home and End go to its ends, Up and Down choose
// the series, and each move is spoken. Space plays the series as a tone, the same key
// again stops it. The marker shows on the screen only, never in the chart's picture.
class ChartCursor : public QObject
{
    Q_OBJECT

public:
    // Sets this up for `view`, which owns it, on the series of `plan`.
    static ChartCursor *install(QChartView *view, CursorPlan plan);

    // The point's position in the view's viewport, or none when it lies outside the axes.
    std::optional<QPointF> markerPosition() const;
    // The axes' ranges of the chart.
    TraceRange range() const;
    // The axes' ranges, when the chart has both axes.
    std::optional<TraceRange> axes() const;
    // The audio trace of the current series.
    ToneTrace trace() const;
    // Starts the audio trace, or stops it when it is playing.
    void toggleTrace();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ChartCursor(QChartView *view, CursorPlan plan);
    void moved(bool repeated);
    void speak();
    void placeMarker();
    void showNoSoundNotice();

    QChartView *m_view;
    QWidget *m_viewport; // the view's, kept: the view cannot be asked for it while it is destroyed
    PointCursor m_cursor;
    QWidget *m_marker;
    QTimer m_speech; // a held key speaks where it stops, not every point it passes
    int m_heldKey = 0; // the key down now: X's detectable auto-repeat sends presses alone
    bool m_playing = false;
};

} // namespace common
