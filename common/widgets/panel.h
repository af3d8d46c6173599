// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/tcolor.h"

#include <QWidget>

namespace common {

// A panel: a filled rectangle with an optional single sunken border and raised
// or lowered outer and inner bevels.
class Panel : public QWidget
{
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent = nullptr);

    void setColour(TColor colour);
    // Sets the bevels: `outer` and `inner` of `width` px each, inside an optional sunken border.
    void setBevels(Bevel outer, Bevel inner, int width, bool singleBorder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    bool m_singleBorder = false;
};

} // namespace common
