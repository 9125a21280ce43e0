#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// Something that a node does over time. `Node::runAction` starts it and steps it once a frame.
class Action : public Ref {
public:
    /// Begins, or begins again, on `target`. An override calls the base.
    virtual void start(Node& target) { _target = &target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Called once when the action has finished or has been stopped; the base forgets the target.
    virtual void stop() { _target = nullptr; }
    /// A new action that does the same and has not started.
    virtual Action* copy() const = 0;

    Node* target() const { return _target; }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

private:
    WeakPtr<Node> _target;
    int _tag = kNoTag;
};

} // namespace engine
