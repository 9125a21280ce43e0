/*
 * Answers questions about the tutorial's steps from constant tables and switches, without any
 * state of its own. A saved progress goes through resumeStep to become a step number, and that
 * number is the key for stepAt, sideOfStep and drawerOpenAtEnter. The highlight found in a step's
 * row then goes to cornerOf.
 */
#include "Scenes/City/Layers/Menus/Tutorial/TutorialSteps.h"

#include <array>

namespace tutorial {
namespace {

using enum Highlight;

// The row's position is the step number, so inserting or moving a row renumbers the steps that
// kResume, kLeftFrom3 and drawerOpenAtEnter refer to.
constexpr std::array<Step, kStepEnd> kSteps = {{
    {"tutorail_1001002", true, None},           // 0
    {"tutorail_1001003", true, None},           // 1
    {"", false, None},                          // 2: the store's first draw
    {"tutorail_1001004", true, None},           // 3
    {"", false, None},                          // 4: the store's gold draw
    {"tutorail_1001005", true, None},           // 5
    {"tutorail_1001005", false, Formation},     // 6
    {"tutorail_1001006", false, Level},         // 7
    {"tutorail_1001007", false, Samurai},       // 8
    {"tutorail_1001008", true, None},           // 9
    {"tutorail_1001009", false, City},          // 10
    {"tutorail_1001010", true, None},           // 11
    {"tutorail_1001011", false, HQ},            // 12
    {"tutorail_1001012", false, Upgrade},       // 13
    {"tutorail_1001013", true, None},           // 14
    {"tutorail_1001014", false, House},         // 15
    {"tutorail_1001015", false, HouseCollect},  // 16
    {"tutorail_1001016", true, None},           // 17
    {"tutorail_1001017", false, Barrack},       // 18
    {"tutorail_1001017", false, BarrackCollect}, // 19
    {"tutorail_1001018", false, StoreFive},     // 20
    {"tutorail_1001019", true, None},           // 21
    {"tutorail_1001020", false, Merge},         // 22
    {"tutorail_1001021", true, None},           // 23
    {"tutorail_1001022", true, None},           // 24
}};

constexpr Step kNoStep{"", false, None};

/// Steps 3 to 20: true where the left panel talks.
constexpr std::array<bool, 18> kLeftFrom3 = {false, true,  true,  true,  false, true,  false, false, true,
                                             true,  true,  true,  false, false, false, false, false, false};

/// For each saved progress below the end, the step the city resumes at; -1 where another menu takes it.
constexpr std::array<int, kProgressFinished> kResume = {0, -1, 5, 7, -1, 11, 14, 17, 20, 21, 23};

} // namespace

Side sideOfStep(int step)
{
    // Guards the table, which covers only these 18 steps. Step 4 reads entry 1 and gives Left;
    // step 7 reads entry 4 and gives Right.
    if (step < 3 || step > 20)
        return Side::Left;
    return kLeftFrom3[std::size_t(step - 3)] ? Side::Left : Side::Right;
}

const Step& stepAt(int step)
{
    if (step < 0 || step >= kStepEnd)
        return kNoStep;
    return kSteps[std::size_t(step)];
}

Corner cornerOf(Highlight highlight)
{
    switch (highlight) {
    case HQ:
    case Upgrade:
    case House:
    case HouseCollect:
    case Barrack:
    case BarrackCollect:
        return Corner::TopLeft;
    default:
        return Corner::BottomRight;
    }
}

std::optional<int> resumeStep(int progress)
{
    // The range is tested before the table is read, so the index is valid. Progress 3 resumes at
    // step 7; progress 1 and 4 hold -1 and give none, as does 11.
    if (progress < 0 || progress >= kProgressFinished || kResume[std::size_t(progress)] < 0)
        return std::nullopt;
    return kResume[std::size_t(progress)];
}

std::optional<bool> drawerOpenAtEnter(int step)
{
    // These five are resume steps too: progress 3 and 10 need the drawer open, progress 5, 6 and 7
    // need it closed.
    switch (step) {
    case 7:
    case 23:
        return true;
    case 11:
    case 14:
    case 17:
        return false;
    default:
        return std::nullopt;
    }
}

} // namespace tutorial
