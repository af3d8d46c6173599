// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/chartpicture.h"

#include "common/qt/announcement.h"

#include "common/qt/charts.h"
#include "common/qt/pasteguard.h"
#include "common/qt/picturemimedata.h"
#include "common/pixelreading.h"
#include "common/printstyle.h"
#include "common/qt/qtcolor.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QScatterSeries>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

struct FormatChoice {
    ChartPicture::Format format;
    const char *filter;
    const char *suffix;
};

// The formats the save dialog offers, in its order; their filters are shown translated.
constexpr FormatChoice kFormats[] = {
    {ChartPicture::Format::Png, QT_TRANSLATE_NOOP("common::ChartPicture", "Рисунок PNG (*.png)"), "png"},
    {ChartPicture::Format::PngForPrint,
     QT_TRANSLATE_NOOP("common::ChartPicture", "Рисунок PNG, вдвое больше точек (*.png)"), "png"},
    {ChartPicture::Format::Svg, QT_TRANSLATE_NOOP("common::ChartPicture", "Векторный рисунок SVG (*.svg)"), "svg"},
    {ChartPicture::Format::Pdf, QT_TRANSLATE_NOOP("common::ChartPicture", "Документ PDF (*.pdf)"), "pdf"},
};

// Whether `path` may be written over: nothing there yet, or a regular file (also
// behind a symbolic link). Anything else, a folder, a device, a FIFO, a socket or a
// link that leads nowhere, a picture never replaces; `why` says so.
enum class Target { New, RegularFile, Refused };

Target targetOf(const QString &path, QString *why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return Target::New; // or unreachable, which writing it will tell
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        *why = errno == ELOOP ? ChartPicture::tr("это символьная ссылка, замкнутая в кольцо")
                              : ChartPicture::tr("это символьная ссылка, которая никуда не ведёт");
        return Target::Refused;
    }
    if (S_ISREG(target.st_mode))
        return Target::RegularFile;
    if (S_ISDIR(target.st_mode))
        *why = ChartPicture::tr("это папка");
    else if (S_ISFIFO(target.st_mode))
        *why = ChartPicture::tr("это не обычный файл, а канал (FIFO); рисунок заменяет только обычный файл");
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        *why = ChartPicture::tr("это не обычный файл, а устройство; рисунок заменяет только обычный файл");
    else
        *why = ChartPicture::tr("это не обычный файл; рисунок заменяет только обычный файл");
    return Target::Refused;
}

// Whether the current user may write `path` (a file or a folder) with `mode`: 0, or
// the errno. The effective user's rights are the ones that count.
int accessError(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// Why a file could not be written to `path`. Writing failed with `error`
// (`errorText`); that alone does not tell a file one may not write from a full disk,
// so the folder and the file are looked at again.
QString failureReason(const QString &path, QFileDevice::FileError error, const QString &errorText)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return ChartPicture::tr("папки «%1» нет").arg(folderName);
    if (!folder.isDir())
        return ChartPicture::tr("«%1» — не папка").arg(folderName);
    const long longest = ::pathconf(QFile::encodeName(folder.filePath()).constData(), _PC_NAME_MAX);
    if (longest > 0 && QFile::encodeName(info.fileName()).size() > longest)
        return ChartPicture::tr("имя файла слишком длинное");
    const QString readOnlyMedium = ChartPicture::tr("папка «%1» лежит на носителе, доступном только для чтения");
    if (const int folderError = accessError(folder.filePath(), W_OK | X_OK))
        return folderError == EROFS ? readOnlyMedium.arg(folderName)
                                    : ChartPicture::tr("нет права записи в папку «%1»").arg(folderName);
    if (info.exists()) {
        if (const int fileError = accessError(path, W_OK))
            return fileError == EROFS ? readOnlyMedium.arg(folderName)
                                      : ChartPicture::tr("файл защищён от записи или принадлежит другому пользователю");
    }
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return ChartPicture::tr("нет права записи в папку «%1» или в этот файл").arg(folderName);
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return ChartPicture::tr("файл не удалось записать до конца; может быть, диск заполнен");
    case QFileDevice::RenameError:
        return ChartPicture::tr("прежний файл не удалось заменить: папка не даёт заменять чужие файлы");
    default:
        return ChartPicture::tr("файл не удалось записать (%1)").arg(errorText);
    }
}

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


