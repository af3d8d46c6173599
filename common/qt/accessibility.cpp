// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/accessibility.h"

#include "common/qt/lineeditaccessible.h"
#include "common/qt/memoaccessible.h"
#include "common/qt/spinedit.h"
#include "common/qt/spinfieldaccessible.h"

#include <QAccessibleWidget>
#include <QChartView>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

namespace common {

namespace {

const char *const kMainWindow = "mathviewsMainWindow";
const char *const kNotification = "mathviewsNotification";

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    // QAccessibleWidget lists every child widget: the viewport and the edits on the chart.
    if (qobject_cast<QChartView *>(w))
        return new QAccessibleWidget(w, QAccessible::Chart);
    // Qt's own line edit interface can hang on a word query; this one always answers.
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        auto *spin = qobject_cast<SpinEdit *>(edit->parentWidget());
        if (spin && spin->field() == edit)
            return new SpinFieldAccessible(edit, spin);
        return new LineEditAccessible(edit);
    }
    // A memo is read whole, not by its wrapped screen lines.
    if (auto *memo = qobject_cast<QTextEdit *>(w))
        return new MemoAccessible(memo);
    if (w->property(kNotification).toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (w->isWindow() && w->property(kMainWindow).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void markMainWindow(QWidget *form)
{
    installAccessibility();
    form->setProperty(kMainWindow, true);
}

void markNotification(QWidget *w)
{
    installAccessibility();
    w->setProperty(kNotification, true);
}

} // namespace common
