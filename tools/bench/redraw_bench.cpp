// One derivview redraw (247 points in five series) through the series batch,
// against the same points appended one by one to Qt Charts; each iteration
// ends with the chart rendered into an offscreen image of its design size.

#include "kalku.h"
#include "plotbuilder.h"
#include "seriesbatch.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The derivview chart: four line series and one point series on fixed axes.
struct Chart
{
    Chart()
    {
        auto chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        for (int i = 0; i < 4; ++i)
            series.append(new QLineSeries);
        series.append(new QScatterSeries);
        auto x = new QValueAxis;
        auto y = new QValueAxis;
        x->setRange(-36, 36);
        y->setRange(-38, 52);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignRight);
        for (QXYSeries *s : series) {
            chart->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
        }
        view = std::make_unique<QChartView>(chart);
        view->resize(580, 700);
        batch = std::make_unique<common::SeriesBatch>(series);
        cubic.SetCoefficients(200, 1600, 1300, 102);
    }

    // One step of SpinEdit1: new coefficients, the plot rebuilt and rendered.
    void redraw(int step)
    {
        cubic.SetCoefficients(200, 1600 + 100 * (step % 20), 1300, 102);
        {
            common::BatchScope scope(*batch);
            derivview::DrawPlot(cubic, *batch);
        }
        QPainter painter(&image);
        view->render(&painter);
    }

    QList<QXYSeries *> series;
    std::unique_ptr<QChartView> view;
    std::unique_ptr<common::SeriesBatch> batch;
    derivview::Kalku cubic;
    QImage image{580, 700, QImage::Format_ARGB32_Premultiplied};
};

void runRedraw(benchmark::State &state, bool immediate)
{
    Chart chart;
    chart.batch->setImmediate(immediate);
    int step = 0;
    for (auto _ : state)
        chart.redraw(step++);
}

void BM_RedrawBatched(benchmark::State &state) { runRedraw(state, false); }
void BM_RedrawPointByPoint(benchmark::State &state) { runRedraw(state, true); }

void BM_ModelOnly(benchmark::State &state)
{
    common::RecordingChart chart(5);
    derivview::Kalku cubic;
    int step = 0;
    for (auto _ : state) {
        cubic.SetCoefficients(200, 1600 + 100 * (step++ % 20), 1300, 102);
        derivview::DrawPlot(cubic, chart);
        benchmark::DoNotOptimize(chart.series(0).points.data());
    }
}

BENCHMARK(BM_RedrawBatched)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawPointByPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelOnly)->Unit(benchmark::kMicrosecond);

// The console table, plus the ratio of the point-by-point path to the batched one.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double batched = find("BM_RedrawBatched"), single = find("BM_RedrawPointByPoint");
        if (batched > 0 && single > 0)
            std::printf("point-by-point / batched redraw: %.1f\n", single / batched);
    }

private:
    double find(const std::string &prefix) const
    {
        for (const auto &[name, time] : m_times) {
            if (name.rfind(prefix, 0) == 0)
                return time;
        }
        return 0;
    }
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
