// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "common/picturesize.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QMenu;
class QPainter;

namespace common {

// How a picture is taken: its size, background and style, and whether the edits
// laid over the chart are drawn into it.
struct PictureOptions {
    PictureScale scale = PictureScale::Screen;
    bool transparent = false; // PNG and SVG; a PDF page is paper
    bool printStyle = false; // black on white, lines told apart by their dashes
    bool withControls = false;
    qreal pixelScale = 0; // raster pixels a design pixel, instead of the scale's own
};

// What a chart offers a teacher besides its picture: a context menu (right click,
// or the menu key while the chart has the focus) to copy the picture to the
// clipboard or save it, Ctrl+C to copy it, and the coordinates under the resting
// mouse pointer in a tooltip. Nothing of it changes the chart.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ChartPicture(QChartView *view);
    // Asks whether the regular file at `path` is to be replaced; true for yes.
    bool confirmReplace(const QString &path);
    // What of the chart drawChart() draws: all of it, or the layers below, of and
    // above the series.
    enum class Layers { All, Below, Series, Above };
    // Draws the chart's scene, the view's top left at the origin, in design pixels.
    void drawChart(QPainter &painter, Layers layers, bool withControls) const;
    PictureSize sizeFor(const Options &options) const;
    // The options the save dialog shows, built with it.
    void addDialogOptions();
    Options dialogOptions() const;

    QChartView *m_view;
    QPointer<QFileDialog> m_dialog; // made on the first save, owned by the window
    QPointer<QComboBox> m_scaleChoice; // the dialog's options
    QPointer<QCheckBox> m_transparentChoice;
    QPointer<QCheckBox> m_printChoice;
    QPointer<QCheckBox> m_controlsChoice;
};

} // namespace common
