#pragma once

#include "Engine/Nodes/Sprite.h"

/// A picture that swallows every touch that reaches it and logs what happens to it.
class SpriteModel : public engine::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static SpriteModel* createWithFile(const std::string& file);
    explicit SpriteModel(engine::SpriteFrame* frame);
    ~SpriteModel() override;
    void myInit();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override;
    void onTouchCancelled(const engine::Touch&) override;
};
