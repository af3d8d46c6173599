// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/charts/chartpicture.h"

#include "common/charts/charts.h"
#include "common/charts/picturefile.h"
#include "common/charts/picturemenu.h"
#include "common/charts/picturemimedata.h"
#include "common/charts/picturesavedialog.h"
#include "common/pixelreading.h"
#include "common/platform/qtcolor.h"
#include "common/printstyle.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QScatterSeries>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>


namespace common {

namespace {

// The decimals of a pixel's size on `axis` over `pixels`, rounded, at least one:
// a hundredth where a pixel is 0.005 to 0.03 units.
int decimalsFor(const QValueAxis *axis, qreal pixels)
{
    const double perPixel = (axis->max() - axis->min()) / std::max<qreal>(pixels, 1);
    if (!(perPixel > 0) || !std::isfinite(perPixel))
        return 2;
    return std::clamp(int(std::lround(-std::log10(perPixel))), 1, 6);
}

QValueAxis *attachedAxis(QAbstractSeries *series, Qt::Orientation orientation)
{
    for (QAbstractAxis *axis : series->attachedAxes())
        if (axis->orientation() == orientation && axis->isVisible())
            if (auto value = qobject_cast<QValueAxis *>(axis))
                return value;
    return nullptr;
}

// The z value Qt Charts gives the items of every series: below it lie the chart's
// background, grid and axes, above it the legend.
constexpr qreal kSeriesZ = 4;

// A chart's look for a picture, set for the while it is drawn and put back after:
// the background left out for a transparent picture, the print style, and no item
// drawn from a cached bitmap into a vector picture.
class PictureStyle
{
public:
    PictureStyle(QChart *chart, const ChartPicture::Options &options, bool vector)
        : m_chart(chart)
    {
        if (options.transparent && chart->isBackgroundVisible()) {
            chart->setBackgroundVisible(false);
            m_background = true;
        }
        if (vector) {
            QList<QGraphicsItem *> items{chart};
            for (qsizetype i = 0; i < items.size(); ++i) {
                QGraphicsItem *item = items[i];
                items.append(item->childItems());
                if (item->cacheMode() != QGraphicsItem::NoCache) {
                    m_caches.append({item, item->cacheMode()});
                    item->setCacheMode(QGraphicsItem::NoCache);
                }
            }
        }
        if (options.printStyle)
            applyPrintStyle();
    }

    ~PictureStyle()
    {
        for (const auto &[axis, grid, line] : m_axes) {
            axis->setGridLinePen(grid);
            axis->setLinePen(line);
        }
        for (const auto &[widget, palette] : m_palettes)
            if (widget)
                widget->setPalette(palette);
        for (const SeriesLook &look : m_series) {
            look.series->setPen(look.pen);
            if (auto scatter = qobject_cast<QScatterSeries *>(look.series)) {
                scatter->setBrush(look.brush);
                scatter->setPointsConfiguration(look.points);
            }
        }
        for (auto [item, mode] : m_caches)
            item->setCacheMode(mode);
        if (m_background)
            m_chart->setBackgroundVisible(true);
    }

