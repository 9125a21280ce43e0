#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

class YKVList;

/// Who made the game, as its scene file tells it.
class AboutLayer : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"cm_about.ccbi", kPlaceOnMenu};
    static AboutLayer* create() { return engine::make<AboutLayer>(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<YKVList> m_pVList;
};
