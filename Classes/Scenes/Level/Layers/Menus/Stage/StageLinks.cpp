#include "Scenes/Level/Layers/Menus/Stage/StageLinks.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"

void switchToBattle()
{
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneBattle, -1);
        engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

void playStageDialogue(engine::Node* map, const std::string& dialogueId)
{
    // CAMPAIGN HUD: once `CMLevelMain` is in the game this becomes
    //     if (auto* hud = map ? map->childByTag<CMLevelMain>(1) : nullptr) return hud->showDialogue(dialogueId);
    // Until then the stage goes straight to its battle.
    (void)map;
    (void)dialogueId;
    switchToBattle();
}

JsonBox::Value loadLevelData(const std::string& level)
{
    // CAMPAIGN DATA: the same as `campaign::loadLevelFile(level, "data.json")`, which takes its place.
    JsonBox::Value data;
    const std::string path = getUpgradablePathFromRelativePath("level/" + level + "/data.json");
    DatModule::loadJsonFile(path.c_str(), &data);
    return data;
}
