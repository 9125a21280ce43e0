#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Input/Touch.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Node;

/// Where a host says that a finger is, in world points.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Hands the host's touches and back key to the nodes that listen, in order of priority.
/// Nothing new begins while the scene is being replaced.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void began(std::span<const TouchPoint> points);
    void moved(std::span<const TouchPoint> points);
    void ended(std::span<const TouchPoint> points);
    void cancelled(std::span<const TouchPoint> points);
    void cancelAll();

    /// Offers the key to the nodes that show, topmost first, down to the first modal one.
    bool pressBack();
    WheelGesture wheelGestureAt(Vec2 location) const;
    /// False when no new touch could get to the node, as beneath a modal one.
    bool isReachable(const Node& node) const;
    /// The listening nodes that a new touch may reach, in the order in which they are asked.
    std::vector<RefPtr<Node>> reachableListeners() const;

private:
    friend class Node;

    enum class Phase { Began, Moved, Ended, Cancelled };

    /// A finger that is down, and the nodes that hear of it.
    struct Finger {
        Touch touch;
        std::vector<WeakPtr<Node>> followers;
    };

    void addListener(Node& node);
    void removeListener(Node& node);
    void cancelTouchesOf(Node& node);

    Finger* findFinger(int id);
    void offer(const Touch& touch);
    void advance(std::span<const TouchPoint> points, Phase phase);
    /// The touch, if the node still follows it; a node hears of its end only once.
    std::optional<Touch> touchFor(Node& node, int id, Phase phase);
    void tellTargeted(int id, Phase phase);
    void tellMulti(std::span<const TouchPoint> points, Phase phase);

    std::vector<WeakPtr<Node>> _listeners;
    std::vector<Finger> _fingers;
};

} // namespace engine
