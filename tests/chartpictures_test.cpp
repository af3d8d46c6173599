// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs' charts as a teacher takes them away: every format rendered
// back by another program (rsvg-convert, pdftoppm) and compared with the PNG, one
// size on paper for all, fonts that name a generic, the print style, and the
// picture's size whatever the window and the screen.

#include "common/charts/chartpicture.h"
#include "common/widgets/spinedit.h"
#include "tests/support/chartparts.h"
#include "tests/support/keys.h"
#include "tests/support/openwindow.h"
#include "tests/support/titlewindowcloser.h"

#include "tests/support/derivparts.h"
#include "tests/support/iterparts.h"
#include "tests/support/programchart.h"
#include "wingmap/wingwindow.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QLegend>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QScatterSeries>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using common::ChartPicture;
using common::PictureScale;

namespace {


// Brings `form` to one of the test's situations.
void bringTo(QWidget *form, const QString &program, const QString &situation)
{
    if (situation == "start")
        return;
    if (program == "derivview") { // a steeper cubic, further off the axes
        auto *spin = testsupport::derivParts(form).coefficients[3];
        spin->setValue(spin->value() + 300);
    } else if (program == "wingmap") { // F5 × 70: R = 0.50
        for (int i = 0; i < 70; ++i)
            testsupport::typeKey(form, Qt::Key_F5);
    } else { // Старт at b = 0: y = -2x reaches ±280 on a ±200 axis
        testsupport::iterParts(form).startButton->click();
    }
    QCoreApplication::processEvents();
}

// The main window of `program`, shown and brought to `situation`; nothing when the
// server never exposed it.
std::unique_ptr<QWidget> shownAt(const QString &program, const QString &situation)
{
    std::unique_ptr<QWidget> form = testsupport::openWindow(program);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    bringTo(form.get(), program, situation);
    return form;
}

// The plot area of `view` in its own pixels.
QRectF plotOf(QChartView *view)
{
    return view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea())).boundingRect();
}

// The colours of the series that no axis, grid or text of the charts shares: the
// coloured ones; black and grey lines are not told from axis labels this way.
QList<QColor> seriesColours(QChartView *view)
{
    QList<QColor> colours;
    for (QAbstractSeries *s : view->chart()->series())
        if (auto xy = qobject_cast<QXYSeries *>(s)) {
            const QColor c = qobject_cast<QScatterSeries *>(xy) ? xy->color() : xy->pen().color();
            if (c.saturation() > 100)
                colours << c;
        }
    return colours;
}

// The pixels of `image` (design pixels × scale) outside the plot rectangle, less a
// pen's reach, and outside the legend, that have a series' colour.
int seriesPixelsOutside(const QImage &image, QChartView *view, double scale)
{
    const QList<QColor> colours = seriesColours(view);
    const QRectF plot = plotOf(view).adjusted(-3, -3, 3, 3);
    QRectF legend;
    if (view->chart()->legend()->isVisible())
        legend = view->mapFromScene(view->chart()->legend()->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF at(x / scale, y / scale);
            if (plot.contains(at) || legend.contains(at))
                continue;
            const QColor c = image.pixelColor(x, y);
            for (const QColor &s : colours)
                if (std::abs(c.red() - s.red()) + std::abs(c.green() - s.green()) + std::abs(c.blue() - s.blue()) < 90) {
                    ++outside;
                    break;
                }
        }
    return outside;
}

// The share of pixels of `a` and `b` (the same size) that differ by more than
// `levels` in some channel.
double differingShare(const QImage &a, const QImage &b, int levels)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            differing += std::abs(qRed(p) - qRed(q)) > levels || std::abs(qGreen(p) - qGreen(q)) > levels ||
                         std::abs(qBlue(p) - qBlue(q)) > levels;
        }
    return double(differing) / (qint64(x.width()) * x.height());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The width and height on paper of a saved PNG, SVG or PDF, in millimetres.
