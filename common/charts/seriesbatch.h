// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/recordingchart.h"
#include "common/seriessink.h"

#include <QList>
#include <QPointer>
#include <QXYSeries>

#include <functional>
#include <vector>

namespace common {

// The series interface of the models on Qt Charts. Operations are collected
// per series and each touched series is applied with one replace() by
// flush(), so a redraw costs one update per series. A QScatterSeries fills
// each point with that point's colour: points of one colour with the series'
// solid brush of it, points of several colours each with its own point
// configuration; a line series draws in its pen colour. Non-finite points never
// reach Qt Charts.
class SeriesBatch : public SeriesSink
{
public:
    // `series` are the chart's series in index order.
    explicit SeriesBatch(QList<QXYSeries *> series);

    void clear(int series) override;
    void addXY(int series, double x, double y, std::string_view label, TColor colour) override;
    void setOrderNone(int series) override;
    void setPenWidth(int series, int width) override;

    // Applies the collected operations: one replace() per touched series, then calls
    // the flushed handler when a series changed.
    void flush();
    // Sets what to call after a flush that changed the chart (its spoken description, say).
    void setFlushed(std::function<void()> handler) { m_flushed = std::move(handler); }

    // The points of series `series` as the models see them, non-finite ones included.
    const RecordedSeries &points(int series) const { return m_shadow.series(series); }
    // The chart's series `series`.
    QXYSeries *series(int series) const { return m_series.value(series); }

private:
    void apply(int series);

    QList<QPointer<QXYSeries>> m_series;
    RecordingChart m_shadow;
    std::vector<bool> m_dirty;
    std::function<void()> m_flushed;
};

// Flushes a batch when the handler that owns it ends.
class BatchScope
{
public:
    explicit BatchScope(SeriesBatch &batch)
        : m_batch(batch)
    {
    }
    ~BatchScope() { m_batch.flush(); }
    BatchScope(const BatchScope &) = delete;
    BatchScope &operator=(const BatchScope &) = delete;

private:
    SeriesBatch &m_batch;
};

} // namespace common
