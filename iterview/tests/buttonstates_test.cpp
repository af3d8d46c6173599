// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/buttonstates.h"

#include <gtest/gtest.h>

#include <string>

using iterview::ButtonStates;

namespace {

// One scenario: the mode the states are created in, the events played on them, and which of the
// three buttons can be pressed afterwards.
struct Row
{
    const char *name;
    bool createdAutomatic;
    // What the student does, in order: a and s choose automatic and step mode,
    // b presses Старт/Увеличить, d Уменьшить and t ШАГ.
    const char *events;
    bool start, decrease, step;
};

// Plays `events` on states created in the mode given.
ButtonStates play(bool automatic, const std::string &events)
{
    ButtonStates states;
    // Comes before any event, so a row with an empty event string checks the states just as they
    // were created.
    states.created(automatic);
    for (char e : events) {
        switch (e) {
        // The mode is kept here as well as passed on, because startPressed and decreasePressed
        // take it as an argument. In "sad" the d is therefore played as an automatic press.
        case 'a': automatic = true; states.modeChosen(true); break;
        case 's': automatic = false; states.modeChosen(false); break;
        case 'b': states.startPressed(automatic); break;
        case 'd': states.decreasePressed(automatic); break;
        case 't': states.stepPressed(); break;
        }
    }
    return states;
}

} // namespace

TEST(ButtonStates, FollowWhatTheStudentDoes)
{
    // Events are played whether or not the button could be pressed at that moment: in "sbb" the
    // second b comes while Старт is already off. The pairs "sa" and "sad" show that choosing
    // automatic mode leaves ШАГ on, and that the next run in that mode turns it off.
    const Row rows[] = {
        {"created in automatic mode: no step", true, "", true, true, false},
        {"created in step mode: all three", false, "", true, true, true},
        {"step mode chosen: ШАГ can be pressed", true, "s", true, true, true},
        {"automatic mode again leaves ШАГ as it was", true, "sa", true, true, true},
        {"Старт in automatic mode runs to the end", true, "b", true, true, false},
        {"Старт in step mode waits for a step", true, "sb", false, true, true},
        {"a step frees Старт again", true, "sbt", true, true, true},
        {"Уменьшить in step mode waits for a step", true, "sd", true, false, true},
        {"Уменьшить in automatic mode leaves nothing to step", true, "sad", true, true, false},
        {"one step frees both", true, "sbdt", true, true, true},
        {"Старт twice in step mode stays waiting", true, "sbb", false, true, true},
        {"a step in automatic mode frees both", true, "sbdat", true, true, true},
    };
    for (const Row &r : rows) {
        const ButtonStates s = play(r.createdAutomatic, r.events);
        // The row's name is added to the message, since all rows share one test and the loop goes
        // on after a failure.
        EXPECT_EQ(s.start(), r.start) << r.name;
        EXPECT_EQ(s.decrease(), r.decrease) << r.name;
        EXPECT_EQ(s.step(), r.step) << r.name;
    }
}
