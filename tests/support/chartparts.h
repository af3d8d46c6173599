// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/qt/chartcursor.h"
#include "common/qt/chartpicture.h"

#include <QChartView>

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

} // namespace testsupport