    PictureStyle(const PictureStyle &) = delete;
    PictureStyle &operator=(const PictureStyle &) = delete;

private:
    void applyPrintStyle()
    {
        // The texts and axes are greys already; the grid, drawn one device pixel wide
        // in a light grey for the screen, would be a hairline a photocopy loses.
        const PrintGrid grid = printGrid();
        for (QAbstractAxis *axis : m_chart->axes()) {
            m_axes.append({axis, axis->gridLinePen(), axis->linePen()});
            QPen pen = axis->gridLinePen();
            pen.setColor(toQColor(grid.colour));
            pen.setWidthF(grid.width);
            pen.setCosmetic(false);
            axis->setGridLinePen(pen);
            // The axis line and its ticks no lighter than the grid.
            QPen line = axis->linePen();
            if (line.color().lightness() > pen.color().lightness())
                line.setColor(pen.color());
            line.setWidthF(std::max(line.widthF(), 1.0));
            line.setCosmetic(false);
            axis->setLinePen(line);
        }
        // The texts of the edits over the chart (wingmap's key hints, in blue), black.
        if (QGraphicsScene *scene = m_chart->scene())
            for (QGraphicsView *view : scene->views())
                for (QWidget *w : view->findChildren<QWidget *>())
                    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w)) {
                        m_palettes.append({w, w->palette()});
                        QPalette p = w->palette();
                        for (auto role : {QPalette::Text, QPalette::WindowText})
                            p.setColor(role, Qt::black);
                        w->setPalette(p);
                    }
        // The series: the line the chart is about solid and strongest, the others
        // told apart by their dashes.
        bool main = false;
        qreal widestOther = 0;
        for (QAbstractSeries *series : m_chart->series())
            if (auto xy = qobject_cast<QXYSeries *>(series); xy && !qobject_cast<QScatterSeries *>(xy)) {
                if (isMainLine(xy))
                    main = true;
                else
                    widestOther = std::max(widestOther, xy->pen().widthF());
            }
        int line = main ? 1 : 0;
        for (QAbstractSeries *series : m_chart->series()) {
            auto xy = qobject_cast<QXYSeries *>(series);
            if (!xy)
                continue;
            SeriesLook look{xy, xy->pen(), xy->brush(), xy->pointsConfiguration()};
            m_series.append(look);
            QPen pen = xy->pen();
            if (auto scatter = qobject_cast<QScatterSeries *>(xy)) {
                // Points: white, outlined in black; a point's own colour gives way.
                scatter->clearPointsConfiguration();
                scatter->setBrush(Qt::white);
                pen.setColor(Qt::black);
                pen.setStyle(Qt::SolidLine);
            } else if (isMainLine(xy)) {
                pen.setColor(Qt::black);
                pen.setStyle(Qt::SolidLine);
                pen.setWidthF(printMainWidth(pen.widthF(), widestOther));
            } else {
                const PrintLine print = printLine(line++);
                pen.setColor(toQColor(print.colour));
                pen.setStyle(penStyleOf(print.dash));
            }
            xy->setPen(pen);
        }
    }

    static Qt::PenStyle penStyleOf(LineDash dash)
    {
        switch (dash) {
        case LineDash::Solid:
            return Qt::SolidLine;
        case LineDash::Dash:
            return Qt::DashLine;
        case LineDash::Dot:
            return Qt::DotLine;
        case LineDash::DashDot:
            return Qt::DashDotLine;
        }
        return Qt::SolidLine;
    }

    struct SeriesLook {
        QXYSeries *series;
        QPen pen;
        QBrush brush;
        QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> points;
    };
    QChart *m_chart;
    bool m_background = false;
    QList<SeriesLook> m_series;
    QList<std::tuple<QAbstractAxis *, QPen, QPen>> m_axes; // the grid's and the axis line's pens
    QList<std::pair<QPointer<QWidget>, QPalette>> m_palettes;
    QList<std::pair<QGraphicsItem *, QGraphicsItem::CacheMode>> m_caches;
};

// An SVG picture put together from the three layers the generator drew.
struct SvgPicture {
    double width = 0; // on paper, in millimetres
    double height = 0;
    bool inPixels = false; // the design size: width and height written in CSS pixels
    QSize design;
    QString title;
    QString description;
    QRectF clip; // the plot area, which the series layer is clipped to
};

// The family `family` stands for on this machine, with the CSS generic that fits it,
// so that a program without the family still draws the kind of face meant.
QString cssFontFamily(const QString &family)
{
    const QFontInfo info{QFont(family)};
    const QString real = info.family();
    QString generic = QStringLiteral("sans-serif");
    if (info.fixedPitch() || real.contains(QLatin1String("Mono"), Qt::CaseInsensitive))
        generic = QStringLiteral("monospace");
    else if ((real.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
              !real.contains(QLatin1String("Sans"), Qt::CaseInsensitive)) ||
             real.contains(QLatin1String("Times"), Qt::CaseInsensitive))
        generic = QStringLiteral("serif");
    QStringList names;
    for (const QString &name : {family, real})
        if (!name.isEmpty() && name != QLatin1String("Sans Serif") && name != QLatin1String("Serif") &&
            !names.contains(QLatin1Char('\'') + name + QLatin1Char('\'')))
            names << QLatin1Char('\'') + name + QLatin1Char('\'');
    names << generic;
    return names.join(QLatin1String(", "));
}

