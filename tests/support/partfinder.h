// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QObject>
#include <QString>
#include <QXYSeries>

// What the finders by role (derivparts, wingparts, iterparts, titlewindowparts) share:
// a part found by the name its window gives it.
namespace testsupport::detail {

// Sets `part` to the child of `root` named `name` of its type, or nullptr.
template <typename T> void findPart(const QObject *root, T *&part, const QString &name)
{
    part = root ? root->findChild<T *>(name) : nullptr;
}

// The series of `view`'s chart named `name`, or nullptr.
inline QXYSeries *seriesNamed(const QChartView *view, const QString &name)
{
    if (view)
        for (QAbstractSeries *series : view->chart()->series())
            if (series->objectName() == name)
                return qobject_cast<QXYSeries *>(series);
    return nullptr;
}

} // namespace testsupport::detail
