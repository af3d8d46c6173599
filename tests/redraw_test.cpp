// SPDX-License-Identifier: GPL-3.0-or-later
// The charts drawn the cheap way show the same pixels as Qt Charts draws by itself:
// after a run of steps, what the screen holds (repainted piece by piece) equals the
// screen of a window drawn the plain way after the same steps and painted anew as a
// whole, and a step repaints only the plot areas and what lies over them. The plain
// window is the same window with what the cheap drawing changes set back to Qt
// Charts' own before it is shown. Run at scale 1 and, as gui-redraw-scale2, at
// scale 2, on a screen that holds the windows.

#include "common/widgets/controls.h"
#include "common/widgets/spinedit.h"
#include "tests/support/eventcounter.h"
#include "tests/support/keys.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"

#include "iterview/iterwindow.h"
#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/programchart.h"
#include "tests/support/wingparts.h"

#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(std::function<void(QWidget *, int)>)

namespace {

using Step = std::function<void(QWidget *, int)>;

// Sets what the cheap drawing changed on `view` back to what Qt Charts does by itself,
// before the view is first painted; returns the changes it did not find there.
//  - the theme's background gradient, for the solid colour;
//  - the view's background filled, and the window's below it, before the chart paints;
//  - the scene's item index;
//  - pens of width 1 for the cosmetic ones, and none of the two event filters, the
//    view's plain QObject children, that thin them again before each paint and
//    paint the chart whole once at its start;
//  - the series' items back on the chart out of the item that clips them to the plot
//    area, a scatter series' item painting its contents again.
QStringList drawPlain(QChartView *view)
{
    QStringList missing;
    QChart *chart = view->chart();
    QChart defaults;
    defaults.setTheme(chart->theme());
    if (chart->backgroundBrush() == defaults.backgroundBrush())
        missing << QStringLiteral("solid background");
    chart->setBackgroundBrush(defaults.backgroundBrush());

    if (!view->viewport()->testAttribute(Qt::WA_OpaquePaintEvent))
        missing << QStringLiteral("opaque view");
    view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);

    if (view->scene()->itemIndexMethod() != QGraphicsScene::NoIndex)
        missing << QStringLiteral("no item index");
    view->scene()->setItemIndexMethod(QGraphicsScene::BspTreeIndex);

    for (QAbstractAxis *axis : chart->axes()) {
        QPen grid = axis->gridLinePen(), line = axis->linePen();
        if (grid.widthF() == 0)
            grid.setWidthF(1);
        if (line.widthF() == 0)
            line.setWidthF(1);
        axis->setGridLinePen(grid);
        axis->setLinePen(line);
    }
    int filters = 0;
    const QObjectList children = view->children(); // a copy: deleting a child changes the list
    for (QObject *child : children)
        if (child->metaObject() == &QObject::staticMetaObject) {
            delete child;
            ++filters;
        }
    if (filters != 2)
        missing << QStringLiteral("%1 drawing filters instead of 2").arg(filters);

    int clips = 0;
    for (QGraphicsItem *item : chart->childItems()) {
        const auto clipping = QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemHasNoContents;
        if (item->type() != QGraphicsRectItem::Type || (item->flags() & clipping) != clipping)
            continue;
        ++clips;
        // The clip itself stays, empty: it draws nothing, and follows the plot area.
        for (QGraphicsItem *series : item->childItems()) {
            series->setParentItem(chart);
            series->setFlag(QGraphicsItem::ItemHasNoContents, false);
        }
    }
    if (clips != 1)
        missing << QStringLiteral("%1 plot clips instead of 1").arg(clips);
    chart->setProperty("cheapDrawing", QVariant());
    return missing;
}

// A program's main window with its steps, drawn the cheap way or, set back, the plain way.
struct Program
{
    std::unique_ptr<QWidget> form;
    QList<QChartView *> views;
    QStringList notPlain; // for the plain way: the cheap drawing's changes not found
};

