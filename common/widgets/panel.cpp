// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/panel.h"

#include "common/platform/qtcolor.h"
#include "common/widgets/partsetup.h"

#include <QPainter>

namespace common {

// Paints a filled rectangle with frames nested inside it. The setters only store what to draw, the
// colour in the widget's palette and the bevels in members, and ask for a repaint. paintEvent then
// works from the edge inwards: fill, optional border, outer bevel, inner bevel.
Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    // Qt does not erase the background first, so paintEvent must cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColour(TColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    update();
}

void Panel::setBevels(Bevel outer, Bevel inner, int width, bool singleBorder)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = width;
    m_singleBorder = singleBorder;
    update();
}

namespace {

// Draws a frame of `width` px inside `r`: `topLeft` on the top and left edges, `bottomRight` on the others.
void frame3D(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight, int width)
{
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(bottomRight);
        // Drawn second, so the top right and bottom left corner pixels take this colour.
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        // The caller's rectangle shrinks too, so the next frame starts inside this one: a border
        // and one 1 px bevel leave 94 × 44 of 100 × 50.
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    const QColor light(255, 255, 255), shadow(160, 160, 160), dark(105, 105, 105), face(227, 227, 227);
    if (m_singleBorder) {
        frame3D(p, r, shadow, light, 1);
        frame3D(p, r, dark, face, 1);
    }
    auto bevel = [&](Bevel b) {
        if (b == Bevel::Raised)
            frame3D(p, r, light, shadow, m_bevelWidth);
        else if (b == Bevel::Lowered)
            frame3D(p, r, shadow, light, m_bevelWidth);
    };
    bevel(m_outer);
    bevel(m_inner);
}

} // namespace common
