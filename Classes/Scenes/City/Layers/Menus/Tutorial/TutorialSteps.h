#pragma once

#include <optional>
#include <string>

// The first-run tutorial's chain of steps, as rules apart from its overlay.
namespace tutorial {

/// The saved progress at which the tutorial counts as finished.
inline constexpr int kProgressFinished = 11;
/// The steps 0 to 24; from this one on, the tutorial ends.
inline constexpr int kStepEnd = 25;

/// Progress values that the overlay itself saves with its actions.
inline constexpr int kProgressUpgraded = 6;
inline constexpr int kProgressHouseCollected = 7;
inline constexpr int kProgressBarrackCollected = 8;
/// Progress at which the city hands the tutorial to the store or the campaign instead of an overlay.
inline constexpr int kProgressInStore = 1;
inline constexpr int kProgressInCampaign = 4;

enum class Side { Left, Right };
enum class Corner { TopLeft, BottomRight };

/// The look-alike buttons of the overlay, one shown at a time.
enum class Highlight {
    None,
    Formation,
    Level,
    Samurai,
    City,
    HQ,
    Upgrade,
    House,
    HouseCollect,
    Barrack,
    BarrackCollect,
    StoreFive,
    Merge,
};

/// What one step shows.
struct Step {
    /// Empty where the step leaves the text as it was.
    const char* text;
    /// Text-only steps show the Next button.
    bool next;
    Highlight highlight;
};

/// The dialogue panel that a step talks from.
Side sideOfStep(int step);
/// The step's row; the empty row for steps outside 0 to 24.
const Step& stepAt(int step);
/// The window corner that a highlight is pinned to.
Corner cornerOf(Highlight highlight);
/// The overlay step that the city resumes at for a saved progress; none where the city hands the
/// tutorial to another menu or where there is nothing left to resume.
std::optional<int> resumeStep(int progress);

/// What the city's menu bar drawer must be when an overlay of this step enters: open, closed, or as
/// it is.
std::optional<bool> drawerOpenAtEnter(int step);

} // namespace tutorial
