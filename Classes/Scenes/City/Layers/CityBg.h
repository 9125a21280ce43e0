#pragma once

#include "Engine/Scene/Layer.h"

#include <array>

class NUIEffectsView;

/// The painted town beneath the buildings, with its water, clouds and a flock of birds.
class CityBg : public engine::Layer {
public:
    static constexpr int kBirdCount = 5;

    static CityBg* create() { return engine::make<CityBg>(); }
    bool init() override;

    void setBackground();
    /// Starts the clouds, the water and the birds.
    void playSwfAnim();
    void initBirds();
    void resetBirds();
    void updateBirds(float dt);
    void tweakBird(engine::Node* bird);

    NUIEffectsView* getEffects() const { return _effects; }
    int birdCount() const { return _birdCount; }
    /// The effect tag of each bird.
    const std::array<int, kBirdCount>& birdTags() const { return _birdTags; }

private:
    engine::Node* bird(int index) const;

    engine::RefPtr<NUIEffectsView> _effects;
    std::array<int, kBirdCount> _birdTags{};
    int _birdCount = kBirdCount;
};
