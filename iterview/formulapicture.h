// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace iterview {

// One of the three formula pictures of the iteration window, drawn at run time
// on a cream bitmap area at the top-left corner of the box, so it stays sharp
// at any screen scale.
class FormulaPicture : public QWidget
{
    Q_OBJECT

public:
    enum Formula {
        PlainIteration,  // u(k+1) = f(u(k))
        DampedIteration, // u(k+1) = (f(u(k)) + B·u(k)) / (1 + B),
        Weight,          // где B = b·|f′|.
    };

    explicit FormulaPicture(Formula formula, QWidget *parent = nullptr);

    // The size of the cream bitmap: 134 × 34, 218 × 62 or 156 × 40.
    QSize bitmapSize() const;
    // The formula in words, for a screen reader.
    QString spokenText() const;

    // Paints the picture into `painter`, the bitmap's top-left corner at (0, 0).
    void render(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Formula m_formula;
};

} // namespace iterview
