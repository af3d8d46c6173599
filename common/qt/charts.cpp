#include "charts.h"

#include "qtcolor.h"

#include <QPen>

namespace common {

QChartView *addChartView(QWidget *parent, const char *name, QRect geometry, const QString &title,
                         const QString &description)
{
    auto chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setBackgroundRoundness(0);
    auto view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setGeometry(geometry);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(QString(title).replace(QLatin1String("<br>"), QLatin1String(" ")).trimmed());
    view->setAccessibleDescription(description);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QValueAxis *addAxis(QChart *chart, Qt::Alignment alignment, double min, double max)
{
    auto axis = new QValueAxis;
    axis->setRange(min, max);
    chart->addAxis(axis, alignment);
    return axis;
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
    series->setColor(toQColor(colour));
    QPen pen(toQColor(outline));
    pen.setStyle(outlineStyle);
    series->setPen(pen);
    return series;
}

void attachSeries(QChart *chart, const QList<QXYSeries *> &series, QAbstractAxis *x, QAbstractAxis *y)
{
    for (QXYSeries *s : series) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

} // namespace common
