#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"

class YKVList;

/// Who made the game, as its scene file tells it.
class AboutLayer : public engine::Node, public engine::Bindable {
public:
    static AboutLayer* create() { return engine::make<AboutLayer>(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<YKVList> m_pVList;
};
using AboutLayerLoader = engine::LoaderFor<AboutLayer>;
