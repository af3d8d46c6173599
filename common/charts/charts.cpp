// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/charts.h"

#include "common/charts/chartpicture.h"
#include "common/platform/qtcolor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <cmath>
#include <memory>

namespace common {

namespace {

// The depth Qt Charts gives its series' items: above the axes, below the legend.
constexpr qreal kSeriesZ = 4;
// Marks the item that clips a chart's series to its plot area.
constexpr int kPlotClipKey = 0x706c6f74;

// Qt's theme fills the chart with a gradient from white to white, which costs a
// gradient fill split over threads on every repaint; a gradient of one colour is
// that colour.
void solidBackground(QChart *chart)
{
    const QGradient *gradient = chart->backgroundBrush().gradient();
    if (!gradient || gradient->stops().isEmpty())
        return;
    const QColor colour = gradient->stops().first().second;
    for (const QGradientStop &stop : gradient->stops())
        if (stop.second != colour)
            return;
    chart->setBackgroundBrush(colour);
}

// Grid and axis lines one device pixel wide, drawn with cosmetic pens (width 0): the
// same pixels, and a line item's bounding rectangle then needs no stroked outline
// of the line. Where a pen of width 1 covers more than a device pixel (at scale 2)
// the pens stay as they are. Set before the first paint and again before a repaint
// at another device pixel ratio, so a window moved to a screen of another scale gets
// the pens that match it.
class ThinLines : public QObject
{
public:
    explicit ThinLines(QChartView *view)
        : QObject(view)
        , m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            apply();
        return false;
    }

private:
    void apply()
    {
        const qreal ratio = m_view->devicePixelRatioF();
        if (ratio == m_ratio)
            return;
        m_ratio = ratio;
        const bool thin = ratio == 1;
        for (QAbstractAxis *axis : m_view->chart()->axes()) {
            axis->setGridLinePen(matched(axis->gridLinePen(), thin));
            axis->setLinePen(matched(axis->linePen(), thin));
        }
    }

    // `pen` as width 0 where a width of 1 is one device pixel, back to 1 where it is not.
    static QPen matched(QPen pen, bool thin)
    {
        if (thin && pen.widthF() == 1)
            pen.setWidthF(0);
        else if (!thin && pen.widthF() == 0)
            pen.setWidthF(1);
        return pen;
    }

    QChartView *m_view;
    qreal m_ratio = 0; // the device pixel ratio the pens were last set for
};

// A chart painted whole once when its window appears. Qt Charts polishes its items
// and lays out the legend and the chart from queued events that come after the
// window's first paint, and its items repaint the whole chart when the window is
// activated or deactivated, which changes nothing they draw: the first picture
// would be painted twice, the second time just after the window appeared.
class PaintedOnce : public QObject
{
public:
    explicit PaintedOnce(QChartView *view)
        : QObject(view)
        , m_view(view)
        , m_viewport(view->viewport())
        , m_scene(view->scene())
    {
        m_viewport->installEventFilter(this);
        m_scene->installEventFilter(this);
    }