// Copies the elements inside the root of `document` to `out`: text runs that the
// generator split (at a change of script) are joined into one, and every font family
// gets its generic.
void copyBody(const QByteArray &document, QXmlStreamWriter &out)
{
    // A text element held back until it is known whether the next one continues it.
    struct Run {
        QXmlStreamAttributes attributes;
        QString text;
        bool continuedBy(const QXmlStreamAttributes &next) const
        {
            if (attributes.isEmpty() || next.size() != attributes.size())
                return false;
            for (const QXmlStreamAttribute &a : next)
                if (a.qualifiedName() != QLatin1String("x") && attributes.value(a.qualifiedName().toString()) != a.value())
                    return false;
            return next.value(QLatin1String("x")).toDouble() > attributes.value(QLatin1String("x")).toDouble();
        }
    } run;
    const auto writeAttributes = [&out](const QXmlStreamAttributes &attributes) {
        for (const QXmlStreamAttribute &a : attributes) {
            if (a.name() == QLatin1String("font-family"))
                out.writeAttribute(a.name().toString(), cssFontFamily(a.value().toString()));
            else
                out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        }
    };
    const auto flush = [&] {
        if (run.attributes.isEmpty())
            return;
        out.writeStartElement(QStringLiteral("text"));
        writeAttributes(run.attributes);
        out.writeCharacters(run.text);
        out.writeEndElement();
        run = Run();
    };
    QXmlStreamReader in(document);
    int depth = 0;
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                ++depth; // the root
                continue;
            }
            if (depth == 1 && (in.name() == QLatin1String("title") || in.name() == QLatin1String("desc"))) {
                in.skipCurrentElement();
                continue;
            }
            if (in.name() == QLatin1String("text")) {
                const QXmlStreamAttributes attributes = in.attributes();
                const QString text = in.readElementText(QXmlStreamReader::IncludeChildElements);
                if (run.continuedBy(attributes)) {
                    run.text += text;
                } else {
                    flush();
                    run.attributes = attributes;
                    run.text = text;
                }
                continue;
            }
            flush();
            ++depth;
            out.writeStartElement(in.name().toString());
            writeAttributes(in.attributes());
        } else if (token == QXmlStreamReader::EndElement) {
            flush();
            if (depth-- > 1)
                out.writeEndElement();
        } else if (token == QXmlStreamReader::Characters && depth > 1 && !in.isWhitespace()) {
            flush();
            out.writeCharacters(in.text().toString());
        }
    }
    flush();
}

QByteArray composeSvg(const SvgPicture &picture, const QByteArray &below, const QByteArray &series,
                      const QByteArray &above)
{
    QByteArray result;
    QXmlStreamWriter out(&result);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("svg"));
    out.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    out.writeAttribute(QStringLiteral("baseProfile"), QStringLiteral("tiny"));
    const auto length = [&](double mm, int pixels) {
        return picture.inPixels ? QString::number(pixels) : QString::number(mm, 'f', 3) + QLatin1String("mm");
    };
    out.writeAttribute(QStringLiteral("width"), length(picture.width, picture.design.width()));
    out.writeAttribute(QStringLiteral("height"), length(picture.height, picture.design.height()));
    out.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(picture.design.width()).arg(picture.design.height()));
    out.writeTextElement(QStringLiteral("title"), picture.title);
    out.writeTextElement(QStringLiteral("desc"), picture.description);
    out.writeStartElement(QStringLiteral("defs"));
    out.writeStartElement(QStringLiteral("clipPath"));
    out.writeAttribute(QStringLiteral("id"), QStringLiteral("plot"));
    out.writeEmptyElement(QStringLiteral("rect"));
    out.writeAttribute(QStringLiteral("x"), QString::number(picture.clip.x()));
    out.writeAttribute(QStringLiteral("y"), QString::number(picture.clip.y()));
    out.writeAttribute(QStringLiteral("width"), QString::number(picture.clip.width()));
    out.writeAttribute(QStringLiteral("height"), QString::number(picture.clip.height()));
    out.writeEndElement();
    out.writeEndElement();
    copyBody(below, out);
    out.writeStartElement(QStringLiteral("g"));
    out.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#plot)"));
    copyBody(series, out);
    out.writeEndElement();
    copyBody(above, out);
    out.writeEndElement();
    out.writeEndDocument();
    return result;
}


} // namespace

ChartPicture::ChartPicture(QChartView *view)
    : QObject(view)
    , m_view(view)
    , m_menu(new PictureMenu(view, this))
{
    setObjectName(QStringLiteral("ChartPicture"));
}

ChartPicture *ChartPicture::install(QChartView *view)
{
    return new ChartPicture(view);
}

QSize ChartPicture::designSize() const
{
    return m_view->size();
}

