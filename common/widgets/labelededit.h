// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace common {

// An edit with a label beside it, 3 px away, centred vertically on the field.
// The label is a sibling in the same parent, so it is laid out like any control.
// `changed` is emitted only when the text really changes. The label text is the
// edit's accessible name.
class LabeledEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum class LabelSide { Left, Right };

    explicit LabeledEdit(QWidget *parent = nullptr);
    ~LabeledEdit() override;

    // Sets the label text and its side.
    void setLabel(const QString &text, LabelSide side);
    QLabel *label() const { return m_label; }

    // Draws the style's focus ring as if the edit had the focus, for a control that
    // shows the focus here (the spin edit whose number this edit reads out).
    void setFocusShown(bool shown);
    bool focusShown() const { return m_focusShown; }

signals:
    void changed();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void initStyleOption(QStyleOptionFrame *option) const override;

private:
    void placeLabel();

    QPointer<QLabel> m_label;
    LabelSide m_side = LabelSide::Left;
    bool m_focusShown = false;
};

} // namespace common
