// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace common {

// An integer edit with up and down buttons at its right (15 px wide). Its value is its
// text read as an integer, or its minimum when the text is not one. The buttons and the
// arrow keys step by the increment and clamp (no clamping when minimum equals maximum);
// holding a button repeats the step after 400 ms, then every 100 ms; Page Up and Page
// Down step by ten. Leaving the field clamps an out-of-range value and writes it back.
// A held button slid off pauses the repeat; slid back on, it resumes without a step at
// once. Pressing a button gives the field the keyboard focus. The steps a held button
// or key repeats change the text without telling a screen reader: it hears the first
// step, and the window announces the value a hold ends at, not every value on the way.
// `changed` is emitted whenever the text changes; `mouseUp` when a mouse button is
// released over the field (not over the buttons), before the context menu of a right
// click opens. The field, too narrow to show a focus ring round anything, draws none:
// `focusChanged` tells when it gains and loses the focus, for the window to show it
// elsewhere.
class SpinEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // Sets the range and the step of the buttons and arrow keys.
    void setRange(std::int32_t minValue, std::int32_t maxValue, std::int32_t increment);

    // The text read as an integer, or the minimum when the text is not a 32-bit integer.
    std::int32_t value() const;
    // Writes `v`, clamped to the range, as the text.
    void setValue(std::int64_t v);

    // Steps the value up (+1) or down (−1) by the increment; ±10 steps ten times as far.
    void step(int direction);

    // The text a screen reader gives as the field's value, such as the coefficient
    // "0.60" that the integer 1600 stands for; empty gives the field's own text.
    void setSpokenValue(const QString &text) { m_spokenValue = text; }
    QString spokenValue() const { return m_spokenValue; }

    // The steps a key makes in the field: ±1 for Up and Down, ±10 for Page Up and
    // Page Down, 0 for any other key.
    static int stepsForKey(int key);

    QLineEdit *field() const { return m_field; }

    // The integer a text stands for: optional leading blanks, an optional sign and
    // decimal digits within 32 bits; nothing otherwise.
    static std::optional<std::int32_t> parseInteger(const QString &text);

signals:
    void changed();
    void mouseUp(Qt::MouseButton button);
    void focusChanged(bool hasFocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A step of a held button or key: the text changes untold.
    void repeatStep(int direction);
    void startRepeat(int direction);
    void stopRepeat();
    std::int64_t clamped(std::int64_t v) const;

    QLineEdit *m_field;
    QToolButton *m_up;
    QToolButton *m_down;
    QTimer m_repeat; // "repeat": repeats the step of a held button
    int m_repeatDirection = 0;
    int m_heldDirection = 0;     // the button under a held mouse press: +1 up, −1 down, 0 none
    int m_stepsOfThisPress = 0;  // immediate steps of that press (one at most)
    bool m_menuOnRelease = false; // a right press asked for the context menu
    bool m_repeating = false;     // a held button's or key's step is being made
    std::int32_t m_min = 0;
    std::int32_t m_max = 100;
    std::int32_t m_increment = 1;
    QString m_spokenValue;
};

} // namespace common
