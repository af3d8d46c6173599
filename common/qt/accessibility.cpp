#include "accessibility.h"

#include <QAccessibleWidget>
#include <QChartView>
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
