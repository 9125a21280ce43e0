#pragma once

namespace engine {
class Node;
}

/// A place that holds at most one node that the finger can carry away to another such place.
class YKDroppable {
public:
    virtual ~YKDroppable() = default;

    virtual engine::Node* getDraggable() const = 0;
    /// Null empties the place.
    virtual void setDraggable(engine::Node* node) = 0;
    /// Whether the place takes `node`, carried here from `source`.
    virtual bool accept(YKDroppable* source, engine::Node* node) = 0;
};
