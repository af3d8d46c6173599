#include "announcement.h"

#include <QAccessible>
#include <QWidget>

namespace common {

void announce(QObject *source, const QString &text)
{
    if (!source)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    // Qt before 6.8 has no announcement event. A screen reader speaks a change of the
    // focused control's description, so the text becomes the source's description;
    // setting it raises the description-changed event.
    if (auto *widget = qobject_cast<QWidget *>(source)) {
        if (widget->accessibleDescription() == text) // said again: the event must come all the same
            widget->setAccessibleDescription(QString());
        widget->setAccessibleDescription(text);
    }
#endif
}

} // namespace common
