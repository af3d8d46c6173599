// The cost of one student event, from the handler's start until the chart has
// been rendered into an offscreen image of its design size, in each program:
// batched (one replace() per series), point by point (each AddXY appended to
// Qt Charts as it comes) and the model alone. Ends with a table of medians.

#include "common/qt/controls.h"
#include "iterview/iterationmodel.h"
#include "wingmap/joukowski.h"
#include "derivview/cubic.h"
#include "derivview/plotbuilder.h"
#include "common/recordingchart.h"
#include "common/qt/spinedit.h"
#include "tests/support/titlewindowcloser.h"

#include "derivview/derivwindow.h"
#include "iterview/iterwindow.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Renders the chart of `view` into `image`, which has the chart's design size.
void render(QChartView *view, QImage &image)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter painter(&image);
    painter.setRenderHints(view->renderHints());
    view->render(&painter, QRectF(QPointF(0, 0), image.size()), QRect(QPoint(0, 0), image.size()));
}

// ---- derivview: one step of SpinEdit1

struct Derivview
{
    Derivview()
    {
        testsupport::closeTitleWindowSoon();
        form = std::make_unique<derivview::DerivWindow>();
        form->show();
        QCoreApplication::processEvents();
        view = form->findChild<QChartView *>("Chart1");
        spin = form->findChild<common::SpinEdit *>("SpinEdit1");
    }
    void event(int i)
    {
        spin->setValue(1600 + 100 * (i % 20 - 10));
        render(view, image);
    }
    std::unique_ptr<derivview::DerivWindow> form;
    QChartView *view;
    common::SpinEdit *spin;
    QImage image{580, 700, QImage::Format_ARGB32_Premultiplied};
};

void derivviewStep(benchmark::State &state, bool pointByPoint)
{
    Derivview w;
    w.form->setPointByPoint(pointByPoint);
    int i = 0;
    for (auto _ : state)
        w.event(i++);
}

void BM_DerivviewSpinStep(benchmark::State &s) { derivviewStep(s, false); }
void BM_DerivviewSpinStep_PointByPoint(benchmark::State &s) { derivviewStep(s, true); }
void BM_DerivviewSpinStep_Model(benchmark::State &state)
{
    common::RecordingChart chart(5);
    derivview::Cubic cubic;
    int i = 0;
    for (auto _ : state) {
        cubic.SetCoefficients(200, 1600 + 100 * (i++ % 20 - 10), 1300, 102);
        derivview::DrawPlot(cubic, chart);
        benchmark::DoNotOptimize(chart.series(0).points.data());
    }
}

// ---- wingmap: F2, both charts

struct Wingmap
{
    Wingmap()
    {
        testsupport::closeTitleWindowSoon();
        form = std::make_unique<wingmap::WingWindow>();
        form->show();
        QCoreApplication::processEvents();
        argument = form->findChild<QChartView *>("Chart1");
        function = form->findChild<QChartView *>("Chart2");
    }
    void event(int i)
    {
        form->FormKeyUp(i % 2 ? 113 : 112); // F2, F1: the circle moves to and fro
        render(argument, image);
        render(function, image);
    }
    std::unique_ptr<wingmap::WingWindow> form;
    QChartView *argument;
    QChartView *function;
    QImage image{500, 600, QImage::Format_ARGB32_Premultiplied};
};

void wingmapKey(benchmark::State &state, bool pointByPoint)
{
    Wingmap w;
    w.form->setPointByPoint(pointByPoint);
    int i = 0;
    for (auto _ : state)
        w.event(i++);
}

void BM_WingmapF2(benchmark::State &s) { wingmapKey(s, false); }
void BM_WingmapF2_PointByPoint(benchmark::State &s) { wingmapKey(s, true); }

struct NoTexts : wingmap::ParameterTextSink
{
    void setParameterText(int, const std::string &) override {}
};

void BM_WingmapF2_Model(benchmark::State &state)
{
    common::RecordingChart argument(4), function(4);
    NoTexts texts;
    wingmap::Joukowski model(argument, function, texts);
    model.ChangeParameters(wingmap::paReset);
    int i = 0;
    for (auto _ : state) {
        model.ChangeParameters(i++ % 2 ? wingmap::paXcUp : wingmap::paXcDown);
        benchmark::DoNotOptimize(function.series(0).points.data());
    }
}

