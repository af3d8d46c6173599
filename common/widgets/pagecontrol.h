// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

namespace common {

// A page control with its tabs along the top: each page's client area lies 4 px
// inside the control's left, right and bottom edges and just below the tab row,
// so a control of 860 × 380 has pages of 852 × 352.
class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    // Adds a page with a tab captioned `caption`, drawn in the button face colour.
    QWidget *addPage(const QString &caption);

    // Names page `index` and its tab for a screen reader, where the caption is a placeholder.
    void setAccessiblePageName(int index, const QString &name);

    // The border between the control's edges and a page's client area.
    static constexpr int kBorder = 4;
    // The height of the tab row above the page frame.
    static constexpr int kTabHeight = 22;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace common
