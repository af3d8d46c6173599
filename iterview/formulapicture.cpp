// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/formulapicture.h"

#include "common/platform/fonts.h"
#include "common/platform/qtcolor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace iterview {

using common::DesignFamily;

namespace {

// A piece of formula text: its font style and how far it is lowered (a subscript).
struct Run
{
    // Line's helpers fill this by position in braces, so the order text, bold, italic, subscript
    // must stay as it is.
    QString text;
    bool bold = false;
    bool italic = false;
    bool subscript = false;
};

// A line of runs, laid out left to right on one baseline.
class Line
{
public:
    explicit Line(double size)
        : m_size(size)
    {
    }
    Line &bold(const QString &t) { return add({t, true, false, false}); }
    Line &italic(const QString &t) { return add({t, false, true, false}); }
    Line &plain(const QString &t) { return add({t, false, false, false}); }
    Line &sub(const QString &t, bool italic = false) { return add({t, false, italic, true}); }
    // u with the subscript k, or k+1 when `next`.
    Line &u(bool next)
    {
        // The base letter is bold and upright, the k italic and the +1 upright; both subscript
        // runs share one lowered baseline.
        bold(QStringLiteral("u"));
        sub(QStringLiteral("k"), true);
        if (next)
            sub(QStringLiteral("+1"));
        return *this;
    }

    QFont font(const Run &r) const
    {
        // The pixel size is rounded to the nearest whole number: at size 22 a subscript gets
        // 13.64, which becomes 14.
        const double px = r.subscript ? m_size * 0.62 : m_size;
        QFont f = common::designFont(DesignFamily::TimesNewRoman, int(px + 0.5), r.bold, r.italic);
        return f;
    }
    double width() const
    {
        double w = 0;
        // The advance and the italic gap must match those in draw(), since fitting, centring and
        // the fraction bar all rely on this sum. The gap after a full-size italic run is 0.06 of
        // the size, 1.32 at size 22.
        for (const Run &r : m_runs)
            w += QFontMetricsF(font(r)).horizontalAdvance(r.text) + (r.italic && !r.subscript ? m_size * 0.06 : 0);
        return w;
    }
    // Draws the line from x on `baseline`; returns the x after it.
    double draw(QPainter &p, double x, double baseline) const
    {
        for (const Run &r : m_runs) {
            p.setFont(font(r));
            // y grows downwards, so adding a quarter of the size lowers a subscript: 5.5 at size
            // 22. The text takes whatever pen the painter has.
            p.drawText(QPointF(x, baseline + (r.subscript ? m_size * 0.25 : 0)), r.text);
            x += QFontMetricsF(font(r)).horizontalAdvance(r.text) + (r.italic && !r.subscript ? m_size * 0.06 : 0);
        }
        return x;
    }

private:
    Line &add(Run r)
    {
        m_runs.push_back(std::move(r));
        return *this;
    }
    double m_size;
    std::vector<Run> m_runs;
};

const QString kDot = QStringLiteral("\u00B7"); // the raised dot of a product

// Scales the painter down when the drawing would be wider than the bitmap.
void fitWidth(QPainter &p, double drawn, double available)
{
    // Only the horizontal axis shrinks, so baselines and heights stay put: 140 wide in 126 gives a
    // factor of 0.9. The scale stays on the painter and also squeezes the left margin, so this
    // must come after the background fill and before the first run is drawn.
    if (drawn > available)
        p.scale(available / drawn, 1.0);
}

} // namespace

FormulaPicture::FormulaPicture(Formula formula, QWidget *parent)
    : QWidget(parent)
    , m_formula(formula)
{
    setAccessibleName(tr("Формула %1").arg(int(formula) + 1));
    setAccessibleDescription(spokenText());
    setToolTip(spokenText());
}

QSize FormulaPicture::bitmapSize() const
{
    switch (m_formula) {
    case PlainIteration: return {134, 34};
    case DampedIteration: return {218, 62};
    case Weight: return {156, 40};
    }
    return {};
}

