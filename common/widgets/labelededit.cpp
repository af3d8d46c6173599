// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/labelededit.h"

#include "common/widgets/pasteguard.h"
#include "common/widgets/undobounds.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace common {

LabeledEdit::LabeledEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_label(new QLabel(parent))
{
    connect(this, &QLineEdit::textChanged, this, &LabeledEdit::changed);
    boundUndoHistory(this);
    PasteGuard::install(this);
}

LabeledEdit::~LabeledEdit()
{
    // A label without a parent to own it is the edit's to delete.
    if (m_label && !m_label->parent())
        delete m_label.data();
}

void LabeledEdit::setLabel(const QString &text, LabelSide side)
{
    m_side = side;
    m_label->setText(text);
    m_label->adjustSize();
    m_label->setBuddy(this);
    // The label names the edit for a screen reader, which says a label and a name once
    // when they are the same: without the designed blanks, both.
    m_label->setAccessibleName(text.trimmed());
    setAccessibleName(text.trimmed());
    placeLabel();
}

void LabeledEdit::placeLabel()
{
    if (!m_label)
        return;
    constexpr int kSpacing = 3;
    const int top = y() + (height() - m_label->height()) / 2;
    const int left = m_side == LabelSide::Right ? x() + width() + kSpacing : x() - m_label->width() - kSpacing;
    m_label->move(left, top);
}

void LabeledEdit::setFocusShown(bool shown)
{
    if (m_focusShown == shown)
        return;
    m_focusShown = shown;
    update();
}

void LabeledEdit::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    if (m_focusShown)
        option->state |= QStyle::State_HasFocus;
}

void LabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabeledEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeLabel();
}

} // namespace common
