// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/charts/chartcursor.h"
#include "common/charts/chartpicture.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace testsupport {

// The keyboard point cursor installed on `view`, found as its child "ChartCursor".
inline common::ChartCursor *chartCursor(const QChartView *view)
{
    return view ? view->findChild<common::ChartCursor *>(QStringLiteral("ChartCursor"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// The picture menu installed on `view`, found as its child "ChartPicture".
inline common::ChartPicture *chartPicture(const QChartView *view)
{
    return view ? view->findChild<common::ChartPicture *>(QStringLiteral("ChartPicture"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// The marker of the point cursor on `view`, found as its viewport's child "chartCursorMarker".
inline QWidget *chartCursorMarker(const QChartView *view)
{
    return view ? view->viewport()->findChild<QWidget *>(QStringLiteral("chartCursorMarker"),
                                                         Qt::FindDirectChildrenOnly)
                : nullptr;
}

// The picture menu of `view` while it is open or kept, "ChartMenu".
inline QMenu *pictureMenu(const QChartView *view)
{
    return view ? view->findChild<QMenu *>(QStringLiteral("ChartMenu")) : nullptr;
}

// The save dialog of a chart in `window`, once a save has opened it, "SaveDialog".
inline QFileDialog *pictureSaveDialog(const QWidget *window)
{
    return window ? window->findChild<QFileDialog *>(QStringLiteral("SaveDialog")) : nullptr;
}

// The save dialog's choices: the picture's scale, a transparent background, the print
// style and, for a chart with edits on it, whether they are drawn.
inline QComboBox *pictureScaleChoice(const QFileDialog *dialog)
{
    return dialog ? dialog->findChild<QComboBox *>(QStringLiteral("PictureScale")) : nullptr;
}
inline QCheckBox *transparentChoice(const QFileDialog *dialog)
{
    return dialog ? dialog->findChild<QCheckBox *>(QStringLiteral("Transparent")) : nullptr;
}
inline QCheckBox *printStyleChoice(const QFileDialog *dialog)
{
    return dialog ? dialog->findChild<QCheckBox *>(QStringLiteral("PrintStyle")) : nullptr;
}
inline QCheckBox *withControlsChoice(const QFileDialog *dialog)
{
    return dialog ? dialog->findChild<QCheckBox *>(QStringLiteral("WithControls")) : nullptr;
}

} // namespace testsupport
