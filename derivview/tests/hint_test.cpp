// SPDX-License-Identifier: GPL-3.0-or-later
#include "derivview/hint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using derivview::derivativeHint;

// The four values the hint can name, the function and its three derivatives, each
// tell themselves apart: by the text a student reads and by the colour the hint takes.
// What each hint says and its colour, value by value, the window test checks where
// the student meets them (DerivviewWindowTest::oneStep).
TEST(Hint, EachValueHasItsOwnTextAndColour)
{
    std::set<std::string> texts;
    std::set<common::TColor> colours;
    for (int order = 0; order <= 3; ++order) {
        const derivview::Hint hint = derivativeHint(order);
        EXPECT_EQ(hint.text.rfind("Меняются значения ", 0), 0u) << order << ": " << hint.text;
        texts.insert(hint.text);
        colours.insert(hint.colour);
    }
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(colours.size(), 4u);
}

// An order beyond the four has no hint: nothing to show, in the memo's plain colour.
TEST(Hint, NoHintBeyondTheThirdDerivative)
{
    for (int order : {-1, 4, 100}) {
        EXPECT_EQ(derivativeHint(order).text, "") << order;
        EXPECT_EQ(derivativeHint(order).colour, common::clBlack) << order;
    }
}
