// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/spinedit.h"

#include "common/platform/heldkeys.h"
#include "common/widgets/pasteguard.h"
#include "common/widgets/undobounds.h"

#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace common {

namespace {
constexpr int kButtonWidth = 15;

// The number field, a few pixels wide: the style's focus ring round it would ring
// an empty strip, so it draws none; its spin edit says where the focus is instead.
class SpinField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void initStyleOption(QStyleOptionFrame *option) const override
    {
        QLineEdit::initStyleOption(option);
        option->state &= ~QStyle::State_HasFocus;
    }
};

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;
} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QWidget(parent)
    , m_field(new SpinField(this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
    , m_repeat(this)
{
    m_field->setObjectName(QStringLiteral("field"));
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_repeat.setObjectName(QStringLiteral("repeat"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    m_up->setAccessibleName(tr("Увеличить"));
    m_down->setAccessibleName(tr("Уменьшить"));
    setFocusProxy(m_field);
    // The guard first: filters run last-installed first, and the spin edit opens the
    // menu of a right click on the release itself.
    PasteGuard::install(m_field);
    m_field->installEventFilter(this);
    boundUndoHistory(m_field);
    // A held key's repeats are told apart from the first press.
    watchHeldKeys();

    connect(m_field, &QLineEdit::textChanged, this, &SpinEdit::changed);
    // `pressed` also comes when a held button is slid off and back on; `released` when
    // it is slid off. The mouse press itself is seen by the event filter.
    for (QToolButton *b : {m_up, m_down}) {
        b->installEventFilter(this);
        const int direction = b == m_up ? +1 : -1;
        connect(b, &QToolButton::pressed, this, [this, direction] { startRepeat(direction); });
        connect(b, &QToolButton::released, this, &SpinEdit::stopRepeat);
    }
    m_repeat.setTimerType(Qt::PreciseTimer);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatMs);
        repeatStep(m_repeatDirection);
    });
}

void SpinEdit::setRange(std::int32_t minValue, std::int32_t maxValue, std::int32_t increment)
{
    m_min = minValue;
    m_max = maxValue;
    m_increment = increment;
}

std::optional<std::int32_t> SpinEdit::parseInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(v);
}

std::int32_t SpinEdit::value() const
{
    return parseInteger(m_field->text()).value_or(m_min);
}

std::int64_t SpinEdit::clamped(std::int64_t v) const
{
    if (m_min == m_max)
        return v;
    return std::clamp<std::int64_t>(v, m_min, m_max);
}

void SpinEdit::setValue(std::int64_t v)
{
    // Without a range the value is taken as it is; keep it a 32-bit integer.
    v = std::clamp<std::int64_t>(clamped(v), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    if (m_repeating)
        setTextUntold(m_field, QString::number(v));
    else
        m_field->setText(QString::number(v));
}

void SpinEdit::step(int direction)
{
    setValue(std::int64_t(value()) + std::int64_t(direction) * m_increment);
}

void SpinEdit::repeatStep(int direction)
{
    m_repeating = true;
    step(direction);
    m_repeating = false;
}

int SpinEdit::stepsForKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return +1;
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return +10;
    case Qt::Key_PageDown:
        return -10;
    default:
        return 0;
    }
}

void SpinEdit::startRepeat(int direction)
{
    if (m_heldDirection == direction && m_stepsOfThisPress > 0) {
        // Back on the button it was pressed on: the repeat goes on, without a step at once.
        m_repeat.setInterval(kRepeatMs);
        m_repeat.start();
        return;
    }
    m_heldDirection = direction;
    m_repeatDirection = direction;
    ++m_stepsOfThisPress;
    step(direction);
    m_repeat.setInterval(kFirstRepeatMs);
    m_repeat.start();
}

void SpinEdit::stopRepeat()
{
    m_repeat.stop();
}

bool SpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_up || watched == m_down) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // A new press: it steps at once. The keys go on stepping the value.
            m_heldDirection = 0;
            m_stepsOfThisPress = 0;
            m_field->setFocus(Qt::MouseFocusReason);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_heldDirection = 0;
            m_stepsOfThisPress = 0;
        }
        return false;
    }
    if (watched != m_field)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (const int steps = stepsForKey(key->key())) {
            if (key->isAutoRepeat() || keyHeldDown())
                repeatStep(steps);
            else
                step(steps);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        const QString typed = key->text();
        if (!typed.isEmpty() && typed[0].isPrint()) {
            const QChar decimal = QLocale().decimalPoint().at(0);
            for (QChar c : typed) {
                if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('+') && c != QLatin1Char('-') && c != decimal)
                    return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        emit focusChanged(true);
        return false;
    case QEvent::FocusOut: {
        emit focusChanged(false);
        const std::int32_t v = value();
        if (clamped(v) != v)
            setValue(v);
        return false;
    }
    case QEvent::ContextMenu:
        // Under X11 the menu would open on the press and swallow the release; it opens
        // on the release instead, after the mouse-up, as on the platform the programs
        // were designed for. The keyboard's menu key still opens it at once.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse) {
            m_menuOnRelease = true;
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        emit mouseUp(mouse->button());
        if (mouse->button() == Qt::RightButton && m_menuOnRelease) {
            m_menuOnRelease = false;
            QMenu *menu = PasteGuard::createContextMenu(m_field);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(mouse->globalPosition().toPoint());
        }
        return false;
    }
    default:
        return false;
    }
}

void SpinEdit::resizeEvent(QResizeEvent *)
{
    const int fieldWidth = std::max(0, width() - kButtonWidth);
    const int half = height() / 2;
    m_field->setGeometry(0, 0, fieldWidth, height());
    m_up->setGeometry(fieldWidth, 0, kButtonWidth, half);
    m_down->setGeometry(fieldWidth, half, kButtonWidth, height() - half);
}

} // namespace common
