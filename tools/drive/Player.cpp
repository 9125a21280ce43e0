/*
 * Resolves a target to a world point, then plays a gesture by sending touches to the shared
 * dispatcher and stepping the stage between them. Taps, drags and pinches all become strokes for
 * one routine. Typing begins with a tap and continues through the shared keyboard, which must be
 * editing by then.
 */
#include "Player.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Keyboard.h"
#include "Stage.h"

#include <fmt/core.h>

#include <stdexcept>

using namespace engine;

namespace drive {
namespace {

constexpr float kTapSeconds = 0.1f;
constexpr float kPinchSeconds = 0.3f;
/// From the middle of a pinch to each finger, as it begins.
constexpr float kPinchReach = 60;

std::string describe(const Target& target)
{
    if (const Vec2* point = std::get_if<Vec2>(&target))
        return fmt::format("{{{}, {}}}", point->x, point->y);
    return fmt::format("\"{}\"", std::get<std::string>(target));
}

// A point is looked up too, so that one which no node covers throws, but is then returned
// unchanged. A name gives the centre of the visible part, so a half-clipped node is touched where
// it shows.
Vec2 locate(const Target& target)
{
    const std::optional<Match> match = find(target);
    if (!match)
        throw std::runtime_error(fmt::format("nothing on the screen matches {}", describe(target)));
    const Vec2* point = std::get_if<Vec2>(&target);
    return point ? *point : match->visibleArea.center();
}

} // namespace

std::optional<Match> find(const Target& target)
{
    const Vec2* point = std::get_if<Vec2>(&target);
    return point ? findAt(*point) : findByName(std::get<std::string>(target));
}

void Player::tap(const Target& target)
{
    const Vec2 at = locate(target);
    touch({{at, at}}, kTapSeconds);
}

void Player::drag(const Target& from, const Target& to, float seconds)
{
    touch({{locate(from), locate(to)}}, seconds);
}

void Player::pinch(const Target& at, float factor)
{
    const Vec2 middle = locate(at);
    const Vec2 reach{kPinchReach, 0};
    // Factor 2 moves each finger from 60 to 120 units off the middle, and 0.5 moves it in to 30.
    // Only the middle has to lie on a node.
    touch({{middle - reach, middle - reach * factor}, {middle + reach, middle + reach * factor}},
          kPinchSeconds);
}

void Player::typeText(const Target& target, std::string_view text)
{
    tap(target);
    Keyboard& keyboard = Keyboard::shared();
    // Puts the caret behind the existing text, and its result also tells whether the tap opened a
    // field.
    if (!keyboard.press(EditKey::End))
        throw std::runtime_error(fmt::format("a tap on {} does not begin editing", describe(target)));

    // "ab\ncd" inserts "ab", presses return, and leaves "cd" for the insertion after the loop.
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        keyboard.insertText(text.substr(0, end));
        keyboard.press(EditKey::Return);
    }
    keyboard.insertText(text);
    _stage.step();
}

void Player::waitFor(const Target& target, float seconds)
{
    // The check comes before the first step, so a target that already shows costs no frame, and a
    // budget of 0 still gets one look.
    for (int framesLeft = Stage::framesIn(seconds); Director::shared().isInTransition() || !find(target);) {
        if (framesLeft-- == 0)
            throw std::runtime_error(fmt::format("{} did not show within {} s", describe(target), seconds));
        _stage.step();
    }
}

void Player::touch(const std::vector<Stroke>& fingers, float seconds)
{
    const auto pointsAt = [&](float progress) {
        std::vector<TouchPoint> points;
        // A finger's id is its index in the list, so it stays the same from touch-down to release.
        for (const Stroke& finger : fingers)
            points.push_back({int(points.size()), finger.from + (finger.to - finger.from) * progress});
        return points;
    };
    const bool moves = fingers.front().from != fingers.front().to;
    const int frames = Stage::framesIn(seconds);

    TouchDispatcher::shared().began(pointsAt(0));
    // The last round has progress 1, so a moving finger reaches its end point before it is lifted
    // there.
    for (int frame = 1; frame <= frames; ++frame) {
        _stage.step();
        if (moves)
            TouchDispatcher::shared().moved(pointsAt(float(frame) / float(frames)));
    }
    TouchDispatcher::shared().ended(pointsAt(1));
    _stage.step();
}

} // namespace drive
