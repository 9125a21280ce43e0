#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"

/// What a building does, told in its own page ("menu_" + building key + ".ccbi"), which the building's
/// menu opens in its place.
class MBuildingInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_hq.ccbi", kPlaceOnMenu};

    static MBuildingInfo* create() { return engine::make<MBuildingInfo>(); }

private:
    void bind(engine::Binder& file) override;
};
