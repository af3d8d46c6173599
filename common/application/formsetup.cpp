// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/formsetup.h"

#include "common/accessibility/accessibility.h"
#include "common/platform/fonts.h"
#include "common/platform/qtcolor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace common {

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
    reader.setAutoDetectImageFormat(false);
    const QIcon icon(QPixmap::fromImage(reader.read()));
    form->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void fillWorkArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace common
