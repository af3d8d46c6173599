#include "chartpicture.h"

#include "fixedtext.h"

#include <QApplication>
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
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

struct FormatChoice {
    ChartPicture::Format format;
    const char *filter;
    const char *suffix;
};

// The formats the save dialog offers, in its order.
constexpr FormatChoice kFormats[] = {
    {ChartPicture::Format::Png, "Рисунок PNG (*.png)", "png"},
    {ChartPicture::Format::PngForPrint, "Рисунок PNG вдвое крупнее, для печати (*.png)", "png"},
    {ChartPicture::Format::Svg, "Векторный рисунок SVG (*.svg)", "svg"},
    {ChartPicture::Format::Pdf, "Документ PDF (*.pdf)", "pdf"},
};

// Why a file could not be written to `path`, in Russian.
QString failureReason(const QString &path, const QFileDevice &file)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("«%1» — не папка").arg(QDir::toNativeSeparators(folder.filePath()));
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет права записи в папку «%1» или в этот файл")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("файл не удалось записать до конца; может быть, диск заполнен");
    default:
        return QStringLiteral("файл не удалось записать (%1)").arg(file.errorString());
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

ChartPicture *ChartPicture::of(const QChartView *view)
{
    return view ? view->findChild<ChartPicture *>(QStringLiteral("ChartPicture"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

QRect ChartPicture::shownRect() const
{
    QRect shown = m_view->rect();
    if (QWidget *parent = m_view->parentWidget())
        shown &= QRect(m_view->mapFrom(parent, QPoint(0, 0)), parent->size());
    return shown.isEmpty() ? m_view->rect() : shown;
}

void ChartPicture::drawShown(QPainter &painter) const
{
    // The widget with its edits, not only the chart's scene.
    static_cast<QWidget *>(m_view)->render(&painter, QPoint(), QRegion(shownRect()));
}

QImage ChartPicture::image(qreal scale) const
{
    const QRect shown = shownRect();
    QImage image((QSizeF(shown.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawShown(painter);
    return image;
}

void ChartPicture::copy() const
{
    QGuiApplication::clipboard()->setImage(image());
}

bool ChartPicture::save(const QString &path, Format format, QString *error) const
{
    // Written beside the target and renamed over it only when complete, so a failure
    // leaves whatever was there.
    QSaveFile file(path);
    bool drawn = file.open(QIODevice::WriteOnly);
    const QRect shown = shownRect();
    if (drawn) {
        switch (format) {
        case Format::Png:
        case Format::PngForPrint:
            drawn = image(format == Format::PngForPrint ? 2 : 1).save(&file, "PNG");
            break;
        case Format::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(shown.size());
            svg.setResolution(96); // a pixel of the chart is a CSS pixel
            svg.setViewBox(QRect(QPoint(), shown.size()));
            svg.setTitle(m_view->accessibleName());
            svg.setDescription(m_view->accessibleDescription());
            QPainter painter;
            drawn = painter.begin(&svg);
            if (drawn)
                drawShown(painter);
            break;
        }
        case Format::Pdf: {
            QPdfWriter pdf(&file);
            pdf.setResolution(72); // one pixel of the chart is one point of the page
            pdf.setPageSize(QPageSize(QSizeF(shown.size()), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(m_view->accessibleName());
            pdf.setCreator(QCoreApplication::applicationName());
            QPainter painter;
            drawn = painter.begin(&pdf);
            if (drawn)
                drawShown(painter);
            break;
        }
        }
    }
    if (drawn && file.error() == QFileDevice::NoError && file.commit())
        return true;
    if (error)
        *error = failureReason(path, file);
    file.cancelWriting();
    return false;
}

bool ChartPicture::saveReporting(const QString &path, Format format)
{
    QString error;
    if (save(path, format, &error))
        return true;
    QMessageBox::warning(m_view->window(), QStringLiteral("Рисунок не сохранён"),
                         QStringLiteral("Не удалось сохранить рисунок в файл «%1»: %2.")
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
        filters << QString::fromUtf8(choice.filter);
    // One dialog for the chart, shown again each time: a dialog built anew for every
    // save leaves a few kilobytes behind in Qt each time.
    if (!m_dialog) {
        m_dialog = new QFileDialog(m_view->window(), QStringLiteral("Сохранить рисунок"));
        m_dialog->setObjectName(QStringLiteral("SaveDialog"));
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setNameFilters(filters);
    }
    const QString name = QCoreApplication::applicationName() + QLatin1Char('-') + m_view->objectName().toLower();
    m_dialog->setDirectory(folder);
    m_dialog->selectFile(name + QStringLiteral(".png"));
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty())
        return;
    QString path = m_dialog->selectedFiles().first();
    const QString selected = m_dialog->selectedNameFilter();
    const FormatChoice *choice = &kFormats[std::max<qsizetype>(0, filters.indexOf(selected))];
    // A suffix typed by hand chooses the format; without one, the filter's is added.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) {
        path += QLatin1Char('.') + QLatin1String(choice->suffix);
    } else if (suffix != QLatin1String(choice->suffix)) {
        for (const FormatChoice &other : kFormats)
            if (suffix == QLatin1String(other.suffix)) {
                choice = &other;
                break;
            }
    }
    folder = QFileInfo(path).absolutePath();
    saveReporting(path, choice->format);
}

QString ChartPicture::coordinatesAt(QPoint viewportPos) const
{
    QChart *chart = m_view->chart();
    if (chart->series().isEmpty())
        return {};
    const QPointF inChart = chart->mapFromScene(m_view->mapToScene(viewportPos));
    const QRectF plot = chart->plotArea();
    if (!plot.contains(inChart))
        return {};
    QAbstractSeries *series = chart->series().first();
    const QValueAxis *x = attachedAxis(series, Qt::Horizontal);
    const QValueAxis *y = attachedAxis(series, Qt::Vertical);
    if (!x || !y)
        return {};
    const QPointF value = chart->mapToValue(inChart, series);
    // Both coordinates to the finer of the two axes' decimals.
    const int decimals = std::max(decimalsFor(x, plot.width()), decimalsFor(y, plot.height()));
    return QStringLiteral("x = %1; y = %2")
        .arg(QString::fromStdString(fixedText(value.x(), 0, decimals)),
             QString::fromStdString(fixedText(value.y(), 0, decimals)));
}

QMenu *ChartPicture::createMenu()
{
    auto menu = new QMenu(m_view);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(QStringLiteral("Копировать рисунок"), this, &ChartPicture::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    // Queued: the menu closes before the dialog opens.
    menu->addAction(QStringLiteral("Сохранить рисунок…"), this, &ChartPicture::saveWithDialog, Qt::QueuedConnection);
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
        const QString text = coordinatesAt(help->pos());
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
