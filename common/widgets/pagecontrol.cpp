// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/pagecontrol.h"

#include <QTabBar>

#include "common/platform/qtcolor.h"
#include "common/widgets/partsetup.h"

#include <QProxyStyle>
#include <QStyleOption>

namespace common {

namespace {

// Places the page frame below the tab row and the pages inside it; everything
// else is the application's style.
class PageControlStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        const QRect whole = option->rect;
        switch (element) {
        case SE_TabWidgetTabPane:
            return whole.adjusted(0, PageControl::kTabHeight, 0, 0);
        case SE_TabWidgetTabContents:
            return whole.adjusted(PageControl::kBorder, PageControl::kTabHeight + PageControl::kBorder / 2,
                                  -PageControl::kBorder, -PageControl::kBorder);
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }
};

} // namespace

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
{
    // The style is the control's child; the control holds it in a guarded pointer.
    auto style = new PageControlStyle;
    style->setParent(this);
    setStyle(style);
    setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0 8px; }").arg(kTabHeight));
}

QWidget *PageControl::addPage(const QString &caption)
{
    auto page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, toQColor(clBtnFace));
    page->setPalette(palette);
    addTab(page, caption);
    return page;
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // A tab widget places its pages only once it is shown: until then they are empty,
    // and what they hold would be laid out at that size first and at the real one
    // just after. The pages take their place in the frame at once instead, where the
    // tab widget puts them when it is shown.
    if (isVisible() || count() == 0)
        return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    if (QWidget *pages = widget(0)->parentWidget())
        pages->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this));
}

void PageControl::setAccessiblePageName(int index, const QString &name)
{
    tabBar()->setAccessibleTabName(index, name);
    if (QWidget *page = widget(index))
        page->setAccessibleName(name);
}

} // namespace common
