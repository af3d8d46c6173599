// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/charts/chartpicture.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QChartView;
class QCheckBox;
class QComboBox;
class QFileDialog;

namespace common {

// The dialog a chart's picture is saved with: Qt's own file dialog, with the picture's
// size, background, print style and, where the window lays edits over the chart,
// whether they are drawn, below its fields; and the question before a file is replaced.
// Built on the first save and shown again each time.
class PictureSaveDialog : public QObject
{
    Q_OBJECT

public:
    PictureSaveDialog(QChartView *view, QObject *parent);

    // What the student chose: the file, its format, the picture's options.
    struct Choice
    {
        QString path;
        ChartPicture::Format format;
        PictureOptions options;
    };

    // Asks for a file name and a format; nothing when the student cancels, or does not
    // want a file there replaced. A typed suffix chooses the format, and without one the
    // chosen filter's is added.
    std::optional<Choice> ask();

private:
    // The picture's options below the dialog's fields.
    void addOptions();
    PictureOptions options() const;
    // Asks whether the regular file at `path` is to be replaced; true for yes.
    bool confirmReplace(const QString &path);

    QChartView *m_view;
    QPointer<QFileDialog> m_dialog; // made on the first save, owned by the window
    QPointer<QComboBox> m_scaleChoice;
    QPointer<QCheckBox> m_transparentChoice;
    QPointer<QCheckBox> m_printChoice;
    QPointer<QCheckBox> m_controlsChoice;
};

} // namespace common
