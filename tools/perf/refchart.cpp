// SPDX-License-Identifier: GPL-3.0-or-later
// refchart: the yardstick of ./dev perf --x11. derivview's chart as a minimal Qt
// Charts program draws it with Qt's defaults (theme, pens, index, repaints): a
// 580 × 700 view with the same five series from the same model, and a push button
// that repeats while held as a spin button does (400 ms, then every 100 ms), each
// repeat one step of the third coefficient. Its window is named "refchart".

#include "derivview/cubic.h"
#include "derivview/plotbuilder.h"
#include "common/recordingchart.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWidget>

namespace {

void draw(const common::RecordingChart &recorded, const QList<QXYSeries *> &series)
{
    for (int i = 0; i < series.size(); ++i) {
        QList<QPointF> points;
        for (const common::ChartPoint &p : recorded.series(i).points)
            points.append(QPointF(p.x, p.y));
        series[i]->replace(points);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("refchart"));
    window.resize(700, 720);

    auto button = new QPushButton(QStringLiteral("+"), &window);
    button->setGeometry(10, 10, 60, 30);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);

    auto chart = new QChart;
    chart->setTitle(QStringLiteral("ГЕОМЕТРИЧЕСКИЙ СМЫСЛ ВЫСШИХ ПРОИЗВОДНЫХ"));
    QList<QXYSeries *> series;
    for (int i = 0; i < 4; ++i)
        series << new QLineSeries;
    series << new QScatterSeries;
    const char *names[] = {"Функция", "Касат", "Левая Верт ", "Правая Верт", "Точка касания"};
    auto x = new QValueAxis;
    auto y = new QValueAxis;
    x->setRange(-36, 36);
    y->setRange(-38, 52);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignRight);
    for (int i = 0; i < series.size(); ++i) {
        series[i]->setName(QString::fromUtf8(names[i]));
        chart->addSeries(series[i]);
        series[i]->attachAxis(x);
        series[i]->attachAxis(y);
    }
    auto view = new QChartView(chart, &window);
    view->setGeometry(80, 10, 580, 700);

    derivview::Cubic cubic;
    common::RecordingChart recorded(5);
    int v3 = 102;
    const auto step = [&] {
        cubic.setCoefficients(200, 1600, 1300, v3);
        for (int i = 0; i < 5; ++i)
            recorded.clear(i);
        derivview::drawPlot(cubic, recorded);
        draw(recorded, series);
        v3 = v3 < 800 ? v3 + 1 : -800;
    };
    step();
    // A held button emits pressed on the press and again on every repeat.
    QObject::connect(button, &QPushButton::pressed, step);
    window.show();
    return app.exec();
}