QSizeF paperSize(const QString &path)
{
    if (path.endsWith(".png")) {
        const QImage image(path);
        return QSizeF(image.width() / (image.dotsPerMeterX() / 1000.0), image.height() / (image.dotsPerMeterY() / 1000.0));
    }
    const QString text = QString::fromUtf8(readAll(path));
    if (path.endsWith(".pdf")) {
        const QRegularExpressionMatch m =
            QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(text);
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * (25.4 / 72) : QSizeF();
    }
    const QRegularExpressionMatch m =
        QRegularExpression(R"(<svg[^>]* width="([\d.]+)(mm)?" height="([\d.]+)(mm)?")").match(text);
    if (!m.hasMatch())
        return {};
    const double unit = m.captured(2) == "mm" ? 1 : 25.4 / 96; // no unit: CSS pixels
    return QSizeF(m.captured(1).toDouble(), m.captured(3).toDouble()) * unit;
}

// Runs `program` with `arguments`; an empty text when it ran well, else why not.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return program + ": " + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

} // namespace

class ChartPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void theFormatsAgree_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane"); // as testsupport::programChart counts them
        QTest::addColumn<QString>("situation");
        QTest::newRow("derivview at start") << "derivview" << 0 << "start";
        QTest::newRow("derivview, a3 raised") << "derivview" << 0 << "off";
        QTest::newRow("wingmap argument at start") << "wingmap" << 0 << "start";
        QTest::newRow("wingmap image at start") << "wingmap" << 1 << "start";
        QTest::newRow("wingmap image at R = 0.50") << "wingmap" << 1 << "off";
        QTest::newRow("iterview at start") << "iterview" << 0 << "start";
        QTest::newRow("iterview after Старт") << "iterview" << 0 << "off";
    }

    // PNG, SVG and PDF of one chart show the same picture: the SVG and the PDF are
    // rendered back by other programs at the design resolution and compared with the
    // PNG. No series runs outside the plot in any of them, all three have one size
    // on paper, and every font family of the SVG ends in a CSS generic.
    void theFormatsAgree()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        QFETCH(QString, situation);
        const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (rsvg.isEmpty() || pdftoppm.isEmpty())
            QSKIP("rsvg-convert (librsvg2-bin) and pdftoppm (poppler-utils) are needed; ./dev test installs them");
        const std::unique_ptr<QWidget> form = shownAt(program, situation);
        QVERIFY(form);
        auto *view = testsupport::programChart(form.get(), plane);
        QVERIFY(view);
        ChartPicture *picture = testsupport::chartPicture(view);
        const QSize design = picture->designSize();
        QTemporaryDir dir;
        const QString keep = qEnvironmentVariable("PICTURES_KEEP"); // a folder to look at them
        const QString base = (keep.isEmpty() ? dir.path() : keep) + "/" + QString(QTest::currentDataTag()).replace(' ', '-');
        QString error;
        for (const char *suffix : {".png", ".svg", ".pdf"}) {
            const ChartPicture::Format format = suffix[1] == 'p' && suffix[2] == 'n' ? ChartPicture::Format::Png
                                                : suffix[1] == 's'                   ? ChartPicture::Format::Svg
                                                                                     : ChartPicture::Format::Pdf;
            QVERIFY2(picture->save(base + suffix, format, ChartPicture::Options(), &error), qPrintable(error));
        }
        QVERIFY2(run(rsvg, {"--dpi-x", "96", "--dpi-y", "96", "-b", "white", "-o", base + ".svg.png", base + ".svg"}).isEmpty(),
                 "rsvg-convert failed");
        QVERIFY2(run(pdftoppm, {"-r", "96", "-png", "-singlefile", base + ".pdf", base + ".pdf"}).isEmpty(),
                 "pdftoppm failed");
        const QImage png(base + ".png");
        QCOMPARE(png.size(), design * view->devicePixelRatioF());
        const QImage onScreenScale = png.scaled(design, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QString &rendered : {base + ".svg.png", base + ".pdf.png"}) {
            const QImage image(rendered);
            QCOMPARE(image.size(), design);
            QCOMPARE(seriesPixelsOutside(image, view, 1), 0);
            // The same picture: text is rasterised by another library and lines may
            // fall a pixel apart, so at most 2 % of the pixels differ by more than a
            // third of the scale.
            const double share = differingShare(image, onScreenScale, 85);
            QVERIFY2(share < 0.02, qPrintable(QString("%1: %2 % of the pixels differ").arg(rendered).arg(share * 100)));
        }
        QCOMPARE(seriesPixelsOutside(png, view, view->devicePixelRatioF()), 0);
        // One size on paper; a PDF page is whole points, within half a point.
        const QSizeF paper = paperSize(base + ".png");
        QVERIFY(std::abs(paper.width() - design.width() * 25.4 / 96) < 0.05); // whole dots a metre
        for (const char *suffix : {".svg", ".pdf"}) {
            const QSizeF other = paperSize(base + suffix);
            QVERIFY2(std::abs(other.width() - paper.width()) < 0.18 && std::abs(other.height() - paper.height()) < 0.18,
                     qPrintable(QString("%1: %2 × %3 mm, the PNG %4 × %5 mm").arg(suffix)
                                    .arg(other.width()).arg(other.height()).arg(paper.width()).arg(paper.height())));
        }
        const QString svg = QString::fromUtf8(readAll(base + ".svg"));
        const QRegularExpression family("font-family=\"([^\"]*)\"");
        int families = 0;
        for (const QRegularExpressionMatch &m : family.globalMatch(svg)) {
            ++families;
            QVERIFY2(QRegularExpression(R"(, (sans-serif|serif|monospace)$)").match(m.captured(1)).hasMatch(),
                     qPrintable(m.captured(1)));
        }
        QVERIFY(families > 0);
    }

    // The coordinates tooltip reads what the pixel covers, not its top left corner:
    // on the drawn y = 0 grid line it says y = 0 (on a 2x screen the line may fall
    // across two of the pointer's pixels, one of which says so), and no pixel of the
    // column reads a negative zero.
    void theTooltipReadsThePixel_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("derivview") << "derivview";
        QTest::newRow("iterview after Старт") << "iterview";
    }

    void theTooltipReadsThePixel()
    {
        QFETCH(QString, program);
        const std::unique_ptr<QWidget> form = shownAt(program, program == "iterview" ? "off" : "start");
        QVERIFY(form);
        auto *view = testsupport::programChart(form.get());
        ChartPicture *picture = testsupport::chartPicture(view);
        QChart *chart = view->chart();
        const QRectF plot = plotOf(view);
        // A column inside the plot, left of every series here, and the grid's rows at
        // y = 0 there, as drawn.
        const int x = int(plot.left()) + 3;
        const int zero = int(view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(0, 0), chart->series().first()))).y());
        const QImage image = view->grab().toImage();
        const int dpr = int(std::lround(image.devicePixelRatio()));
        const auto reading = [&](int y) { return picture->coordinatesAt(view->viewport()->mapFrom(view, QPoint(x, y))); };
        QStringList onLine;
        for (int y = zero - 2; y <= zero + 2; ++y)
            for (int sub = 0; sub < dpr; ++sub) {
                const QColor c = image.pixelColor(x * dpr, y * dpr + sub);
                if (c != QColor(Qt::white) && c.saturation() < 20 && c.lightness() > 150) {
                    onLine << reading(y);
                    break;
                }
            }
        QVERIFY2(!onLine.isEmpty(), "no grid line at y = 0");
        QVERIFY2(onLine.size() <= 2, qPrintable(onLine.join(" | ")));
        QVERIFY2(std::any_of(onLine.begin(), onLine.end(),
                             [](const QString &t) { return QRegularExpression("; y = 0\\.0+$").match(t).hasMatch(); }),
                 qPrintable(onLine.join(" | ")));
        for (int y = int(plot.top()) + 1; y < int(plot.bottom()); ++y)
            QVERIFY2(!QRegularExpression("-0\\.0+(;|$)").match(reading(y)).hasMatch(), qPrintable(reading(y)));
    }

    // The page sizes: one physical size for every format at each choice, the PNG's
    // pixels and tag matching it; a PDF of a page size is that page.
    void thePageSizesAgree_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<QSizeF>("pageMm"); // of the PDF, or none for the picture's own
        QTest::newRow("as on the screen") << int(PictureScale::Screen) << 580 * 25.4 / 96 << QSizeF();
        QTest::newRow("twice the pixels") << int(PictureScale::Twice) << 580 * 25.4 / 96 << QSizeF();
        QTest::newRow("A4 column") << int(PictureScale::ColumnA4) << 170.0 << QSizeF(210, 297);
        QTest::newRow("A5 column") << int(PictureScale::ColumnA5) << 120.0 << QSizeF(148, 210);
    }

    void thePageSizesAgree()
    {
        QFETCH(int, scale);
        QFETCH(double, widthMm);
        QFETCH(QSizeF, pageMm);
        std::unique_ptr<QWidget> form = testsupport::openWindow("derivview");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ChartPicture *picture = testsupport::chartPicture(testsupport::programChart(form.get()));
        ChartPicture::Options options;
        options.scale = PictureScale(scale);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(picture->save(dir.filePath("p.png"), ChartPicture::Format::Png, options, &error), qPrintable(error));
        QVERIFY2(picture->save(dir.filePath("p.svg"), ChartPicture::Format::Svg, options, &error), qPrintable(error));
        QVERIFY2(picture->save(dir.filePath("p.pdf"), ChartPicture::Format::Pdf, options, &error), qPrintable(error));
        const double heightMm = widthMm * 700 / 580;
        for (const char *name : {"p.png", "p.svg", "p.pdf"}) {
            const QSizeF paper = paperSize(dir.filePath(name));
            const QSizeF wanted = QByteArray(name) == "p.pdf" && pageMm.isValid() ? pageMm : QSizeF(widthMm, heightMm);
            QVERIFY2(std::abs(paper.width() - wanted.width()) < 0.18 && std::abs(paper.height() - wanted.height()) < 0.18,
                     qPrintable(QString("%1: %2 × %3 mm").arg(name).arg(paper.width()).arg(paper.height())));
        }
    }

    // The print style: black on white, no two series of a chart alike in both colour
    // and dash; the screen's colours come back after it.
    void thePrintStyleTellsSeriesApart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane"); // as testsupport::programChart counts them
        QTest::newRow("derivview") << "derivview" << 0;
        QTest::newRow("wingmap argument") << "wingmap" << 0;
        QTest::newRow("wingmap image") << "wingmap" << 1;
        QTest::newRow("iterview") << "iterview" << 0;
    }

    void thePrintStyleTellsSeriesApart()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        const std::unique_ptr<QWidget> form = shownAt(program, "off");
        QVERIFY(form);
        auto *view = testsupport::programChart(form.get(), plane);
        ChartPicture *picture = testsupport::chartPicture(view);
        const QImage screen = picture->image(1);
        ChartPicture::Options print;
        print.printStyle = true;
        // Every series' strokes, as written into the SVG's clipped series group.
        const QString svg = QString::fromUtf8(picture->svg(print));
        const int group = svg.indexOf("clip-path=\"url(#plot)\"");
        QVERIFY(group > 0);
        const QString series = svg.mid(group, svg.indexOf("</g>\n    <g", group) - group);
        std::set<QString> looks;
        const QRegularExpression stroke("<g [^>]*stroke=\"(#[0-9a-f]{6})\"[^>]*>\\s*<(path|polyline)");
        for (const QRegularExpressionMatch &m : stroke.globalMatch(svg.mid(group))) {
            const QString tag = m.captured(0);
            const QRegularExpressionMatch dash = QRegularExpression("stroke-dasharray=\"([^\"]*)\"").match(tag);
            looks.insert(m.captured(1) + " " + (dash.hasMatch() ? dash.captured(1) : QString("solid")));
        }
        int lines = 0;
        for (QAbstractSeries *s : view->chart()->series())
            lines += qobject_cast<QXYSeries *>(s) && !qobject_cast<QScatterSeries *>(s);
        QVERIFY2(int(looks.size()) >= lines, qPrintable(QString("%1 lines drawn in %2 looks").arg(lines).arg(looks.size())));
        // Black on white: no coloured pixel in the print picture.
        const QImage printed = picture->image(print);
        int coloured = 0;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x)
                coloured += printed.pixelColor(x, y).saturation() > 40;
        QCOMPARE(coloured, 0);
        QCOMPARE(picture->image(1), screen);
    }

    // A print picture a photocopy keeps: no stroke in a grey lighter than #C8C8C8 (the
    // screen's grid is #E2E2E2, a hairline at 300 dots an inch), the line a chart is about (iterview's
    // path) solid and wider than every other, and no colour, wingmap's blue key hints
    // over its chart included.
    void thePrintPictureSurvivesACopy_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("plane"); // as testsupport::programChart counts them
        QTest::addColumn<bool>("mainLine");
        QTest::newRow("derivview") << "derivview" << 0 << false;
        QTest::newRow("wingmap argument, with its edits") << "wingmap" << 0 << false;
        QTest::newRow("iterview") << "iterview" << 0 << true;
    }

    void thePrintPictureSurvivesACopy()
    {
        QFETCH(QString, program);
        QFETCH(int, plane);
        QFETCH(bool, mainLine);
        const std::unique_ptr<QWidget> form = shownAt(program, "off");
        QVERIFY(form);
        ChartPicture *picture = testsupport::chartPicture(testsupport::programChart(form.get(), plane));
        ChartPicture::Options print;
        print.printStyle = true;
        print.withControls = true;
        const QString svg = QString::fromUtf8(picture->svg(print));
        const QRegularExpression stroke("<g [^>]*stroke=\"#([0-9a-f]{6})\"[^>]*>\\s*<(path|polyline|line)");
        for (const QRegularExpressionMatch &m : stroke.globalMatch(svg)) {
            const QColor colour(QLatin1Char('#') + m.captured(1));
            QVERIFY2(colour == Qt::white || colour.lightness() <= 200,
                     qPrintable(QString("a stroke in #%1 fades on a copy").arg(m.captured(1))));
        }
        if (mainLine) {
            const int plot = svg.indexOf("clip-path=\"url(#plot)\"");
            const QString series = svg.mid(plot, svg.indexOf("\n    </g>", plot) - plot);
            QList<std::pair<double, bool>> lines; // width, solid
            const QRegularExpression line("<g [^>]*stroke-width=\"([0-9.]+)\"[^>]*>\\s*<(path|polyline)");
            for (const QRegularExpressionMatch &m : line.globalMatch(series))
                lines.append({m.captured(1).toDouble(), !m.captured(0).contains("stroke-dasharray")});
            std::sort(lines.begin(), lines.end());
            QVERIFY(lines.size() >= 2);
            QVERIFY2(lines.last().first > lines[lines.size() - 2].first && lines.last().second,
                     qPrintable(QString("the widest line, %1 px, is one of several or dashed").arg(lines.last().first)));
        }
        const QImage printed = picture->image(print);
        int coloured = 0;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x)
                coloured += printed.pixelColor(x, y).saturation() > 40;
        QCOMPARE(coloured, 0);
    }

    // The print style's legend: each line's entry drawn with the line's own pen, its
    // colour and its dash, as in the plot, not as a square that is the same for all.
    void theLegendShowsEachLinesDash_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("derivview") << "derivview";
        QTest::newRow("iterview") << "iterview";
    }

    void theLegendShowsEachLinesDash()
    {
        QFETCH(QString, program);
        const std::unique_ptr<QWidget> form = shownAt(program, "off");
        QVERIFY(form);
        auto *view = testsupport::programChart(form.get());
        ChartPicture::Options print;
        print.printStyle = true;
        const QString svg = QString::fromUtf8(testsupport::chartPicture(view)->svg(print));
        // The series are drawn in the plot's clipped group, the legend after it.
        const int plot = svg.indexOf("clip-path=\"url(#plot)\"");
        const int legend = svg.indexOf("\n    </g>", plot);
        QVERIFY(plot > 0 && legend > plot);
        const auto looks = [](const QString &part) {
            std::set<QString> found;
            const QRegularExpression stroke("<g [^>]*stroke=\"(#[0-9a-f]{6})\"[^>]*>\\s*<(path|polyline)");
            for (const QRegularExpressionMatch &m : stroke.globalMatch(part)) {
                const QRegularExpressionMatch dash = QRegularExpression("stroke-dasharray=\"([^\"]*)\"").match(m.captured(0));
                found.insert(m.captured(1) + " " + (dash.hasMatch() ? dash.captured(1) : QString("solid")));
            }
            return found;
        };
        const std::set<QString> lines = looks(svg.mid(plot, legend - plot));
        const std::set<QString> entries = looks(svg.mid(legend));
        QVERIFY(lines.size() >= 2);
        for (const QString &line : lines)
            QVERIFY2(entries.count(line), qPrintable(QString("the line drawn %1 has no legend entry drawn so").arg(line)));
    }

    // wingmap's edits over its charts, and their labels, stay out of the picture
    // unless asked for: what they cover on the screen, "1.5" under the Xc key hint among it,
    // is the chart's own; asked for, they are all in it.
    void theEditsStayOutUnlessAskedFor()
    {
        std::unique_ptr<QWidget> form = testsupport::openWindow("wingmap");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *view = testsupport::programChart(form.get());
        ChartPicture *picture = testsupport::chartPicture(view);
        QList<QWidget *> edits;
        for (QWidget *child : view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child != view->viewport() && child->isVisible())
                edits << child;
        QCOMPARE(edits.size(), 9); // Xc, Yc, R with their labels, and the three key hints
        const QImage screen = view->grab().toImage();
        for (QWidget *edit : edits)
            edit->hide();
        const QImage chartAlone = view->grab().toImage();
        for (QWidget *edit : edits)
            edit->show();
        ChartPicture::Options options;
        const QImage without = picture->image(options);
        options.withControls = true;
        const QImage with = picture->image(options);
        const qreal dpr = chartAlone.devicePixelRatio();
        QCOMPARE(without.size(), chartAlone.size());
        // Under each: the picture without them is the chart alone, with them the
        // screen, and the two differ there.
        for (QWidget *edit : edits) {
            const QRect under(edit->geometry().topLeft() * dpr, edit->geometry().size() * dpr);
            const auto share = [&](const QImage &a, const QImage &b) { return differingShare(a.copy(under), b.copy(under), 85); };
            const QString name = edit->objectName().isEmpty() ? edit->metaObject()->className() : edit->objectName();
            QVERIFY2(share(screen, chartAlone) > 0.01, qPrintable(name + ": the same with or without it"));
            QVERIFY2(share(without, chartAlone) < 0.01, qPrintable(QString("%1: %2 % differ").arg(name).arg(share(without, chartAlone) * 100)));
            QVERIFY2(share(with, screen) < 0.01, qPrintable(QString("%1: %2 % differ").arg(name).arg(share(with, screen) * 100)));
        }
    }

    // A picture keeps its design size at the chosen factor, whatever of the chart the
    // window shows and whatever the screen's scale; the copy has the screen's pixels.
    void theDesignSizeIsKept_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("as on the screen") << int(PictureScale::Screen);
        QTest::newRow("twice") << int(PictureScale::Twice);
    }

    void theDesignSizeIsKept()
    {
        QFETCH(int, scale);
        std::unique_ptr<QWidget> form = testsupport::openWindow("derivview");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->resize(400, 300); // smaller than the 580 × 700 chart
        QCoreApplication::processEvents();
        auto *view = testsupport::programChart(form.get());
        ChartPicture *picture = testsupport::chartPicture(view);
        const qreal screen = view->devicePixelRatioF();
        const qreal factor = scale == int(PictureScale::Twice) ? 2 : screen;
        ChartPicture::Options options;
        options.scale = PictureScale(scale);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(picture->save(dir.filePath("p.png"), ChartPicture::Format::Png, options, &error), qPrintable(error));
        const QImage saved(dir.filePath("p.png"));
        QCOMPARE(saved.size(), QSize(580, 700) * factor);
        QCOMPARE(saved.dotsPerMeterX(), int(std::lround(96 * factor / 0.0254)));
        // The lower right of the chart is in it, though the window hides it: a legend
        // or axis pixel is not blank everywhere in the last tenth.
        const QImage corner = saved.copy(QRect(saved.width() * 9 / 10, saved.height() * 9 / 10, saved.width() / 10, saved.height() / 10));
        QVERIFY(corner != QImage(corner.size(), corner.format()));
        QApplication::clipboard()->clear();
        picture->copy();
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(580, 700) * screen);
    }
};

QTEST_MAIN(ChartPicturesTest)
#include "chartpictures_test.moc"
