// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one student event, from the handler's start until the chart has
// been rendered into an offscreen image of its design size, in each program:
// batched (the window's own handler, one replace() per series), point by point
// (the same model steps drawn on the window's chart through PointByPointSink, each
// AddXY appended to Qt Charts as it comes) and the model alone. Ends with a table
// of medians. Then the charts' own keys: a point cursor's step and the audio trace's
// Space, which the console output lists.

#include "common/recordingchart.h"
#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "derivview/cubic.h"
#include "derivview/plotbuilder.h"
#include "iterview/iterationmodel.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/openwindow.h"
#include "tests/support/programchart.h"
#include "tools/bench/pointbypointsink.h"
#include "wingmap/joukowski.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QKeyEvent>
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

// ---- derivview: one step of a1's spin field

struct Derivview
{
    Derivview()
    {
        form = testsupport::openWindow("derivview");
        form->show();
        QCoreApplication::processEvents();
        view = testsupport::programChart(form.get());
        spin = testsupport::derivParts(form.get()).coefficients[1];
    }
    void event(int i)
    {
        spin->setValue(1600 + 100 * (i % 20 - 10));
        render(view, image);
    }
    std::unique_ptr<QWidget> form;
    QChartView *view;
    common::SpinEdit *spin;
    QImage image{580, 700, QImage::Format_ARGB32_Premultiplied};
};

void BM_DerivviewSpinStep(benchmark::State &state)
{
    Derivview w;
    int i = 0;
    for (auto _ : state)
        w.event(i++);
}

// The same steps of the cubic, drawn on the window's chart point by point.
void BM_DerivviewSpinStep_PointByPoint(benchmark::State &state)
{
    Derivview w;
    common::RecordingChart record(5);
    bench::PointByPointSink chart(record, bench::chartSeries(w.view->chart()));
    derivview::Cubic cubic;
    int i = 0;
    for (auto _ : state) {
        cubic.setCoefficients(200, 1600 + 100 * (i++ % 20 - 10), 1300, 102);
        derivview::drawPlot(cubic, chart);
        render(w.view, w.image);
    }
}
void BM_DerivviewSpinStep_Model(benchmark::State &state)
{
    common::RecordingChart chart(5);
    derivview::Cubic cubic;
    int i = 0;
    for (auto _ : state) {
        cubic.setCoefficients(200, 1600 + 100 * (i++ % 20 - 10), 1300, 102);
        derivview::drawPlot(cubic, chart);
        benchmark::DoNotOptimize(chart.series(0).points.data());
    }
}

// ---- wingmap: F2, both charts