// ---- iterview: Step, and Increase in automatic mode

struct Iterview
{
    explicit Iterview(bool stepMode)
    {
        form = std::make_unique<iterview::IterWindow>();
        form->show();
        QCoreApplication::processEvents();
        view = form->findChild<QChartView *>("Chart1");
        if (stepMode)
            form->findChild<common::RadioGroup *>("RadioGroup1")->item(1)->click();
        form->Button1Click();
    }
    std::unique_ptr<iterview::IterWindow> form;
    QChartView *view;
    QImage image{580, 636, QImage::Format_ARGB32_Premultiplied};
};

void iterviewStep(benchmark::State &state, bool pointByPoint)
{
    Iterview w(true);
    w.form->setPointByPoint(pointByPoint);
    int i = 0;
    for (auto _ : state) {
        // A run of at most 100 steps, then a new one, so the path stays on the scale of a lesson.
        if (++i % 100 == 0) {
            state.PauseTiming();
            w.form->Button2Click();
            state.ResumeTiming();
        }
        w.form->Button3Click();
        render(w.view, w.image);
    }
}

void BM_IterviewStep(benchmark::State &s) { iterviewStep(s, false); }
void BM_IterviewStep_PointByPoint(benchmark::State &s) { iterviewStep(s, true); }
void BM_IterviewStep_Model(benchmark::State &state)
{
    common::RecordingChart chart(3);
    chart.setOrderNone(iterview::ilPath);
    iterview::IterationModel model(chart);
    int i = 0;
    for (auto _ : state) {
        if (i++ % 100 == 0) {
            model.ClearSeries();
            model.PrepareRun(0);
        }
        model.IterateOnce();
    }
}

void iterviewIncrease(benchmark::State &state, bool pointByPoint)
{
    Iterview w(false);
    w.form->setPointByPoint(pointByPoint);
    // CoefStep 254, so each Increase runs at 255 (101 steps, 202 path points) or wraps to 0.
    const_cast<iterview::IterationModel &>(w.form->model()).CoefStep = 254;
    for (auto _ : state) {
        w.form->Button1Click();
        render(w.view, w.image);
        state.PauseTiming();
        const_cast<iterview::IterationModel &>(w.form->model()).CoefStep = 254;
        state.ResumeTiming();
    }
}

void BM_IterviewIncrease(benchmark::State &s) { iterviewIncrease(s, false); }
void BM_IterviewIncrease_PointByPoint(benchmark::State &s) { iterviewIncrease(s, true); }
void BM_IterviewIncrease_Model(benchmark::State &state)
{
    common::RecordingChart chart(3);
    chart.setOrderNone(iterview::ilPath);
    iterview::IterationModel model(chart);
    for (auto _ : state) {
        model.ClearSeries();
        model.PrepareRun(255);
        model.IterateToEnd();
    }
}

#define EVENT(name)                                                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);                     \
    BENCHMARK(name##_PointByPoint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);      \
    BENCHMARK(name##_Model)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

EVENT(BM_DerivviewSpinStep);
EVENT(BM_WingmapF2);
EVENT(BM_IterviewStep);
EVENT(BM_IterviewIncrease);

// The console output, then one table: per event the median times and the ratio.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    TableReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                m_median[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %12s %16s %8s %12s\n", "event (median, us)", "batched", "point by point", "ratio",
                    "model alone");
        const char *events[][2] = {{"BM_DerivviewSpinStep", "derivview SpinEdit1"},
                                   {"BM_WingmapF2", "wingmap F2"},
                                   {"BM_IterviewStep", "iterview Step"},
                                   {"BM_IterviewIncrease", "iterview Increase"}};
        for (const auto &e : events) {
            const std::string base = e[0];
            const double batched = m_median[base], single = m_median[base + "_PointByPoint"],
                         model = m_median[base + "_Model"];
            std::printf("%-22s %12.0f %16.0f %7.1fx %12.1f\n", e[1], batched, single,
                        batched > 0 ? single / batched : 0.0, model);
        }
    }

private:
    std::map<std::string, double> m_median;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
