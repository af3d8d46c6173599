// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QList>
#include <QRadioButton>

namespace common {

// A group of radio buttons in one column with a caption; `clicked` is emitted
// once whenever another item becomes checked, by the mouse, the keyboard or an
// accessibility action.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    // Replaces the items.
    void setItems(const QStringList &items);
    // The index of the selected item, −1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return m_items.value(index); }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QList<QRadioButton *> m_items;
};

} // namespace common