    // Compares with the viewport and scene kept from the start: events also come
    // while the view is being destroyed, when it is no view any more to ask.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Show) {
            // The view has its size by now: polish the items (the legend shows itself
            // then), lay out the legend, then the chart around it.
            QCoreApplication::sendPostedEvents(m_view->scene(), QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(m_view->chart()->legend(), QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(m_view->chart(), QEvent::LayoutRequest);
            // The layout leaves the chart item marked to repaint where it was last painted,
            // a mark the scene clears only in its next pass over its changed items: left to
            // the first step after the window appears, that pass repainted the whole chart
            // (and every item on it where it had been). The pass run now, before the first
            // paint, clears the marks; a Qt without that pass keeps the one whole repaint.
            if (m_scene->metaObject()->indexOfMethod("_q_processDirtyItems()") >= 0)
                QMetaObject::invokeMethod(m_scene, "_q_processDirtyItems");
        }
        // No item of these charts takes the focus or draws itself by the activation.
        return watched == m_scene &&
               (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate);
    }

private:
    QChartView *m_view;
    QObject *m_viewport;
    QObject *m_scene;
};

// The item that clips `chart`'s series to its plot area, made on first use. A series
// item's bounding rectangle takes in all its points, also those far off the plot (a
// cubic's ends), so each change of a series would repaint the title and the axes'
// labels too; under a clipping parent the scene repaints only what lies inside it.
// The clip leaves a pixel to spare around the plot area, where the series clip
// themselves when they paint, so every pixel they draw stays theirs.
QGraphicsRectItem *plotClip(QChart *chart)
{
    for (QGraphicsItem *child : chart->childItems())
        if (child->data(kPlotClipKey).toBool())
            return static_cast<QGraphicsRectItem *>(child);
    auto clip = new QGraphicsRectItem(chart);
    clip->setData(kPlotClipKey, true);
    clip->setPen(Qt::NoPen);
    clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    clip->setFlag(QGraphicsItem::ItemHasNoContents);
    clip->setZValue(kSeriesZ);
    const auto follow = [clip](const QRectF &plotArea) { clip->setRect(plotArea.adjusted(-1, -1, 1, 1)); };
    follow(chart->plotArea());
    QObject::connect(chart, &QChart::plotAreaChanged, chart, follow);
    return clip;
}

// A scatter series' item takes the whole plot area for its bounding rectangle, so
// each change of the series would repaint the whole plot; yet it paints nothing but
// its point labels, and its markers are items of their own. Without labels it is
// marked as having no contents: a change repaints only where markers were and are.
// The markers hang off a group item, which paints nothing either (it is never
// selected); its bounding rectangle stays where the markers were made, at the plot
// area's top-left corner, and every change of the series repainted that corner and
// what lies over it (wingmap's first key hint).
//
// The scene does not always repaint the places the markers left (at scale 2 their
// outlines stayed behind as dots where the line's repaint did not reach), so after
// each change the places they had are repainted here.
void markersOnly(QGraphicsItem *item, QXYSeries *series)
{
    if (!qobject_cast<QScatterSeries *>(series) || series->pointLabelsVisible())
        return;
    item->setFlag(QGraphicsItem::ItemHasNoContents);
    QGraphicsItem *group = nullptr;
    for (QGraphicsItem *child : item->childItems())
        if (child->type() == QGraphicsItemGroup::Type)
            group = child;
    if (!group)
        return;
    group->setFlag(QGraphicsItem::ItemHasNoContents);
    auto places = std::make_shared<QList<QRectF>>();
    const auto repaintLeft = [group, places] {
        QGraphicsScene *scene = group->scene();
        if (!scene)
            return;
        for (const QRectF &place : std::as_const(*places))
            scene->update(place);
        places->clear();
        for (QGraphicsItem *marker : group->childItems())
            if (marker->isVisible())
                places->append(marker->sceneBoundingRect());
    };
    QObject::connect(series, &QXYSeries::pointsReplaced, series, repaintLeft);
    QObject::connect(series, &QXYSeries::pointsConfigurationChanged, series, repaintLeft);
}

} // namespace

QChartView *addChartView(QWidget *parent, QRect geometry, const QString &title,
                         const QString &description)
{
    auto chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setBackgroundRoundness(0);
    // The panel fills the designed rectangle: no outer margin around the chart.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // Each legend entry as its series draws: a line with the line's pen (its colour,
    // width and dash), a point as the point, not every entry as a square of one colour.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto view = new QChartView(chart, parent);
    view->setGeometry(geometry);
    // Fast lines one pixel wide are drawn on whole pixels in their own colour, not
    // smeared over two rows; so is everything else on the chart.
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setAccessibleName(QString(title).replace(QLatin1String("<br>"), QLatin1String(" ")).trimmed());
    view->setAccessibleDescription(description);
    view->setFrameShape(QFrame::NoFrame);
    // The chart's background covers the whole view, so the view is opaque: a repaint
    // of the chart fills neither the window's background under it nor the view's own
    // before the chart fills it again.
    view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    solidBackground(chart);
    // The charts' items are few and never searched by position: no index to keep up.
    view->scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    // A step's change is a line or markers moving: the old and new places overlap,
    // and their union, split into strips, costs every fill a clip of many spans.
    // Their bounding rectangle is little larger and clips as one rectangle.
    view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    new ThinLines(view);
    new PaintedOnce(view);
    // attachSeries clips the series of a chart marked so to its plot area.
    chart->setProperty("cheapDrawing", true);
    // Copy and save the picture, coordinates under the pointer.
    ChartPicture::install(view);
    return view;
}

