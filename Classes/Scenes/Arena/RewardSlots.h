#pragma once

#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <functional>
#include <string>

namespace engine {
class MenuItem;
class Sprite;
}

// The reward slots of the rankings' and the country war's tier rows, and the board that describes a
// reward when it is tapped.
namespace arena {

/// What a reward's board says: its name, the first bonus that it gives, and its skill.
std::string rewardDescription(const JsonBox::Value& itemRow, const JsonBox::Value& skillTable);

/// Fills a reward slot, whose child 1 is its menu item, with the item {"id", "number"}: the rarity
/// frame with the icon and the count on it. A tap hands the description to `onSelected`.
void fillRewardSlot(engine::Node& slot, const JsonBox::Value& reward,
                    std::function<void(const std::string& description)> onSelected);

/// The one board of a page that tells of a tapped reward. Forgotten as soon as it goes, whoever removed it.
class DescriptionBoard {
public:
    static constexpr int kZBoard = 255;

    /// Removes a board that shows, then shows the text on a new one in the middle of `page`.
    void show(engine::Node& page, const std::string& text);
    /// Removes the board when the touch lies outside it.
    void closeUnless(engine::Vec2 world);
    void close();
    bool isOpen() const { return _board.get() != nullptr; }

private:
    engine::WeakPtr<engine::Sprite> _board;
};

} // namespace arena
