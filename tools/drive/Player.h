#pragma once

#include "NodeSearch.h"

#include <variant>

namespace drive {

class Stage;

/// A name that `findByName` knows, or a world point.
using Target = std::variant<std::string, engine::Vec2>;

std::optional<Match> find(const Target& target);

/// Does to the game on a stage what a person would, in the time that it would take.
/// Each call throws when its target is not on the screen.
class Player {
public:
    explicit Player(Stage& stage) : _stage(stage) {}

    void tap(const Target& target);
    void drag(const Target& from, const Target& to, float seconds);
    /// A factor above 1 spreads the fingers.
    void pinch(const Target& at, float factor);
    /// Taps a field, and types after the text that it has. A line feed is the return key.
    void typeText(const Target& target, std::string_view text);
    /// Until the target shows and no scene change keeps touches from it.
    void waitFor(const Target& target, float seconds);

private:
    struct Stroke {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    void touch(const std::vector<Stroke>& fingers, float seconds);

    Stage& _stage;
};

} // namespace drive