void ChartPicture::drawChart(QPainter &painter, Layers layers, bool withControls) const
{
    QGraphicsScene *scene = m_view->scene();
    const QRect viewport = m_view->viewport()->geometry();
    const QRectF source = m_view->mapToScene(QRect(QPoint(), viewport.size())).boundingRect();
    // Only the chart's own items of the layers asked for are drawn: the others are made
    // invisible to the painter for the while, without a change of layout.
    QList<std::pair<QGraphicsItem *, qreal>> hidden;
    if (layers != Layers::All) {
        for (QGraphicsItem *item : m_view->chart()->childItems()) {
            const qreal z = item->zValue();
            const bool series = z == kSeriesZ;
            const bool wanted = (layers == Layers::Series) == series &&
                                (layers != Layers::Below || z < kSeriesZ) && (layers != Layers::Above || z > kSeriesZ);
            if (!wanted) {
                hidden.append({item, item->opacity()});
                item->setOpacity(0);
            }
        }
    }
    scene->render(&painter, QRectF(viewport.topLeft(), source.size()), source, Qt::IgnoreAspectRatio);
    for (auto [item, opacity] : hidden)
        item->setOpacity(opacity);
    if (!withControls || layers == Layers::Below || layers == Layers::Series)
        return;
    // The edits a window lays over its chart, and their labels, where they are on
    // the screen, the lower first.
    for (QWidget *child : m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // What shows on the screen only (the keyboard cursor's marker) stays out.
        if (child == m_view->viewport() || !child->isVisible() || child->property("screenOnly").toBool())
            continue;
        child->render(&painter, child->pos(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

QImage ChartPicture::image(qreal scale) const
{
    Options options;
    options.pixelScale = scale;
    return image(options);
}

QImage ChartPicture::image(const Options &options) const
{
    const QSize design = designSize();
    const PictureSize size = sizeFor(options);
    QImage image(size.pixelsWide, size.pixelsHigh, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(size.pixelScale);
    const int dotsPerMetre = int(std::lround(size.dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(options.transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    // Exactly onto the pixels, whatever the rounding of the size.
    painter.scale(size.pixelsWide / (size.pixelScale * design.width()), size.pixelsHigh / (size.pixelScale * design.height()));
    const PictureStyle style(m_view->chart(), options, false);
    drawChart(painter, Layers::All, options.withControls);
    return image;
}

PictureSize ChartPicture::sizeFor(const Options &options) const
{
    const QSize design = designSize();
    PictureSize size = pictureSize(design.width(), design.height(), options.scale, m_view->devicePixelRatioF());
    if (options.pixelScale > 0) {
        // A scale of its own: the design size, at that many pixels a design pixel.
        size.pixelScale = options.pixelScale;
        size.pixelsWide = std::max(1, int(std::lround(design.width() * options.pixelScale)));
        size.pixelsHigh = std::max(1, int(std::lround(design.height() * options.pixelScale)));
        size.widthMm = design.width() * 25.4 / 96;
        size.heightMm = design.height() * 25.4 / 96;
        size.dotsPerInch = size.pixelsWide / (size.widthMm / 25.4);
        size.pageWidthMm = size.widthMm;
        size.pageHeightMm = size.heightMm;
        size.leftMm = size.topMm = 0;
    }
    return size;
}

void ChartPicture::copy() const
{
    copy(Options());
}

void ChartPicture::copy(const Options &options) const
{
    // Encoded once for all the requests of other programs.
    QGuiApplication::clipboard()->setMimeData(new PictureMimeData(image(options)));
}

QByteArray ChartPicture::svg(const Options &options) const
{
    const QSize design = designSize();
    const PictureSize size = sizeFor(options);
    const PictureStyle style(m_view->chart(), options, true);
    // The generator clips nothing, so the series are drawn apart and put into a
    // clipping group of the plot area: below them the background, grid and axes,
    // above them the legend and, if asked for, the controls.
    QByteArray layers[3];
    const Layers order[3] = {Layers::Below, Layers::Series, Layers::Above};
    for (int i = 0; i < 3; ++i) {
        QBuffer buffer(&layers[i]);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(design);
        generator.setResolution(96);
        generator.setViewBox(QRect(QPoint(), design));
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        if (i == 0 && !options.transparent)
            painter.fillRect(QRect(QPoint(), design), Qt::white);
        drawChart(painter, order[i], options.withControls);
        painter.end();
    }
    const QRectF plot = m_view->mapFromScene(m_view->chart()->mapToScene(m_view->chart()->plotArea())).boundingRect();
    SvgPicture picture;
    picture.width = size.widthMm;
    picture.height = size.heightMm;
    picture.inPixels = options.scale == PictureScale::Screen || options.scale == PictureScale::Twice;
    picture.design = design;
    picture.title = m_view->accessibleName();
    picture.description = m_view->accessibleDescription();
    picture.clip = plot;
    return composeSvg(picture, layers[0], layers[1], layers[2]);
}

bool ChartPicture::save(const QString &path, Format format, QString *error) const
{
    Options options;
    if (format == Format::PngForPrint)
        options.scale = PictureScale::Twice;
    return save(path, format, options, error);
}

bool ChartPicture::save(const QString &path, Format format, const Options &options, QString *error) const
{
    if (const QString refused = PictureFile::refusal(path); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    Options chosen = options;
    if (format == Format::PngForPrint && chosen.scale == PictureScale::Screen)
        chosen.scale = PictureScale::Twice;
    PictureFile replacing(path);
    QFile &file = *replacing.device();
    bool drawn = replacing.open();
    if (drawn) {
        switch (format) {
        case Format::Png:
        case Format::PngForPrint:
            drawn = image(chosen).save(&file, "PNG");
            break;
        case Format::Svg: {
            const QByteArray text = svg(chosen);
            drawn = !text.isEmpty() && file.write(text) == text.size();
            break;
        }
        case Format::Pdf: {
            const QSize design = designSize();
            const PictureSize size = sizeFor(chosen);
            constexpr int kPdfDpi = 1200;
            const auto dots = [](double mm) { return mm / 25.4 * kPdfDpi; };
            QPdfWriter pdf(&file);
            pdf.setResolution(kPdfDpi);
            // A page of a standard size (A4, A5) is named so in the file.
            pdf.setPageSize(QPageSize(QSizeF(size.pageWidthMm, size.pageHeightMm), QPageSize::Millimeter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(m_view->accessibleName());
            pdf.setCreator(QCoreApplication::applicationName());
            QPainter painter;
            drawn = painter.begin(&pdf);
            if (drawn) {
                // The picture in its place on the page, at the chosen size.
                painter.translate(dots(size.leftMm), dots(size.topMm));
                painter.scale(dots(size.widthMm) / design.width(), dots(size.heightMm) / design.height());
                const PictureStyle style(m_view->chart(), chosen, true);
                drawChart(painter, Layers::All, chosen.withControls);
            }
            break;
        }
        }
    }
    if (drawn && replacing.error() == QFileDevice::NoError && replacing.commit())
        return true;
    if (error)
        *error = PictureFile::failureReason(path, replacing.error(), replacing.errorString());
    replacing.cancelWriting();
    return false;
}

bool ChartPicture::saveReporting(const QString &path, Format format, const Options &options)
{
    QString error;
    if (save(path, format, options, &error))
        return true;
    QMessageBox::warning(m_view->window(), tr("Рисунок не сохранён"),
                         tr("Не удалось сохранить рисунок в файл «%1»: %2.")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}




void ChartPicture::copyForPrint() const
{
    Options options;
    options.printStyle = true;
    copy(options);
}


QString ChartPicture::coordinatesAt(QPoint viewportPos) const
{
    QChart *chart = m_view->chart();
    if (chart->series().isEmpty())
        return {};
    // The pixel is inside the plot by its centre, and reads a value it covers.
    const QTransform toScene = m_view->viewportTransform().inverted();
    const QPointF corner(viewportPos);
    const QPointF inChart = chart->mapFromScene(toScene.map(corner + QPointF(0.5, 0.5)));
    const QRectF plot = chart->plotArea();
    if (!plot.contains(inChart))
        return {};
    QAbstractSeries *series = chart->series().first();
    const QValueAxis *x = attachedAxis(series, Qt::Horizontal);
    const QValueAxis *y = attachedAxis(series, Qt::Vertical);
    if (!x || !y)
        return {};
    const QPointF first = chart->mapToValue(chart->mapFromScene(toScene.map(corner)), series);
    const QPointF second = chart->mapToValue(chart->mapFromScene(toScene.map(corner + QPointF(1, 1))), series);
    // Both coordinates to the finer of the two axes' decimals.
    const int decimals = std::max(decimalsFor(x, plot.width()), decimalsFor(y, plot.height()));
    return QStringLiteral("x = %1; y = %2")
        .arg(QString::fromStdString(pixelReading(first.x(), second.x(), decimals)),
             QString::fromStdString(pixelReading(first.y(), second.y(), decimals)));
}

void ChartPicture::saveWithDialog()
{
    // One dialog for the chart, shown again each time: a dialog built anew for every
    // save leaves a few kilobytes behind in Qt each time.
    if (!m_saveDialog)
        m_saveDialog = new PictureSaveDialog(m_view, this);
    if (const std::optional<PictureSaveDialog::Choice> choice = m_saveDialog->ask())
        saveReporting(choice->path, choice->format, choice->options);
}

QMenu *ChartPicture::createMenu()
{
    return m_menu->create();
}

} // namespace common
