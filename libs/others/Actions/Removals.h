#pragma once

#include "Engine/Actions/TimedAction.h"

/// Removes its target, as at the end of an effect.
class RemoveAction : public engine::InstantAction {
public:
    static RemoveAction* action() { return engine::make<RemoveAction>(); }

    RemoveAction* copy() const override { return action(); }

private:
    void perform(engine::Node& target) override { target.removeFromParent(); }
};

/// Removes another node than its target, if that node still exists.
class RemoveNode : public engine::InstantAction {
public:
    static RemoveNode* actionWithNode(engine::Node* node) { return engine::make<RemoveNode>(node); }
    explicit RemoveNode(engine::Node* node) : _node(node) {}

    RemoveNode* copy() const override { return actionWithNode(_node); }

private:
    void perform(engine::Node&) override
    {
        if (_node)
            _node->removeFromParent();
    }

    engine::WeakPtr<engine::Node> _node;
};

/// Empties its target and hides it.
class RemoveChildAndHide : public engine::InstantAction {
public:
    static RemoveChildAndHide* action() { return engine::make<RemoveChildAndHide>(); }

    RemoveChildAndHide* copy() const override { return action(); }

private:
    void perform(engine::Node& target) override
    {
        target.removeAllChildren();
        target.setVisible(false);
    }
};
