#pragma once

#include "Engine/Scene/Node.h"

#include <string>
#include <vector>

namespace drive {

/// What a touch may land on, in world points.
struct Spot {
    engine::Node* node;
    engine::Rect area;
    /// A menu item, a control or a text field, rather than any other listener.
    bool isButton;
};

/// The enabled menu items, controls, fields and other listeners that a new touch can reach on the screen.
std::vector<Spot> touchSpots();
/// A node as a person would point at it: by its selector, member or file name, else by its text.
std::string nameOf(const engine::Node& node);
/// What the screen holds, whatever moves: the nodes that show, their names and texts.
std::string screenPrint();

/// The random player's watch, after each of its actions, that the screen leaves a person a way on.
class WayOnCheck {
public:
    /// What the check does, as a player: its last resort is the back key and taps, each noted.
    class Player {
    public:
        virtual void tap(engine::Vec2 at, const std::string& what) = 0;
        virtual void pressBack() = 0;
        virtual void wait(float seconds) = 0;
        /// Seconds of play so far.
        virtual double seconds() const = 0;
        virtual void note(std::string action) = 0;

    protected:
        ~Player() = default;
    };

    /// A screen may offer nothing to touch this long, as while a late answer is awaited, before it is tried.
    static constexpr float kQuietSeconds = 12;

    explicit WayOnCheck(Player& player) : _player(player) {}

    /// Whether the player could go on from here without trying everything: a scene change runs, an answer
    /// is awaited, or something that takes a touch shows.
    static bool seesWayOn();
    /// Throws once no way on has shown for kQuietSeconds and then the back key and taps on every listener
    /// and across the screen change nothing that the screen holds.
    void check();

private:
    Player& _player;
    double _quietSince = 0;
};

} // namespace drive
