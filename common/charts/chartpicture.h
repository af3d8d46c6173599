// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "common/picturesize.h"

class QChartView;
class QMenu;
class QPainter;

namespace common {

class PictureMenu;
class PictureSaveDialog;

// How a picture is taken: its size, background and style, and whether the edits
// laid over the chart are drawn into it.
struct PictureOptions {
    PictureScale scale = PictureScale::Screen;
    bool transparent = false; // PNG and SVG; a PDF page is paper
    bool printStyle = false; // black on white, lines told apart by their dashes
    bool withControls = false;
    qreal pixelScale = 0; // raster pixels a design pixel, instead of the scale's own
};

// A chart's picture: drawn at its design size or for paper, as PNG, SVG or PDF, copied
// to the clipboard and saved, with the menu (common::PictureMenu) and the save dialog
// (common::PictureSaveDialog) a teacher reaches it by. Nothing of it changes the chart.
class ChartPicture : public QObject
{
    Q_OBJECT

public:
    // The file formats a picture is saved in.
    enum class Format { Png, PngForPrint, Svg, Pdf };

    // Sets this up for `view`, which owns it.
    static ChartPicture *install(QChartView *view);

    using Options = PictureOptions;

    // The chart at its design size, the size of the view whatever the window shows of it.
    QSize designSize() const;
    // The chart at its design size times `scale`.
    QImage image(qreal scale = 1) const;
    // The chart as `options` ask, its dots-per-inch tag matching its size on paper.
    QImage image(const Options &options) const;
    // The chart as an SVG document.
    QByteArray svg(const Options &options) const;
    // Puts image() at the screen's resolution on the clipboard, each format other
    // programs ask for encoded once.
    void copy() const;
    // The same in the print style.
    void copyForPrint() const;
    void copy(const Options &options) const;
    // Writes the picture to `path`, which must be new or a regular file; on failure
    // leaves a file already there as it was, sets `error` to the reason
    // and returns false. Every format has the same size on paper.
    bool save(const QString &path, Format format, QString *error) const;
    bool save(const QString &path, Format format, const Options &options, QString *error) const;
    // Saves to `path` and says so in a message box when that fails.
    bool saveReporting(const QString &path, Format format, const Options &options = Options());
    // Asks for a file name and a format, then saves.
    void saveWithDialog();
    // The coordinates the pixel at `viewportPos` reads in the chart's own units, "x = 1.25; y = -0.50",
    // or an empty text outside the plot area.
    QString coordinatesAt(QPoint viewportPos) const;
    // The context menu, built anew; the caller shows it and it deletes itself on close.
    QMenu *createMenu();

private:
    explicit ChartPicture(QChartView *view);
    // What of the chart drawChart() draws: all of it, or the layers below, of and
    // above the series.
    enum class Layers { All, Below, Series, Above };
    // Draws the chart's scene, the view's top left at the origin, in design pixels.
    void drawChart(QPainter &painter, Layers layers, bool withControls) const;
    PictureSize sizeFor(const Options &options) const;

    QChartView *m_view;
    PictureMenu *m_menu;
    QPointer<PictureSaveDialog> m_saveDialog; // made on the first save
};

} // namespace common
