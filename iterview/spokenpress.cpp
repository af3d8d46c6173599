// SPDX-License-Identifier: GPL-3.0-or-later
#include "iterview/spokenpress.h"

#include "common/fixedtext.h"
#include "common/translatedtext.h"

#include <vector>

namespace iterview {

namespace {

// From this many steps on, the window shows the verdict beside the path.
constexpr int kVerdictShownAfter = 2;

// Joins the verdict's two lines with one blank and gives line1 alone when line2 is empty, so no
// blank trails. At step 10 the result is «процесс сходится за одну итерацию».
std::string verdict(const IterationModel &model)
{
    const TVerdict v = model.verdict();
    return v.line2.empty() ? v.line1 : v.line1 + " " + v.line2;
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace

BeforePress beforePress(const IterationModel &model)
{
    // Filled by position, so the order must match the fields of BeforePress. The values are
    // copies, because the press itself changes the model they come from.
    return {model.coefficientStep, model.firstStart, model.runPrepared()};
}

std::string spokenPress(Press press, const BeforePress &before, const IterationModel &after, bool automatic)
{
    std::vector<std::string> parts;
    // b as the window shows it, without the blanks that align it there.
    const std::string coefficient = "b = " + common::fixedText(after.damping, 0, 2);
    switch (press) {
    case Press::StartOrIncrease:
    case Press::Decrease:
        // Asks the state before the press: by now the model's own firstStart is already false.
        if (press == Press::StartOrIncrease && before.firstStart)
            parts.push_back(common::translatedText("SpokenPress", "Увеличить"));
        parts.push_back(coefficient);
        // Only a press that began at step 0 says this. Going from 0.10 to 0.00 says just the new
        // b.
        if (press == Press::Decrease && before.coefStep == 0)
            parts.push_back(common::translatedText("SpokenPress", "это наименьшее значение"));
        if (automatic)
            parts.push_back(verdict(after));
        break;
    case Press::Step:
        // With no run there is no step to tell, and the result is an empty string.
        if (!after.runPrepared())
            break;
        // This ШАГ prepared the run itself, so no earlier press has told its b.
        if (!before.runPrepared)
            parts.push_back(coefficient);
        parts.push_back(common::withArguments(common::translatedText("SpokenPress", "шаг %1: u = %2"),
                                              {std::to_string(after.iterCount), common::fixedText(after.current, 0, 2)}));
        // Strictly greater: steps 1 and 2 tell only their point, step 3 is the first to add the
        // verdict.
        if (after.iterCount > kVerdictShownAfter)
            parts.push_back(verdict(after));
        break;
    }
    return joined(parts);
}

} // namespace iterview
