/*
 * Builds the parts of a Qt chart: a framed-in-place view, value axes with round ticks, and styled
 * line and point series. The axes and series are made without a parent and pass to the chart once
 * added to it, so a caller that never adds one must delete it. Axes have to be on the chart before
 * series are attached to them, and a shifted grid comes last, because it copies the axis and looks
 * up the series already attached.
 */
#include "charts.h"

#include "chartpicture.h"
#include "qtcolor.h"

#include <QGraphicsLayout>
#include <QPen>

#include <cmath>

namespace common {

QChartView *addChartView(QWidget *parent, const char *name, QRect geometry, const QString &title,
                         const QString &description)
{
    auto chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setBackgroundRoundness(0);
    // The panel fills the designed rectangle: no outer margin around the chart.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    auto view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setGeometry(geometry);
    // Fast lines one pixel wide are drawn on whole pixels in their own colour, not
    // smeared over two rows; so is everything else on the chart.
    view->setRenderHint(QPainter::Antialiasing, false);
    // The title may hold line breaks as markup, which become spaces in the accessible name;
    // replace() edits in place, hence the copy.
    view->setAccessibleName(QString(title).replace(QLatin1String("<br>"), QLatin1String(" ")).trimmed());
    view->setAccessibleDescription(description);
    view->setFrameShape(QFrame::NoFrame);
    // Copy and save the picture, coordinates under the pointer.
    ChartPicture::install(view);
    return view;
}

// Tries 1, 2 and 5 times rising powers of ten and returns the first step that splits the range
// into at most ten parts. For 0 to 7 the power starts at 0.1, where even 0.5 gives 14 parts; at
// power 1 the step 1 gives 7.
double tickInterval(double min, double max)
{
    const double range = std::abs(max - min);
    // An empty range would make the power 0 and the loop below endless; NaN and infinity are
    // caught here too.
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
    // The tolerance absorbs binary rounding of steps such as 0.2, and the cap of 15 ensures the
    // loop ends.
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

// Moves the grid lines to a second, invisible axis anchored half a step on: labels at 0, 1, 2 get
// lines at 0.5, 1.5. Step and anchor are copied once, so later changes to them on `axis` don't
// reach the grid.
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
    // An odd size leaves a centre pixel: radius 3 gives 7.
    series->setMarkerSize(2 * radius + 1);
    series->setColor(toQColor(colour));
    QPen pen(toQColor(outline));
    pen.setStyle(outlineStyle);
    series->setPen(pen);
    return series;
}

void attachSeries(QChart *chart, const QList<QXYSeries *> &series, QAbstractAxis *x, QAbstractAxis *y)
{
    for (QXYSeries *s : series) {
        // A series must belong to the chart before an axis can be attached to it.
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

} // namespace common
