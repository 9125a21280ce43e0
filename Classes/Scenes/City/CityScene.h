#pragma once

#include "Engine/Scene/Layer.h"

class CityCore;

/// The castle town's scene, which holds its core.
class CityScene : public engine::Scene {
public:
    static CityScene* create() { return engine::make<CityScene>(); }
    bool init() override;

    CityCore* getCore() const { return _core; }
    /// Nothing sets it; kept for the callers that ask.
    engine::Node* getBackground() const { return nullptr; }

    /// Lets the scene switch make the town.
    static void registerMaker();

private:
    engine::RefPtr<CityCore> _core;
};
