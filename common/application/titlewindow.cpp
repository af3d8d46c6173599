// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application/titlewindow.h"

#include "common/platform/fonts.h"
#include "common/platform/keyboardfocus.h"
#include "common/platform/qtcolor.h"
#include "common/platform/x11compositing.h"
#include "common/version.h"
#include "common/widgets/controls.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace common {

namespace {

constexpr TColor kWindowColour = 0x0000F0; // red 240
constexpr int kHeight = 396;
// The title panels' frame: a single border and two raised bevels of 2 px, inside one another.
constexpr int kPanelBorder = 2 + 2 * 2;

// A label that sizes itself to its text and takes its parent's colour.
StaticText *addLabel(QWidget *parent, int left, int top, const QString &text, const QFont &font,
                     TColor colour = clBlack)
{
    return addStaticText(parent, QPoint(left, top), text, font, colour);
}

} // namespace

TitleWindow::TitleWindow(int width, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      // The titles' face before any other: registering Wine's Tahoma empties Qt's font
      // caches, and every face measured before it would be looked up and loaded again
      // for the first paint.
      m_titleFont(designFont(DesignFamily::Tahoma, 48, true))
{
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    setFont(designFont(DesignFamily::MsSansSerif, 11));
    setBackground(this, kWindowColour);
    // A Wayland compositor takes the mask for the input region only and shows the
    // whole rectangle, and so may an X compositing manager (XWayland's under weston
    // shows an X window's whole rectangle): there the window is drawn on a
    // transparent background, which stays clear outside the mask. An X server
    // without a compositor cuts the window along the mask itself.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || x11CompositingActive())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(width, kHeight);
}

StaticText *TitleWindow::addCentredLine(QWidget *parent, QRect designed, const QString &text, const QFont &font,
                                        TColor colour)
{
    auto label = addLabel(parent, designed.left(), designed.top(), text, font, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int width = std::max(designed.width(), label->sizeHint().width());
    label->setGeometry(designed.center().x() - width / 2, designed.top(), width,
                       std::max(designed.height(), label->sizeHint().height()));
    return label;
}

QPushButton *TitleWindow::addOkButton(QWidget *parent, int left, int top)
{
    auto button = addButton(parent, QRect(left, top, 89, 33), QStringLiteral("OK"));
    button->setFont(designFont(DesignFamily::MsSansSerif, 11));
    return button;
}

Panel *TitleWindow::addPanel(QWidget *parent, QRect geometry, TColor colour)
{
    auto panel = new Panel(parent);
    place(panel, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    panel->setColour(colour);
    panel->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised, (kPanelBorder - 2) / 2, true);
    return panel;
}

TitleWindow::PanelRows TitleWindow::addPanelRows(Panel *panel)
{
    PanelRows rows;
    const QFont window = designFont(DesignFamily::MsSansSerif, 11);
    rows.version = addLabel(panel, 27, 279, QStringLiteral("Version"), window);
    // The release itself, a blank's width after the label's text.
    rows.release = addLabel(panel, rows.version->geometry().right() + 1 + QFontMetrics(window).horizontalAdvance(' '),
                            279, QString::fromUtf8(kVersion.data(), qsizetype(kVersion.size())), window);
    rows.copyright = addLabel(panel, 27, 304, QStringLiteral("© 2026"), designFont(DesignFamily::MsSansSerif, 16));
    rows.comments = addLabel(panel, 27, 344, QStringLiteral("Comments:"), window);
    rows.comments->setWordWrap(true);
    rows.underConstruction = addLabel(panel, 91, 345, QStringLiteral("Under construction"), window);
    // The last row stands where it is designed, or higher where the panel is lower than
    // that (wingmap's fills its 352-px page), so that it shows whole inside the border
    // and the two bevels.
    const int inside = panel->height() - kPanelBorder;
    const int below =
        std::max(rows.comments->geometry().bottom(), rows.underConstruction->geometry().bottom()) + 1 - inside;
    if (below > 0)
        for (StaticText *row : {rows.comments, rows.underConstruction})
            row->move(row->x(), row->y() - below);
    rows.author = addLabel(panel, 107, 304, tr(" команда mathviews"),
                           designFont(DesignFamily::MsSansSerif, 16, true), clPurple);
    return rows;
}

void TitleWindow::focusFirst(QPushButton *button)
{
    button->setFocus();
    KeyboardFocus::install(this, button);
}

QRegion TitleWindow::roundRectRegion(int width, int height)
{
    // Like a Win32 round-rect region: the right and bottom edges are excluded,
    // each corner is a quarter of a 50 × 50 ellipse.
    constexpr int d = 50;
    constexpr int r = d / 2;
    if (width < d || height < d)
        return QRegion(0, 0, width, height, QRegion::Ellipse);
    QRegion region(0, r, width, height - d);
    region += QRegion(r, 0, width - d, height);
    region += QRegion(0, 0, d, d, QRegion::Ellipse);
    region += QRegion(width - d, 0, d, d, QRegion::Ellipse);
    region += QRegion(0, height - d, d, d, QRegion::Ellipse);
    region += QRegion(width - d, height - d, d, d, QRegion::Ellipse);
    return region;
}

void TitleWindow::applyRoundedOutline()
{
    cutTo(roundRectRegion(width(), height()));
}

void TitleWindow::cutTo(const QRegion &outline)
{
    setMask(outline);
    if (!testAttribute(Qt::WA_TranslucentBackground))
        return;
    // The compositor shows what this window draws; a control's mask keeps it, and
    // everything on it, inside the outline.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setMask(outline.translated(-child->pos()) & child->rect());
    update();
}

void TitleWindow::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        // The window's own colour inside the outline; outside it stays transparent.
        QPainter painter(this);
        painter.setClipRegion(mask().isEmpty() ? QRegion(rect()) : mask());
        painter.fillRect(rect(), toQColor(kWindowColour));
    }
    QDialog::paintEvent(event);
}

void TitleWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The outline follows the actual size, whatever the screen density made of it.
    if (!mask().isEmpty())
        cutTo(roundRectRegion(width(), height()));
}

void TitleWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::unique_ptr<TitleWindow> showTitleWindow(std::unique_ptr<TitleWindow> box, QWidget *parent)
{
    box->applyRoundedOutline();
    const QWidget *over = parent && parent->isVisible() ? parent->window() : nullptr;
    if (QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(over ? over->frameGeometry().center() : screen->geometry().center());
        box->move(frame.topLeft());
    }
    box->exec();
    return box;
}

} // namespace common