double tickInterval(double min, double max)
{
    const double range = std::abs(max - min);
    if (!(range > 0) || !std::isfinite(range))
        return 1;
    double power = std::pow(10.0, std::floor(std::log10(range / 10)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (range / (factor * power) <= 10 + 1e-9)
                return factor * power;
        }
        power *= 10;
    }
}

int tickDecimals(double interval)
{
    // 0.5 → 1, 0.2 → 1, 0.05 → 2; 1, 2, 5, 10 ... → 0.
    int decimals = 0;
    while (decimals < 15 && std::abs(interval * std::pow(10.0, decimals) - std::round(interval * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

QValueAxis *addAxis(QChart *chart, Qt::Alignment alignment, double min, double max)
{
    auto axis = new QValueAxis;
    axis->setRange(min, max);
    // Grid lines and labels on multiples of a round step, from 0, whatever the range's ends.
    const double interval = tickInterval(min, max);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(interval);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(tickDecimals(interval)));
    chart->addAxis(axis, alignment);
    return axis;
}

QValueAxis *centreGridBetweenLabels(QChart *chart, QValueAxis *axis)
{
    auto grid = new QValueAxis;
    grid->setObjectName(axis->objectName() + QLatin1String("Grid"));
    grid->setRange(axis->min(), axis->max());
    grid->setTickType(QValueAxis::TicksDynamic);
    grid->setTickInterval(axis->tickInterval());
    grid->setTickAnchor(axis->tickAnchor() + axis->tickInterval() / 2);
    grid->setLabelsVisible(false);
    grid->setLineVisible(false);
    grid->setGridLinePen(axis->gridLinePen());
    axis->setGridLineVisible(false);
    chart->addAxis(grid, axis->alignment());
    for (QAbstractSeries *series : chart->series())
        if (series->attachedAxes().contains(axis))
            series->attachAxis(grid);
    return grid;
}

void setMainLine(QXYSeries *series)
{
    series->setProperty("mainLine", true);
}

bool isMainLine(const QXYSeries *series)
{
    return series->property("mainLine").toBool();
}

QLineSeries *lineSeries(const QString &title, TColor pen, int width)
{
    auto series = new QLineSeries;
    series->setName(title);
    QPen p(toQColor(pen));
    p.setWidth(width);
    series->setPen(p);
    return series;
}

QScatterSeries *pointSeries(const QString &title, TColor colour, int radius, TColor outline,
                            Qt::PenStyle outlineStyle)
{
    auto series = new QScatterSeries;
    series->setName(title);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(2 * radius + 1);
    // Filled solid: setColor() keeps the style of the brush there was.
    series->setBrush(QBrush(toQColor(colour), Qt::SolidPattern));
    QPen pen(toQColor(outline));
    pen.setStyle(outlineStyle);
    series->setPen(pen);
    return series;
}

void attachSeries(QChart *chart, const QList<QXYSeries *> &series, QAbstractAxis *x, QAbstractAxis *y)
{
    const bool clipped = chart->property("cheapDrawing").toBool();
    for (QXYSeries *s : series) {
        const QList<QGraphicsItem *> before = chart->childItems();
        chart->addSeries(s);
        if (clipped) {
            for (QGraphicsItem *item : chart->childItems())
                if (!before.contains(item) && item->zValue() == kSeriesZ && !item->data(kPlotClipKey).toBool()) {
                    item->setParentItem(plotClip(chart));
                    markersOnly(item, s);
                }
        }
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // Qt Charts sizes a legend entry's line when the entry is made and again when its
    // series changes, a few pixels apart; sized anew once all series are there, each
    // entry is as a change leaves it, and the screen's picture the same after the
    // print style's round trip.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeDefault);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

} // namespace common