struct Wingmap
{
    Wingmap()
    {
        form = testsupport::openWindow("wingmap");
        form->show();
        QCoreApplication::processEvents();
        argument = testsupport::programChart(form.get());
        function = testsupport::programChart(form.get(), 1);
    }
    void event(int i)
    {
        // F2, F1 released: the circle moves to and fro.
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent release(QEvent::KeyRelease, i % 2 ? Qt::Key_F2 : Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(focus ? focus : form.get(), &release);
        render(argument, image);
        render(function, image);
    }
    std::unique_ptr<QWidget> form;
    QChartView *argument;
    QChartView *function;
    QImage image{500, 600, QImage::Format_ARGB32_Premultiplied};
};

void BM_WingmapF2(benchmark::State &state)
{
    Wingmap w;
    int i = 0;
    for (auto _ : state)
        w.event(i++);
}

struct NoTexts : wingmap::ParameterTextSink
{
    void setParameterText(int, const std::string &) override {}
};

// The same moves of the circle, drawn on the window's two charts point by point.
void BM_WingmapF2_PointByPoint(benchmark::State &state)
{
    Wingmap w;
    common::RecordingChart argumentRecord(4), functionRecord(4);
    bench::PointByPointSink argument(argumentRecord, bench::chartSeries(w.argument->chart()));
    bench::PointByPointSink function(functionRecord, bench::chartSeries(w.function->chart()));
    NoTexts texts;
    wingmap::Joukowski model(argument, function, texts);
    model.apply(wingmap::Action::Reset);
    int i = 0;
    for (auto _ : state) {
        model.apply(i++ % 2 ? wingmap::Action::XcUp : wingmap::Action::XcDown);
        render(w.argument, w.image);
        render(w.function, w.image);
    }
}

void BM_WingmapF2_Model(benchmark::State &state)
{
    common::RecordingChart argument(4), function(4);
    NoTexts texts;
    wingmap::Joukowski model(argument, function, texts);
    model.apply(wingmap::Action::Reset);
    int i = 0;
    for (auto _ : state) {
        model.apply(i++ % 2 ? wingmap::Action::XcUp : wingmap::Action::XcDown);
        benchmark::DoNotOptimize(function.series(0).points.data());
    }
}

// ---- iterview: Step, and Increase in automatic mode

struct Iterview
{
    explicit Iterview(bool stepMode)
    {
        form = testsupport::openWindow("iterview");
        form->show();
        QCoreApplication::processEvents();
        view = testsupport::programChart(form.get());
        if (stepMode)
            testsupport::iterParts(form.get()).modeGroup->item(1)->click();
        start();
    }
    // Clicks a button, as a student's click would.
    void start() { testsupport::iterParts(form.get()).startButton->click(); }
    void decrease() { testsupport::iterParts(form.get()).decreaseButton->click(); }
    void step() { testsupport::iterParts(form.get()).stepButton->click(); }
    std::unique_ptr<QWidget> form;
    QChartView *view;
    QImage image{580, 636, QImage::Format_ARGB32_Premultiplied};
};

void BM_IterviewStep(benchmark::State &state)
{
    Iterview w(true);
    int i = 0;
    for (auto _ : state) {
        // A run of at most 100 steps, then a new one, so the path stays on the scale of a lesson.
        if (++i % 100 == 0) {
            state.PauseTiming();
            w.decrease();
            state.ResumeTiming();
        }
        w.step();
        render(w.view, w.image);
    }
}

// iterview's model of the bench's own, drawing on the window's chart point by point.
struct PointByPointIterview
{
    explicit PointByPointIterview(QChartView *view)
        : chart(record, bench::chartSeries(view->chart()))
    {
        chart.setOrderNone(int(iterview::IterationSeries::Path));
    }
    common::RecordingChart record{3};
    bench::PointByPointSink chart;
    iterview::IterationModel model{chart};
};

// The same steps, drawn on the window's chart point by point.
void BM_IterviewStep_PointByPoint(benchmark::State &state)
{
    Iterview w(true);
    PointByPointIterview p(w.view);
    p.model.startOrIncrease(false);
    int i = 0;
    for (auto _ : state) {
        if (++i % 100 == 0) {
            state.PauseTiming();
            p.model.decreaseAndRun(false);
            state.ResumeTiming();
        }
        p.model.step();
        render(w.view, w.image);
    }
}
void BM_IterviewStep_Model(benchmark::State &state)
{
    common::RecordingChart chart(3);
    chart.setOrderNone(int(iterview::IterationSeries::Path));
    iterview::IterationModel model(chart);
    int i = 0;
    for (auto _ : state) {
        if (i++ % 100 == 0) {
            model.clearSeries();
            model.prepareRun(0);
        }
        model.iterateOnce();
    }
}

// Each Increase runs from b = 25.4 at 25.5 (101 steps, 202 path points); a Decrease
// between them, not timed, goes back to 25.4.
void BM_IterviewIncrease(benchmark::State &state)
{
    Iterview w(false);
    // Старт ran at b = 0; Увеличить 254 times more makes b = 25.4.
    for (int k = 0; k < 254; ++k)
        w.start();
    for (auto _ : state) {
        w.start();
        render(w.view, w.image);
        state.PauseTiming();
        w.decrease();
        state.ResumeTiming();
    }
}

// The same Increase, drawn on the window's chart point by point.
void BM_IterviewIncrease_PointByPoint(benchmark::State &state)
{
    Iterview w(false);
    PointByPointIterview p(w.view);
    p.model.firstStart = false;
    for (auto _ : state) {
        p.model.coefficientStep = 254;
        p.model.startOrIncrease(true);
        render(w.view, w.image);
    }
}
void BM_IterviewIncrease_Model(benchmark::State &state)
{
    common::RecordingChart chart(3);
    chart.setOrderNone(int(iterview::IterationSeries::Path));
    iterview::IterationModel model(chart);
    for (auto _ : state) {
        model.clearSeries();
        model.prepareRun(255);
        model.iterateToEnd();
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

// ---- the charts' keys: a step of the point cursor, and the audio trace started and stopped

// A repeated Right or Left on derivview's chart, as a held arrow sends them: the marker
// moves one point, and what the screen reader is told waits for the key to rest. Back
// and forth over 100 points.
void BM_ChartCursorKey(benchmark::State &state)
{
    Derivview w;
    w.view->setFocus();
    int i = 0;
    for (auto _ : state) {
        const Qt::Key key = (i++ / 100) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(w.view, &press);
        QCoreApplication::processEvents();
    }
}

// Space on iterview's chart twice: the trace starts, looking for a sound device (where
// there is none, each press looks again), and stops.
void BM_TraceKey(benchmark::State &state)
{
    Iterview w(false);
    w.view->setFocus();
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(w.view, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(w.view, &release);
        }
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_ChartCursorKey)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TraceKey)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
        const char *events[][2] = {{"BM_DerivviewSpinStep", "derivview a1 step"},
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
