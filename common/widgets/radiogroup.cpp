// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/radiogroup.h"

#include "common/widgets/partsetup.h"

#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace common {

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
}

void RadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(m_items);
    m_items.clear();
    for (const QString &text : items) {
        auto button = new QRadioButton(text, this);
        button->setAccessibleName(text);
        // Whatever checks an item, the mouse, the arrow keys or an assistive technology's
        // Toggle action (which calls toggle() and emits no clicked()), the group reports it once.
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                emit clicked();
        });
        m_items.append(button);
        button->show();
    }
    layoutItems();
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton *b = m_items.value(index))
        b->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layoutItems();
}

void RadioGroup::layoutItems()
{
    if (m_items.isEmpty())
        return;
    // The items sit inside the frame, below its caption, wherever the style draws them.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int top = std::max(contents.top() + 1, fontMetrics().height() / 2 + 2);
    const int bottom = std::min(contents.bottom(), height() - 3);
    const int rowHeight = std::max(1, (bottom - top + 1) / int(m_items.size()));
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(8, top + i * rowHeight, width() - 12, rowHeight);
}

} // namespace common
