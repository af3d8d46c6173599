#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QChartView;
class QFileDialog;
class QMenu;
class QPainter;

namespace common {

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
    // The one installed on `view`, if any.
    static ChartPicture *of(const QChartView *view);

    // The chart as shown, at its design size times `scale`.
    QImage image(qreal scale = 1) const;
    // The part of the view the window shows: all of it unless a parent cuts it off.
    QRect shownRect() const;
    // Puts image() on the clipboard.
    void copy() const;
    // Writes the picture to `path`, which must be new or a regular file; on failure
    // leaves a file already there as it was, sets `error` to the reason in Russian
    // and returns false.
    bool save(const QString &path, Format format, QString *error) const;
    // Saves to `path` and says so in a message box when that fails.
    bool saveReporting(const QString &path, Format format);
    // Asks for a file name and a format, then saves.
    void saveWithDialog();
    // The coordinates at `viewportPos` in the chart's own units, "x = 1.25; y = -0.50",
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
    // Draws shownRect() of the view onto `painter`, from its top left.
    void drawShown(QPainter &painter) const;

    QChartView *m_view;
    QPointer<QFileDialog> m_dialog; // made on the first save, owned by the window
};

} // namespace common