// Runs `tell` as its watched widget takes the keyboard focus.
class FocusTeller : public QObject
{
public:
    FocusTeller(QObject *parent, std::function<void()> tell)
        : QObject(parent)
        , m_tell(std::move(tell))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_tell();
        return false;
    }

private:
    std::function<void()> m_tell;
};
} // namespace

ChartPicture::ChartPicture(QChartView *view)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("ChartPicture"));
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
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

namespace {

// A file written beside the one it replaces and renamed over it only when complete,
// so that a failure leaves whatever was there (a link is followed to the file it
// leads to, and stays a link). The file being written has a name of its own no
// longer than the folder allows, also beside a name of the longest length.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &path)
        : m_target(path)
    {
        // Followed as far as it leads, as QSaveFile does: a link to a link to the file.
        QFileInfo link(path);
        for (int depth = 0; depth < 40 && link.isSymLink(); ++depth)
            link.setFile(link.symLinkTarget());
        if (!link.isSymLink())
            m_target = link.filePath();
    }
    ~ReplacingFile() { cancelWriting(); }

    // Where the picture is written, once open() has succeeded.
    QFile *device() { return &m_file; }
    QFileDevice::FileError error() const { return m_error != QFileDevice::NoError ? m_error : m_file.error(); }
    QString errorString() const { return m_error != QFileDevice::NoError ? m_errorText : m_file.errorString(); }

