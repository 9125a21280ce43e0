#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"

#include "Engine/SceneFile/NodeLoader.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/BuildingUnit.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/SceneFileHelper.h"

std::string CMBuilding::buildingId() const
{
    return DatModule::sharedDatModule()->_cityTable["base"]["base"][_buildingRow]["ID"].getString();
}

void CMBuilding::onButtonInfoImpl(engine::Node*)
{
    playClick();
    engine::Node* hud = parent();
    const std::string file = fileNameForId("menu_", buildingId(), ".ccbi");
    if (!hud || file.empty() || !SceneFileHelper::exists(file))
        return;
    // Removing itself below must not end the menu before this call does.
    const engine::RefPtr<CMBuilding> keep(this);
    engine::Node* info = SceneFileHelper::readNodeGraphFromFile(file, hud,
                                                                engine::LoaderLibrary::shared());
    SceneFileHelper::alignCenter(info);
    if (info)
        hud->addChild(info, kZInfo, kTagInfo);
    removeFromParent();
}

void CMBuilding::playUpgradeAnimation()
{
    engine::Node* hud = parent();
    if (auto* city = dynamic_cast<CityCore*>(hud ? hud->parent() : nullptr)) {
        const std::string id = buildingId();
        for (const engine::RefPtr<BuildingUnit>& unit : city->getUnits())
            if (unit->getUnitKey() == id)
                unit->playUpgradeAnimation();
    }
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
    removeFromParent();
}