QString FormulaPicture::spokenText() const
{
    switch (m_formula) {
    case PlainIteration: return tr("u с индексом k плюс 1 равно f от u с индексом k");
    case DampedIteration:
        return tr("u с индексом k плюс 1 равно дроби: в числителе f от u с индексом k плюс B, "
                  "умноженное на u с индексом k, в знаменателе 1 плюс B");
    case Weight: return tr("где B равно b, умноженному на модуль f штрих");
    }
    return {};
}

// The pen, hints, font and any scale from fitWidth() are left on the painter; a caller that goes
// on drawing needs its own save() and restore().
void FormulaPicture::render(QPainter &p) const
{
    const QSize size = bitmapSize();
    p.fillRect(QRect(QPoint(0, 0), size), common::toQColor(common::clCream));
    p.setPen(Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double margin = 4;
    const double available = size.width() - 2 * margin;

    switch (m_formula) {
    case PlainIteration: {
        Line line(22);
        line.u(true).plain(QStringLiteral(" = ")).italic(QStringLiteral("f")).plain(QStringLiteral("(")).u(false);
        line.plain(QStringLiteral(")"));
        fitWidth(p, line.width(), available);
        line.draw(p, margin, 23);
        break;
    }
    case DampedIteration: {
        const double size = 20;
        Line left(size);
        left.u(true).plain(QStringLiteral(" = "));
        Line numerator(size);
        numerator.italic(QStringLiteral("f")).plain(QStringLiteral("(")).u(false).plain(QStringLiteral(") + "));
        numerator.italic(QStringLiteral("B")).plain(QStringLiteral(" ") + kDot + QStringLiteral(" ")).u(false);
        Line denominator(size);
        denominator.plain(QStringLiteral("1 + ")).italic(QStringLiteral("B"));
        Line comma(size);
        comma.plain(QStringLiteral(","));
        // The bar is as long as the wider part, and the narrower one is centred by half the
        // difference: with widths 100 and 40 the denominator starts 30 after x0.
        const double fraction = std::max(numerator.width(), denominator.width());
        fitWidth(p, left.width() + fraction + comma.width() + 2, available);
        const double x0 = left.draw(p, margin, 37);
        numerator.draw(p, x0 + (fraction - numerator.width()) / 2, 22);
        p.setPen(QPen(Qt::black, 1.2));
        // The bar at 31.5 lies between the numerator's baseline at 22 and the denominator's at 52,
        // while the left side and the comma share the baseline 37.
        p.drawLine(QPointF(x0, 31.5), QPointF(x0 + fraction, 31.5));
        denominator.draw(p, x0 + (fraction - denominator.width()) / 2, 52);
        comma.draw(p, x0 + fraction + 2, 37);
        break;
    }
    case Weight: {
        const double size = 21;
        Line before(size);
        before.bold(tr("где ")).italic(QStringLiteral("B")).plain(QStringLiteral(" = "));
        before.italic(QStringLiteral("b")).plain(QStringLiteral(" ") + kDot + QStringLiteral(" "));
        Line inside(size);
        inside.italic(QStringLiteral("f")).plain(QStringLiteral("\u2032"));
        Line after(size);
        after.plain(QStringLiteral("."));
        // Each absolute value bar gets a slot 5 wide, with its stroke 1.5 into it. Both slots are
        // counted in the fitted width and skipped with x + bar below, so a change here moves text
        // and fit together.
        const double bar = 5;
        fitWidth(p, before.width() + inside.width() + 2 * bar + after.width(), available);
        double x = before.draw(p, margin, 26);
        // The tall bars of the absolute value.
        p.setPen(QPen(Qt::black, 1.3));
        p.drawLine(QPointF(x + 1.5, 6), QPointF(x + 1.5, 33));
        x = inside.draw(p, x + bar, 26);
        p.drawLine(QPointF(x + 1.5, 6), QPointF(x + 1.5, 33));
        after.draw(p, x + bar, 26);
        break;
    }
    }
}

void FormulaPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    render(p);
}

} // namespace iterview
