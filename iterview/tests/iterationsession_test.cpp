// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/iterationsession.h"

#include "common/recordingchart.h"

#include <gtest/gtest.h>

#include <string>

using iterview::IterationSeries;
using iterview::IterationSession;
using iterview::Press;

namespace {

struct Row
{
    const char *name;
    // What the student does, in order: a and s choose automatic and step mode,
    // b presses Старт/Увеличить, d Уменьшить and t ШАГ.
    const char *events;
    int coefficientStep;
    int steps;      // the run's steps so far
    int pathPoints; // the path's points on the chart
    bool start, decrease, step;
};

void play(IterationSession &session, const std::string &events)
{
    for (char e : events) {
        switch (e) {
        case 'a': session.chooseMode(true); break;
        case 's': session.chooseMode(false); break;
        case 'b': session.press(Press::StartOrIncrease); break;
        case 'd': session.press(Press::Decrease); break;
        case 't': session.press(Press::Step); break;
        }
    }
}

} // namespace

// Each press reaches the run and the buttons in the mode chosen last: a press in step
// mode prepares a run and waits, in automatic mode it runs to the end.
TEST(IterationSession, pressesReachTheRunAndTheButtonsInTheModeChosen)
{
    const Row rows[] = {
        {"opened: nothing drawn, no step to make", "", 0, 0, 0, true, true, false},
        {"Старт in automatic mode runs to the end", "b", 0, 6, 12, true, true, false},
        {"Старт in step mode waits for a step", "sb", 0, 0, 0, false, true, true},
        {"a step in step mode", "sbt", 0, 1, 2, true, true, true},
        {"Увеличить runs at the next b", "bb", 1, 10, 20, true, true, false},
        {"Уменьшить at b = 0 stays there", "sd", 0, 0, 0, true, false, true},
        {"ШАГ before any run prepares one and steps", "st", 0, 1, 2, true, true, true},
        {"back to automatic mode: Увеличить runs to the end", "sbtab", 1, 10, 20, true, true, true},
    };
    for (const Row &row : rows) {
        common::RecordingChart chart(3);
        IterationSession session(chart);
        play(session, row.events);
        EXPECT_EQ(session.model().coefficientStep, row.coefficientStep) << row.name;
        EXPECT_EQ(session.model().iterCount, row.steps) << row.name;
        EXPECT_EQ(int(chart.series(int(IterationSeries::Path)).points.size()), row.pathPoints) << row.name;
        EXPECT_EQ(session.buttonStates().start(), row.start) << row.name;
        EXPECT_EQ(session.buttonStates().decrease(), row.decrease) << row.name;
        EXPECT_EQ(session.buttonStates().step(), row.step) << row.name;
    }
}