// `beforeShow` sees the program's charts before its window is shown.
Program open(const QString &name, bool cheap, const std::function<void(Program &)> &beforeShow = {})
{
    Program p;
    p.form = testsupport::openWindow(name);
    for (int plane : {0, 1})
        if (auto view = testsupport::programChart(p.form.get(), plane)) {
            p.views << view;
            if (!cheap)
                p.notPlain << drawPlain(view);
        }
    if (beforeShow)
        beforeShow(p);
    p.form->show();
    if (!QTest::qWaitForWindowExposed(p.form.get()))
        qWarning("the window was not exposed");
    return p;
}

// Every queued layout, scene update and repaint done.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What the screen shows of `view`: its part of the window's backing store, as the
// repaints left it (a grab of the widget would paint it anew).
QImage onScreen(QChartView *view)
{
    QWidget *window = view->window();
    const qreal dpr = view->devicePixelRatioF();
    const QPoint at = view->mapTo(window, QPoint(0, 0));
    QImage whole = window->screen()->grabWindow(window->winId()).toImage();
    return whole.copy(QRect((at * dpr), view->size() * dpr)).convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The region each paint event of a viewport asked for.
struct PaintRegions : QObject
{
    QRegion painted;
    // What the step under way repainted.
    QRegion step;
    // The paints of the whole viewport, and the plot area the first of them drew.
    int wholePaints = 0;
    QRectF firstPlot;
    // Where widgets lie over the chart (wingmap's read-outs), in viewport coordinates.
    QRegion over;
    // The most rectangles one paint's region was made of, leaving out those that lie
    // wholly under a widget over the chart: a read-out that changed with the step is
    // repainted in the same paint as the plot, as a rectangle of its own.
    int mostRects = 0;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const QRegion region = static_cast<QPaintEvent *>(e)->region();
            painted += region;
            step += region;
            int rects = 0;
            for (const QRect &r : region)
                rects += (QRegion(r) - over).isEmpty() ? 0 : 1;
            mostRects = std::max(mostRects, rects);
            auto viewport = static_cast<QWidget *>(watched);
            if (region.contains(viewport->rect()) && !viewport->rect().isEmpty()) {
                if (wholePaints++ == 0)
                    firstPlot = static_cast<QChartView *>(viewport->parentWidget())->chart()->plotArea();
            }
        }
        return false;
    }
};

qint64 area(const QRegion &region)
{
    qint64 a = 0;
    for (const QRect &r : region)
        a += qint64(r.width()) * r.height();
    return a;
}

void derivviewStep(QWidget *form, int i)
{
    // a1 held up, then down: the curve's ends swing far past the plot.
    auto spin = testsupport::derivParts(form).coefficients[1];
    spin->setValue(spin->value() + (i < 6 ? 100 : -100));
}

void wingmapStep(QWidget *form, int i)
{
    // F2 and F6: the circle moves right and grows, both planes change.
    testsupport::typeKey(form, i % 2 ? Qt::Key_F6 : Qt::Key_F2);
}

void wingmapRightStep(QWidget *form, int)
{
    // F2 alone: the circle moves right.
    testsupport::typeKey(form, Qt::Key_F2);
}

void iterviewStep(QWidget *form, int i)
{
    if (i == 0) {
        testsupport::iterParts(form).modeGroup->item(1)->click();
        testsupport::iterParts(form).startButton->click();
    }
    // ШАГ: the divergent path reaches past the plot after a few steps.
    testsupport::iterParts(form).stepButton->click();
}

} // namespace

