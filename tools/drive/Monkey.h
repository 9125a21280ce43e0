#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace drive {

class Stage;

/// What a random player is to do: the seed of all its choices, and how many things it does.
struct MonkeyPlan {
    std::uint64_t seed = 1;
    int actions = 1000;
    /// Drawing costs most of a frame; what it draws does not change the game.
    int framesPerDrawing = 30;
};

/// Plays the game as a careless person would, on a good and a bad connection: taps, mostly on what
/// answers touches, drags, pinches, typing, the back key, leaving and coming back, waiting. The practice
/// server now and then drops, garbles, delays or mistypes an answer, or ends the session.
///
/// It fails, by throwing, at an unexpected warning, or when for some seconds no way on is left: nothing
/// that takes a touch shows, no scene change runs, nothing is in flight, and neither the back key nor
/// taps anywhere change what the screen holds. The message names the seed and the last actions, so
/// that the same plan plays the same game again.
/// Answers the class names of the scenes that it saw, in order of their names.
std::vector<std::string> playMonkey(Stage& stage, const MonkeyPlan& plan);

} // namespace drive
