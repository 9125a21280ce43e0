/*
 * Checks the table of tutorial steps and the functions that read it: the talking side, the step at
 * which saved progress resumes, the button shown and the drawer's state. An optional without a
 * value is an answer of its own, distinct from step 0 or a closed drawer. Steps outside the table
 * are asked for as well and must still give a usable answer.
 */
#include "Scenes/City/Layers/Menus/Tutorial/TutorialSteps.h"

#include <gtest/gtest.h>

#include <string>

using namespace tutorial;

TEST(TutorialSteps, EachStepTalksFromItsSide)
{
    // The listed steps are the edges of the runs that share a side, such as 4 and 6 or 15 and 20;
    // -1 talks from the left.
    const struct {
        int step;
        Side side;
    } cases[] = {
        {-1, Side::Left}, {0, Side::Left},   {2, Side::Left},   {3, Side::Right},  {4, Side::Left},
        {6, Side::Left},  {7, Side::Right},  {8, Side::Left},   {9, Side::Right},  {10, Side::Right},
        {11, Side::Left}, {14, Side::Left},  {15, Side::Right}, {19, Side::Right}, {20, Side::Right},
        {21, Side::Left}, {24, Side::Left},  {25, Side::Left},
    };
    for (const auto& [step, side] : cases)
        EXPECT_EQ(sideOfStep(step), side) << step;
}

TEST(TutorialSteps, TheCityResumesEachSavedProgressWhereItStood)
{
    const struct {
        int progress;
        std::optional<int> step;
    } cases[] = {
        {-1, {}}, {0, 0}, {1, {}}, {2, 5}, {3, 7}, {4, {}}, {5, 11}, {6, 14},
        {7, 17},  {8, 20}, {9, 21}, {10, 23}, {11, {}}, {12, {}},
    };
    for (const auto& [progress, step] : cases)
        EXPECT_EQ(resumeStep(progress), step) << progress;
}

TEST(TutorialSteps, ActionStepsShowOneButtonAndTalkingStepsTheNextButton)
{
    for (int step = 0; step < kStepEnd; ++step) {
        const Step& row = stepAt(step);
        if (step == 2 || step == 4) {
            // The store takes these; the text stays as it was.
            EXPECT_EQ(std::string(row.text), "") << step;
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the key's spelling must match the table's.
        EXPECT_EQ(std::string(row.text).rfind("tutorail_10010", 0), 0u) << step;
        // Exactly one of the two holds: a step with a highlighted button has no next button, and a
        // step without one has it.
        EXPECT_NE(row.next, row.highlight != Highlight::None) << step;
    }
    EXPECT_STREQ(stepAt(5).text, stepAt(6).text);
    EXPECT_STREQ(stepAt(18).text, stepAt(19).text);
    EXPECT_EQ(stepAt(6).highlight, Highlight::Formation);
    EXPECT_EQ(stepAt(25).highlight, Highlight::None);
    EXPECT_FALSE(stepAt(-3).next);

    // The town's buildings are pinned to the top left, the drawer's buttons to the bottom right.
    EXPECT_EQ(cornerOf(stepAt(13).highlight), Corner::TopLeft);
    EXPECT_EQ(cornerOf(stepAt(19).highlight), Corner::TopLeft);
    EXPECT_EQ(cornerOf(stepAt(20).highlight), Corner::BottomRight);
    EXPECT_EQ(cornerOf(stepAt(7).highlight), Corner::BottomRight);
}

TEST(TutorialSteps, TheDrawerOpensForTheStepsThatPointIntoIt)
{
    EXPECT_EQ(drawerOpenAtEnter(7), true);
    EXPECT_EQ(drawerOpenAtEnter(23), true);
    for (int step : {11, 14, 17})
        EXPECT_EQ(drawerOpenAtEnter(step), false) << step;
    // No value means that the step asks neither for an open nor for a closed drawer.
    for (int step : {0, 5, 8, 20, 21})
        EXPECT_EQ(drawerOpenAtEnter(step), std::nullopt) << step;
}