class RedrawTest : public QObject
{
    Q_OBJECT

private slots:
    void sameScreenAsPlainDrawing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("steps");
        // Per chart, the largest share of its plot area one step may repaint, where the
        // step changes only part of the plot (none given: the curve spans the plot).
        QTest::addColumn<QList<double>>("mostRepainted");
        // The edits over the charts that no step may repaint: they keep their texts, and
        // nothing below them changes.
        // (wingmap's key hints, its formula, and the read-outs of Yc and R).
        QTest::addColumn<bool>("keepsOverlays");
        // The first step whose repaint is held to the plot area: the first step after the
        // window appears repaints no more than the next ones do.
        QTest::addColumn<int>("firstHeld");
        QTest::newRow("derivview, a1 up and down") << "derivview" << Step(derivviewStep) << 12 << QList<double>{}
                                                          << false << 0;
        // The circle and the profile with their marks: about a half and an eighth.
        QTest::newRow("wingmap, F2 and F6") << "wingmap" << Step(wingmapStep) << 10 << QList<double>{0.7, 0.25}
                                            << false << 0;
        // The circle moves right below the key hints, Yc and R, which stay.
        QTest::newRow("wingmap, F2") << "wingmap" << Step(wingmapRightStep) << 10 << QList<double>{0.7, 0.25}
                                     << true << 0;
        // The first step switches to step mode and starts the run: counted from the second.
        QTest::newRow("iterview, step mode ШАГ") << "iterview" << Step(iterviewStep) << 8 << QList<double>{}
                                                 << false << 1;
    }

    // The screen after the steps, repainted piece by piece the cheap way, against a
    // whole render of the same state drawn as Qt Charts draws by itself: a lever that
    // changed a pixel, or a repaint that left a stale one, shows as a difference.
    void sameScreenAsPlainDrawing()
    {
        QFETCH(QString, program);
        QFETCH(Step, step);
        QFETCH(int, steps);
        QFETCH(QList<double>, mostRepainted);
        QFETCH(bool, keepsOverlays);
        QFETCH(int, firstHeld);

        QList<QImage> plain;
        {
            Program p = open(program, false);
            QVERIFY2(p.notPlain.isEmpty(), qPrintable(p.notPlain.join(", ")));
            for (int i = 0; i < steps; ++i)
                step(p.form.get(), i);
            settle();
            // The whole window painted anew, then read off the screen: what lies over
            // a chart (iterview's texts) or cuts it off (derivview's panel) is the same.
            p.form->repaint();
            settle();
            for (QChartView *view : p.views)
                plain << onScreen(view);
        }

        Program p = open(program, true);
        QVERIFY(p.views.first()->scene()->itemIndexMethod() == QGraphicsScene::NoIndex);
        settle();
        std::vector<std::unique_ptr<PaintRegions>> regions;
        for (int v = 0; v < p.views.size(); ++v)
            {
            regions.push_back(std::make_unique<PaintRegions>());
            QWidget *viewport = p.views[v]->viewport();
            for (QWidget *w : p.views[v]->findChildren<QWidget *>())
                if (w->isVisible() && w != viewport && !viewport->isAncestorOf(w))
                    regions.back()->over += QRect(viewport->mapFrom(w->parentWidget(), w->pos()), w->size());
            viewport->installEventFilter(regions.back().get());
        }
        const auto plotOf = [](QChartView *view) {
            return view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea())).boundingRect();
        };
        // The largest share of its plot area a chart repainted in one step.
        std::vector<double> share(p.views.size(), 0);
        // The edits over the charts that must stay, counted from the second step.
        QList<QLineEdit *> overlays;
        testsupport::EventCounter overlayEvents;
        for (int i = 0; i < steps; ++i) {
            step(p.form.get(), i);
            settle();
            if (i == 0) {
                const testsupport::WingParts parts = testsupport::wingParts(p.form.get());
                const QList<QLineEdit *> kept = {parts.keyHints[0], parts.keyHints[1], parts.keyHints[2],
                                                 parts.formula,     parts.parameters[1], parts.parameters[2]};
                for (QLineEdit *edit : keepsOverlays ? kept : QList<QLineEdit *>{}) {
                    QVERIFY(edit);
                    overlays << edit;
                    overlayEvents.watch(edit);
                }
            }
            if (i < firstHeld)
                for (auto &r : regions)
                    r->mostRects = 0;
            for (int v = 0; v < p.views.size(); ++v) {
                const QRect plot = plotOf(p.views[v]);
                if (i >= firstHeld)
                    share[v] = std::max(share[v], double(area(regions[v]->step & plot)) / area(QRegion(plot)));
                else
                    regions[v]->painted = QRegion();
                regions[v]->step = QRegion();
            }
        }
        QCOMPARE(p.views.size(), plain.size());
        for (int v = 0; v < p.views.size(); ++v) {
            QChartView *view = p.views[v];
            const QImage screen = onScreen(view);
            QCOMPARE(screen.size(), plain[v].size());
            // REDRAW_DUMP=1 keeps both pictures for a look at what differs.
            if (qEnvironmentVariableIsSet("REDRAW_DUMP")) {
                screen.save(QString("/tmp/redraw-%1-%2-screen.png").arg(program).arg(v));
                plain[v].save(QString("/tmp/redraw-%1-%2-plain.png").arg(program).arg(v));
            }
            QCOMPARE(differingPixels(screen, plain[v]), 0);
            // Only the plot area was repainted, and what lies over the chart and changed
            // with the step (wingmap's read-outs, iterview's verdict): not the title, the
            // legend or the axes' labels.
            const QRect plot = plotOf(view);
            if (v < mostRepainted.size())
                QVERIFY2(share[v] <= mostRepainted[v],
                         qPrintable(QString("%1 repainted %2 of its plot area in a step")
                                        .arg(view->objectName()).arg(share[v], 0, 'f', 2)));
            // A step repaints each chart as one rectangle, the bounding one of what
            // changed: a region of many strips clips every fill span by span.
            QVERIFY2(regions[v]->mostRects <= 1, qPrintable(QString("%1: a step repainted %2 rectangles")
                                                                .arg(view->objectName()).arg(regions[v]->mostRects)));
            QRegion allowed(plot.adjusted(-3, -3, 3, 3));
            for (QWidget *w : p.form->findChildren<QWidget *>()) {
                if (w->isVisible() && w != view->viewport() && !w->isAncestorOf(view) && w != view &&
                    w->window() == p.form.get() && !view->viewport()->isAncestorOf(w))
                    allowed += QRect(view->viewport()->mapFrom(p.form.get(), w->mapTo(p.form.get(), QPoint(0, 0))),
                                     w->size());
            }
            const QRegion beyond = regions[v]->painted - allowed;
            QVERIFY2(!regions[v]->painted.isEmpty(), qPrintable(view->objectName()));
            QVERIFY2(beyond.isEmpty(),
                     qPrintable(QString("%1 repainted %2,%3 %4×%5 beyond its plot area %6,%7 %8×%9")
                                    .arg(view->objectName())
                                    .arg(beyond.boundingRect().x())
                                    .arg(beyond.boundingRect().y())
                                    .arg(beyond.boundingRect().width())
                                    .arg(beyond.boundingRect().height())
                                    .arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())));
        }
        // Each repaint of an edit lays its text out anew.
        for (QLineEdit *edit : std::as_const(overlays)) {
            const int paints = overlayEvents.count(edit, QEvent::Paint);
            QVERIFY2(paints == 0, qPrintable(QString("%1 was repainted %2 times").arg(edit->objectName()).arg(paints)));
        }
    }

    void paintedWholeOnce_data()
    {
        QTest::addColumn<QString>("program");
        for (const char *program : {"derivview", "wingmap", "iterview"})
            QTest::newRow(program) << QString::fromLatin1(program);
    }

    // A chart appears in one paint of the whole view, laid out with its legend, and
    // its window's activation and deactivation repaint nothing of it: a paint of the
    // first picture twice over costs a start as much as the picture itself.
    void paintedWholeOnce()
    {
        QFETCH(QString, program);
        std::vector<std::unique_ptr<PaintRegions>> regions;
        Program p = open(program, true, [&](Program &p) {
            for (QChartView *view : p.views) {
                regions.push_back(std::make_unique<PaintRegions>());
                view->viewport()->installEventFilter(regions.back().get());
            }
        });
        settle();
        for (int v = 0; v < p.views.size(); ++v) {
            QChartView *view = p.views[v];
            QCOMPARE(regions[v]->wholePaints, 1);
            // The picture painted then is the laid-out one: the plot lies where it stays.
            QCOMPARE(regions[v]->firstPlot, view->chart()->plotArea());
            regions[v]->painted = QRegion();
        }
        for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
            QEvent event(type);
            QCoreApplication::sendEvent(p.form.get(), &event);
            settle();
        }
        for (int v = 0; v < p.views.size(); ++v)
            QVERIFY2(regions[v]->painted.isEmpty(), qPrintable(p.views[v]->objectName()));
    }
};

QTEST_MAIN(RedrawTest)
#include "redraw_test.moc"
