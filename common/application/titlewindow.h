// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <QDialog>
#include <QFont>

#include <memory>

class QPushButton;

namespace common {
class Panel;
class StaticText;
} // namespace common

namespace common {

// The rounded, borderless frame of a program's title window, shown modally before the
// main window: its colour, its outline, and the title panel every program's title
// window carries. Each program builds its own content on it.
class TitleWindow : public QDialog
{
    Q_OBJECT

public:
    // Gives the window its rounded outline: a round-rect region over the window's
    // own size, corners cut by a 50 × 50 ellipse (radius 25 px).
    void applyRoundedOutline();

    // The outline applyRoundedOutline applies to a window of `width` × `height`.
    static QRegion roundRectRegion(int width, int height);

    // The rows every title panel carries under its titles.
    struct PanelRows
    {
        StaticText *version = nullptr;
        StaticText *release = nullptr;
        StaticText *copyright = nullptr;
        StaticText *comments = nullptr;
        StaticText *underConstruction = nullptr;
        StaticText *author = nullptr;
    };

protected:
    // The title panel's colour in both programs: amber, red 240, green 200, blue 0.
    static constexpr TColor kTitlePanelColour = 51440; // 0xC8F0

    // A frame `width` pixels wide and 396 high.
    explicit TitleWindow(int width, QWidget *parent = nullptr);

    // The face of the titles: Tahoma 48 px, bold.
    QFont titleFont() const { return m_titleFont; }

    // A title panel at `geometry` of `parent`, in `colour`, with its border and two
    // raised bevels, and the rows under its titles.
    static Panel *addPanel(QWidget *parent, QRect geometry, TColor colour);
    static PanelRows addPanelRows(Panel *panel);
    // A centred title line: the designed rectangle, widened about its centre when the
    // text needs more room.
    static StaticText *addCentredLine(QWidget *parent, QRect designed, const QString &text, const QFont &font,
                                      TColor colour);
    // An OK button of the designed size at (left, top).
    static QPushButton *addOkButton(QWidget *parent, int left, int top);

    // Gives `button` the focus when the window opens, and back whenever the window
    // is active and the focus is nowhere.
    void focusFirst(QPushButton *button);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape does not close the window: only its buttons (and derivview's timer) do.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Cuts the window to `outline`: the window's mask, and on a transparent
    // background (Wayland) also the controls, which would fill the corners.
    void cutTo(const QRegion &outline);

    QFont m_titleFont;
};

// Shapes `box` with applyRoundedOutline and shows it modally, centred on the screen, or
// on `parent` when that window is visible; returns it when it closes. A parent keeps the
// window above it and tells a Wayland compositor, which places windows itself, where it
// belongs. The closed window, hidden, is the caller's: it lives as long as the caller
// keeps it.
std::unique_ptr<TitleWindow> showTitleWindow(std::unique_ptr<TitleWindow> box, QWidget *parent = nullptr);

} // namespace common
