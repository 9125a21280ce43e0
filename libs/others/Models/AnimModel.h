#pragma once

#include "Engine/Scene/Node.h"

/// Base of the things on the town map that answer to touches themselves. A bare one swallows them all.
class AnimModel : public engine::Node {
public:
    /// After every menu, list and form.
    static constexpr int kTouchPriority = 10000;

    static AnimModel* create(int /*unused*/) { return engine::make<AnimModel>(); }
    AnimModel();
    ~AnimModel() override { removeAllChildren(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
};