    bool open()
    {
        const QFileInfo target(m_target);
        const QByteArray folder = QFile::encodeName(target.absolutePath());
        const QByteArray name = QFile::encodeName(target.fileName());
        long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
        if (longest <= 0)
            longest = 255;
        if (name.size() > longest) {
            setError(QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
            return false;
        }
        // The target's name, cut at a character so that 7 more fit, then a dot and 6
        // random letters or digits; made anew if that name is taken.
        QByteArray stem = name.left(longest - 7);
        while (stem.size() < name.size() && !stem.isEmpty() && (uchar(name.at(stem.size())) & 0xC0) == 0x80)
            stem.chop(1); // not within a character of UTF-8
        struct stat existing {};
        const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            QByteArray temporary = folder + '/' + stem + '.';
            for (int i = 0; i < 6; ++i)
                temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
            // Unreadable to others until it has the rights of the file it replaces.
            fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
            if (fd >= 0)
                m_temporary = temporary;
            else if (errno != EEXIST)
                break;
        }
        if (fd < 0) {
            setError(QFileDevice::OpenError, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            // Whoever may read the old file may read the new one, or it is not written.
            setError(QFileDevice::PermissionsError, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            cancelWriting();
            return false;
        }
        return m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    }

    // Writes out what is buffered, to the disk, and puts the file in place of the target.
    bool commit()
    {
        if (!m_file.isOpen() || error() != QFileDevice::NoError || !m_file.flush())
            return false;
        if (::fsync(m_file.handle()) != 0) {
            setError(QFileDevice::WriteError, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_file.close();
        if (error() != QFileDevice::NoError)
            return false;
        if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0) {
            setError(QFileDevice::RenameError, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_temporary.clear();
        return true;
    }

    // Removes the file being written; the target stays as it was.
    void cancelWriting()
    {
        if (m_file.isOpen())
            m_file.close();
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        m_temporary.clear();
    }

private:
    void setError(QFileDevice::FileError error, const QString &text)
    {
        m_error = error;
        m_errorText = text;
    }

    QFile m_file;
    QFileDevice::FileError m_error = QFileDevice::NoError;
    QString m_errorText;
    QString m_target;       // the file replaced, behind any links
    QByteArray m_temporary; // the file being written, while it is there
};

} // namespace

bool ChartPicture::save(const QString &path, Format format, QString *error) const
{
    Options options;
    if (format == Format::PngForPrint)
        options.scale = PictureScale::Twice;
    return save(path, format, options, error);
}

bool ChartPicture::save(const QString &path, Format format, const Options &options, QString *error) const
{
    QString refused;
    const Target target = targetOf(path, &refused);
    // A file one may not write is not replaced either, though the folder would allow it.
    if (target == Target::Refused || (target == Target::RegularFile && accessError(path, W_OK) != 0)) {
        if (error)
            *error = target == Target::Refused ? refused : failureReason(path, QFileDevice::NoError, QString());
        return false;
    }
    Options chosen = options;
    if (format == Format::PngForPrint && chosen.scale == PictureScale::Screen)
        chosen.scale = PictureScale::Twice;
    ReplacingFile replacing(path);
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
        *error = failureReason(path, replacing.error(), replacing.errorString());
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

void ChartPicture::saveWithDialog()
{
    static QString folder; // the folder of the last save in this session
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QStringList filters;
    for (const FormatChoice &choice : kFormats)
        filters << tr(choice.filter);
    // One dialog for the chart, shown again each time: a dialog built anew for every
    // save leaves a few kilobytes behind in Qt each time.
    if (!m_dialog) {
        m_dialog = new QFileDialog(m_view->window(), tr("Сохранить рисунок"));
        m_dialog->setObjectName(QStringLiteral("SaveDialog"));
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setNameFilters(filters);
        // The file finally written is asked about below, suffix included.
        m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // Qt's own dialog, which takes the picture's options below its fields.
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        addDialogOptions();
        // Its file name, like every field of the programs, is pasted into without
        // waiting on the clipboard's owner.
        PasteGuard::installInWindow(m_dialog);
    }
    // Wherever the dialog and its questions leave the focus (on a bare X server, on
    // the root window), it comes back to the chart, as a window manager gives it back.
    const auto refocus = qScopeGuard([view = QPointer<QChartView>(m_view)] {
        if (!view)
            return;
        view->window()->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
    });
    const QString name = QCoreApplication::applicationName() + QLatin1Char('-') + m_view->objectName().toLower();
    m_dialog->setDirectory(folder);
    m_dialog->selectFile(name + QStringLiteral(".png"));
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return;
    QString path = m_dialog->selectedFiles().first();
    const QString selected = m_dialog->selectedNameFilter();
    const FormatChoice *choice = &kFormats[std::max<qsizetype>(0, filters.indexOf(selected))];
    // A suffix typed by hand chooses the format; without one, the filter's is added,
    // unless the name as typed is already taken by something that is no file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString refused;
    if (suffix.isEmpty() && targetOf(path, &refused) != Target::Refused) {
        path += QLatin1Char('.') + QLatin1String(choice->suffix);
    } else if (suffix != QLatin1String(choice->suffix)) {
        for (const FormatChoice &other : kFormats)
            if (suffix == QLatin1String(other.suffix)) {
                choice = &other;
                break;
            }
    }
    folder = QFileInfo(path).absolutePath();
    // The dialog's own question comes before the suffix is added, so the question is
    // asked here, about the name that will be written, and only for a regular file:
    // anything else save() refuses.
    if (targetOf(path, &refused) == Target::RegularFile && !confirmReplace(path))
        return;
    saveReporting(path, choice->format, dialogOptions());
}

void ChartPicture::addDialogOptions()
{
    auto grid = qobject_cast<QGridLayout *>(m_dialog->layout());
    if (!grid)
        return;
    const int row = grid->rowCount();
    auto sizeLabel = new QLabel(tr("Размер:"), m_dialog);
    m_scaleChoice = new QComboBox(m_dialog);
    m_scaleChoice->setObjectName(QStringLiteral("PictureScale"));
    for (PictureScale scale :
         {PictureScale::Screen, PictureScale::Twice, PictureScale::ColumnA4, PictureScale::ColumnA5})
        m_scaleChoice->addItem(QString::fromStdString(pictureScaleText(scale)), int(scale));
    sizeLabel->setBuddy(m_scaleChoice);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Beside Qt 6.4, Orca 43 names the box by its label but does not say its value, nor
    // its changes by Up and Down: both are told, the value as the box takes the focus.
    // Qt 6.8 gives the value itself, and Orca 48 says it on both.
    const auto tellSize = [this, sizeLabel] {
        announce(m_scaleChoice, sizeLabel->text() + QLatin1Char(' ') + m_scaleChoice->currentText());
    };
    connect(m_scaleChoice, &QComboBox::currentIndexChanged, m_scaleChoice, tellSize);
    m_scaleChoice->installEventFilter(new FocusTeller(m_scaleChoice, tellSize));
#endif
    grid->addWidget(sizeLabel, row, 0);
    grid->addWidget(m_scaleChoice, row, 1);
    m_transparentChoice = new QCheckBox(tr("Прозрачный фон (PNG и SVG)"), m_dialog);
    m_transparentChoice->setObjectName(QStringLiteral("Transparent"));
    grid->addWidget(m_transparentChoice, row + 1, 1);
    m_printChoice = new QCheckBox(tr("Для печати: чёрным по белому, линии разного вида"), m_dialog);
    m_printChoice->setObjectName(QStringLiteral("PrintStyle"));
    grid->addWidget(m_printChoice, row + 2, 1);
    // Only where the window lays edits over the chart.
    bool controls = false;
    for (QWidget *child : m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls = controls || qobject_cast<QLineEdit *>(child) || child->findChild<QLineEdit *>();
    if (controls) {
        m_controlsChoice = new QCheckBox(tr("С полями ввода поверх графика"), m_dialog);
        m_controlsChoice->setObjectName(QStringLiteral("WithControls"));
        grid->addWidget(m_controlsChoice, row + 3, 1);
    }
}

ChartPicture::Options ChartPicture::dialogOptions() const
{
    Options options;
    if (m_scaleChoice)
        options.scale = PictureScale(m_scaleChoice->currentData().toInt());
    options.transparent = m_transparentChoice && m_transparentChoice->isChecked();
    options.printStyle = m_printChoice && m_printChoice->isChecked();
    options.withControls = m_controlsChoice && m_controlsChoice->isChecked();
    return options;
}

void ChartPicture::copyForPrint() const
{
    Options options;
    options.printStyle = true;
    copy(options);
}

bool ChartPicture::confirmReplace(const QString &path)
{
    QMessageBox question(QMessageBox::Question, tr("Сохранить рисунок"),
                         tr("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName()),
                         QMessageBox::Yes | QMessageBox::No, m_view->window());
    question.setObjectName(QStringLiteral("ReplaceQuestion"));
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    question.exec();
    return question.clickedButton() == question.button(QMessageBox::Yes);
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

QMenu *ChartPicture::createMenu()
{
    auto menu = new QMenu(m_view);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(tr("Копировать рисунок"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(tr("Копировать для печати (чёрно-белый)"), this, &ChartPicture::copyForPrint);
    // Queued: the menu closes before the dialog opens.
    menu->addAction(tr("Сохранить рисунок…"), this, &ChartPicture::saveWithDialog, Qt::QueuedConnection);
    return menu;
}

bool ChartPicture::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // A right click opens the menu on the release, as on the platform the programs
        // were designed for; the menu key opens it at once, over the chart.
        if (menuEvent->reason() == QContextMenuEvent::Mouse)
            return true;
        QMenu *menu = createMenu();
        menu->popup(m_view->mapToGlobal(m_view->rect().center()));
        // Opened from the keyboard, its first item is selected, so a screen reader names it.
        menu->setActiveAction(menu->actions().value(0));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_view->viewport() && mouse->button() == Qt::RightButton &&
            m_view->viewport()->rect().contains(mouse->position().toPoint()))
            createMenu()->popup(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        return false;
    case QEvent::ToolTip: {
        if (watched != m_view->viewport())
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        QString text = coordinatesAt(help->pos());
        if (text.isEmpty()) // beside the plot area: the chart's own tooltip, if it has one
            text = m_view->toolTip();
        if (text.isEmpty())
            QToolTip::hideText();
        else // shown until the pointer moves on, then asked for anew where it rests
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), QRect(help->pos(), QSize(1, 1)));
        return true;
    }
    default:
        return false;
    }
}

} // namespace common
