// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/accessibility/accessibility.h"

#include "common/accessibility/announcement.h"
#include "common/accessibility/lineeditaccessible.h"
#include "common/accessibility/memoaccessible.h"
#include "common/accessibility/spinfieldaccessible.h"
#include "common/widgets/spinedit.h"

#include <QAccessibleWidget>
#include <QChartView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <QStackedWidget>
#include <QTabWidget>

namespace common {

namespace {

const char *const kMainWindow = "mathviewsMainWindow";
const char *const kNotification = "mathviewsNotification";

// The pages of a page control, in their order, as Qt's own interface of a stack gives them.
class PageStackAccessible : public QAccessibleWidget
{
public:
    explicit PageStackAccessible(QStackedWidget *stack)
        : QAccessibleWidget(stack, QAccessible::Client)
    {
    }
    int childCount() const override { return stack()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        QWidget *page = stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return stack()->indexOf(static_cast<QWidget *>(child->object()));
    }

private:
    QStackedWidget *stack() const { return static_cast<QStackedWidget *>(widget()); }
};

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
    // The pages of a page control lie in a stack, which Qt calls a layered pane: Orca 48
    // says «панель с уровнями 0 элементов» ("layered pane 0 items") each time the focus
    // enters a page. It is a mere container, as the pages themselves are.
    if (auto *stack = qobject_cast<QStackedWidget *>(w); stack && qobject_cast<QTabWidget *>(w->parentWidget()))
        return new PageStackAccessible(stack);
    if (w->property(kNotification).toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (w->isWindow() && w->property(kMainWindow).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

// A line edit drops its selection as the focus leaves it, and tells a screen reader of
// the empty selection, which Orca 43 says as «Текст не выделен.» after every Tab out of
// an edit (Tab in selects its whole text). The selection is dropped here first, with
// nobody told: the student has left the edit, and nothing they chose was undone.
void untold(QAccessibleEvent *) {}

class QuietDeselect : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // The reasons for which the edit keeps its selection.
        if (!edit || !edit->hasSelectedText() || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return false;
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(untold);
        edit->deselect();
        QAccessible::installUpdateHandler(bridge);
        // Told once the focus has moved on, so that the screen reader knows the selection
        // is gone (and does not take a later new text for a selection deleted) without
        // presenting it.
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasFocus())
                return;
            QAccessibleTextSelectionEvent told(edit, edit->cursorPosition(), edit->cursorPosition());
            told.setCursorPosition(edit->cursorPosition());
            QAccessible::updateAccessibility(&told);
        });
        return false;
    }
};

// Qt tells a screen reader a window's "active" state each time the window gives the
// keyboard to a popup menu of its own and takes it back, though the window stays the
// active one throughout (Qt's focus event for that says PopupFocusReason): the bridge
// sends window:activate both times, and Orca 43 presents the main window anew, its
// whole description (the keys) included, as the picture menu opens and again as it
// closes. That state change is not told; every other event goes to the bridge as it
// came.
QPointer<QWindow> popupSwitch; // the window whose focus goes to or comes from its popup
QAccessible::UpdateHandler handlerBefore = nullptr; // the one installed before, if any

class PopupSwitchWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        // Back from a popup that is gone, the window that takes the keyboard again has
        // been the active one all along.
        const QWidget *active = QApplication::activeWindow();
        const bool stillActive = event->type() == QEvent::FocusIn && active && active->windowHandle() == window;
        popupSwitch = static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason || stillActive ? window
                                                                                                          : nullptr;
        return false;
    }
};

void toldWhenChanged(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active && popupSwitch &&
        event->object() && event->object()->isWidgetType() && event->object()->property(kMainWindow).toBool() &&
        static_cast<QWidget *>(event->object())->windowHandle() == popupSwitch) {
        popupSwitch = nullptr;
        return;
    }
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // To the bridge: with no handler installed, Qt hands the event to it. Whatever is
    // installed now (this, or a handler that came after and hands its events here)
    // is put back after.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}


#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Orca 48, the screen reader beside Qt 6.8 (Debian 13), presents a window that takes
// the focus by its name alone, never by its description, so a student would never
// hear the keys it lists. They are announced once, as the window is first activated.
// Orca 43, beside Qt 6.4, reads the description itself.
class KeysAtStart : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            watched->removeEventFilter(this);
            announce(watched, static_cast<QWidget *>(watched)->accessibleDescription());
            deleteLater();
        }
        return false;
    }
};
#endif

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        handlerBefore = QAccessible::installUpdateHandler(toldWhenChanged);
        return true;
    }();
    (void)installed;
}

void markMainWindow(QWidget *form)
{
    installAccessibility();
    static QPointer<QuietDeselect> quiet;
    if (!quiet && qApp) {
        quiet = new QuietDeselect(qApp);
        qApp->installEventFilter(quiet);
    }
    form->setProperty(kMainWindow, true);
    static QPointer<PopupSwitchWatch> popupWatch;
    if (!popupWatch && qApp) {
        popupWatch = new PopupSwitchWatch(qApp);
        qApp->installEventFilter(popupWatch);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    form->installEventFilter(new KeysAtStart(form));
#endif
}

void markNotification(QWidget *w)
{
    installAccessibility();
    w->setProperty(kNotification, true);
}

} // namespace common
