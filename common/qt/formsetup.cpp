// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qt/formsetup.h"

#include "common/qt/accessibility.h"
#include "common/qt/controls.h"
#include "common/qt/fonts.h"
#include "common/qt/qtcolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>

namespace common {

// Overwrites title, font, background and geometry, so a form that wants its own must set them
// after this call.
void setUpForm(QWidget *form, QRect designed)
{
    markMainWindow(form);
    form->setWindowTitle(QStringLiteral("Form1"));
    form->setFont(designFont(DesignFamily::MsSansSerif, 11));
    setBackground(form, clBtnFace);
    form->setGeometry(designed);
}

void setProgramIcon(QWidget *form, const QString &appId)
{
    // Read as the PNG it is: an icon made from the file name probes every image format
    // plugin for it, loading each of them at start.
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(appId), "png");
    // With detection left on, the format given above would only be tried first, and the others
    // after it.
    reader.setAutoDetectImageFormat(false);
    const QIcon icon(QPixmap::fromImage(reader.read()));
    form->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

// Links neighbours pairwise: for an edit, a group of two items and a button, the calls are edit to
// item 0, item 0 to item 1, item 1 to button.
void setTabChain(std::initializer_list<QWidget *> chain)
{
    QWidget *previous = nullptr;
    const auto link = [&previous](QWidget *w) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (QWidget *w : chain) {
        // A radio group takes the focus in its items: they stand in its place.
        if (auto *group = qobject_cast<RadioGroup *>(w); group && group->item(0)) {
            // Ends at the first null item, so item() must return null past the last one.
            for (int i = 0; group->item(i); ++i)
                link(group->item(i));
        } else {
            link(w);
        }
    }
}

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, width, height);
}

// Entries with a null part are skipped, so a table may list parts that were not created.
void setDesignedNames(std::initializer_list<DesignedName> table)
{
    for (const DesignedName &entry : table)
        if (entry.part)
            entry.part->setObjectName(QString::fromLatin1(entry.name));
}

void setBackground(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    w->setPalette(p);
    // A plain child widget doesn't paint its Window colour unless this is on.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    // Setting the disabled group too keeps the colour when the widget is disabled, instead of the
    // style's grey.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, toQColor(colour));
        p.setColor(group, QPalette::Text, toQColor(colour));
        p.setColor(group, QPalette::ButtonText, toQColor(colour));
    }
    w->setPalette(p);
}

void fillWorkArea(QWidget *window)
{
    // Without any screen the geometry stays as it is and only the maximized state is set.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(screen->availableGeometry());
    // Adds the flag to the current state, so other flags such as minimized are kept.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace common
