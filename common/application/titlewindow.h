// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

#include "common/widgets/pagecontrol.h"

class QPushButton;

namespace common {
class Memo;
class Panel;
} // namespace common

namespace common {

// Which program's title window to build.
enum class Variant {
    Derivview, // 700 × 396, the title panel alone; OK or a 15 s timer closes it
    Wingmap,   // 900 × 396, a title page and a help page; only the help page's OK closes it
};

// The rounded, borderless title window shown modally before the main window.
class TitleWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TitleWindow(Variant variant, QWidget *parent = nullptr);

    // Gives the window its rounded outline: a round-rect region over the window's
    // own size, corners cut by a 50 × 50 ellipse (radius 25 px).
    void applyRoundedOutline();

    // The outline applyRoundedOutline applies to a window of `width` × `height`.
    static QRegion roundRectRegion(int width, int height);

    // The help text of the wingmap variant, CR LF line breaks included.
    static QString helpText();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Escape does not close the window: only its buttons (and derivview's timer) do.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // wingmap: turns to the help page.
    void okClicked();
    // wingmap: closes the window.
    void closeHelp();
    // wingmap: sets the help page's text.
    void fillHelpText();
    // derivview: closes the window.
    void timeUp();

    // Cuts the window to `outline`: the window's mask, and on a transparent
    // background (Wayland) also the controls, which would fill the corners.
    void cutTo(const QRegion &outline);

    common::PageControl *m_pages = nullptr; // wingmap's title and help pages
    common::Memo *m_helpText = nullptr;     // wingmap's help text
    QPushButton *m_ok = nullptr;            // closes (derivview) or turns to the help page
    QPushButton *m_helpOk = nullptr;        // wingmap's help page closes the window
    QTimer *m_timer = nullptr;              // derivview closes after 15 s
};

// Creates a new title window of `variant`, shapes it with applyRoundedOutline and
// shows it modally, centred on the screen, or on `parent` when that window is
// visible; returns when it closes. A parent keeps the window above it and tells a
// Wayland compositor, which places windows itself, where it belongs.
// The closed window, hidden, is the caller's: it lives as long as the caller keeps it.
std::unique_ptr<TitleWindow> showTitleWindow(Variant variant, QWidget *parent = nullptr);

} // namespace common
