// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace iterview {

// Which of the three buttons a student can press (Старт/Увеличить, Уменьшить, ШАГ),
// after each thing they do, in automatic mode or step by step.
class ButtonStates
{
public:
    bool start() const { return m_start; }
    bool decrease() const { return m_decrease; }
    bool step() const { return m_step; }

    // The window is created: ШАГ only in step mode.
    void created(bool automatic);
    // A mode is chosen: step mode makes ШАГ pressable; automatic mode leaves it as it is.
    void modeChosen(bool automatic);
    // Старт or Увеличить: in step mode it waits for a step before it can be pressed again.
    void startPressed(bool automatic);
    // Уменьшить: in automatic mode the run is complete and ШАГ has nothing to do; in step
    // mode it waits for a step before it can be pressed again.
    void decreasePressed(bool automatic);
    // ШАГ: both other buttons can be pressed again.
    void stepPressed();

private:
    bool m_start = true;
    bool m_decrease = true;
    bool m_step = false;
};

} // namespace iterview
