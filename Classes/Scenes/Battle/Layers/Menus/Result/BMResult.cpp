/*
 * Fills the view that closes a battle and leads on from it. setResult builds frame names from the
 * outcome, the rank and the data module's postfix, and puts them on nodes that bind must have
 * filled before. onButtonOk takes the battle type from the shared battle data, not from the result
 * passed earlier, looks up the next scene with nextSceneOf and goes there through a
 * TransitionScene.
 */
#include "Scenes/Battle/Layers/Menus/Result/BMResult.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Battle/BattleRecord.h"

#include <algorithm>
#include <cctype>
#include <map>

using JsonBox::Value;
using namespace engine;
using namespace BattleRecord;

DECLARE_MENU(BMResult);

namespace {

constexpr const char* kSheet = "ui/programmable_battle.plist";
constexpr const char* kEmptyRankFrame = "ui__b_result__rank_d_sc.png";
constexpr const char* kLossLight = "ui__par__lose_light.png";
/// The arena opens the page of its view.
enum ArenaView { kArenaLeague = 1, kArenaMatch = 2, kArenaChallenge = 3, kArenaCountryWar = 4 };

std::string lowered(std::string text)
{
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The words are parts of picture names, so they must match the sheet. A result that is neither win
// nor loss counts as a draw.
const char* outcomeOf(int result)
{
    if (result == kResultWin)
        return "win";
    return result == kResultLoss ? "lose" : "draw";
}

} // namespace

// A match battle, for example, gives the arena with view 2, while level and city carry -1 in place
// of a view. A type outside the table gives nullopt, on which the OK button stays in this scene.
std::optional<std::pair<int, int>> BMResult::nextSceneOf(int battleType)
{
    static const std::map<int, std::pair<int, int>> kNext = {
        {kBattleTypeLeague, {kSceneArena, kArenaLeague}},
        {kBattleTypeMatch, {kSceneArena, kArenaMatch}},
        {kBattleTypeInstance, {kSceneLevel, -1}},
        {kBattleTypeChallenge, {kSceneArena, kArenaChallenge}},
        {kBattleTypeReplay, {kSceneArena, kArenaCountryWar}},
        {kBattleTypeCity, {kSceneCity, -1}},
    };
    const auto found = kNext.find(battleType);
    return found == kNext.end() ? std::nullopt : std::optional(found->second);
}

void BMResult::bind(Binder& file)
{
    BIND_MEMBER(file, _frameBg);
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelLost);
    BIND_MEMBER(file, _labelLostCount);
    BIND_MEMBER(file, _labelKill);
    BIND_MEMBER(file, _labelKillCount);
    BIND_MEMBER(file, _labelButtonOk);
    BIND_MEMBER(file, _spriteRank);
    BIND_MEMBER(file, _spriteRankEffects);
    BIND_MEMBER(file, m_pSpriteHalo);
    BIND_MEMBER(file, m_pParticleLight);
    BIND_MEMBER(file, m_pMenuItemScreen);
    BIND_BUTTON(file, BMResult, onButtonOk);
}

void BMResult::setResult(const Value& result)
{
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    // The sheet has to be in the cache before the frames below are asked for by name.
    frames.addSheet(kSheet);
    const std::string& postfix = DatModule::sharedDatModule()->getPostfix();
    const std::string& rank = result["rank"].getString();
    const int outcome = result["result"].getInt();

    if (Sprite* picture = Sprite::createWithFrameName(std::string("ui__b_result__") + outcomeOf(outcome) +
                                                      postfix + ".png")) {
        const Size frame = _frameBg->contentSize();
        // Anchored at the middle of its top edge, the picture hangs down from the top of the frame
        // whatever its height.
        picture->setAnchor({0.5f, 1});
        picture->setPosition({frame.width / 2, frame.height});
        _frameBg->addChild(picture);
    }
    // Only the stars that the file holds can show.
    const int stars = std::max(0, result["star"].getInt());
    // Stars carry the tags 1 and up, so a "star" of 2 shows tags 1 and 2. A negative count shows
    // none.
    for (int tag = 1; tag <= stars; ++tag)
        if (Node* star = childByTag(tag))
            star->setVisible(true);
    // The whole name is lowered, postfix included: rank "A" with a postfix "_sc" gives
    // "ui__b_result__rank_a_sc.png". An empty rank takes a fixed frame that ignores the postfix.
    // If the cache lacks the frame, the sprite keeps the one it has.
    const std::string rankFrame =
        rank.empty() ? kEmptyRankFrame : lowered("ui__b_result__rank_" + rank + postfix + ".png");
    if (SpriteFrame* shown = frames.frame(rankFrame))
        _spriteRank->setFrame(shown);
    // A draw gets the same dimmed look as a loss.
    if (outcome != kResultWin) {
        m_pParticleLight->setVisible(false);
        if (SpriteFrame* light = frames.frame(kLossLight))
            m_pSpriteHalo->setFrame(light);
    }
    _labelLostCount->setText(std::to_string(result["lost"].getInt()));
    _labelKillCount->setText(std::to_string(result["kill"].getInt()));
}

void BMResult::onButtonOk()
{
    playClick();
    // Set back before leaving, since the Scheduler is shared and the next scene would otherwise
    // run at the battle's speed.
    Scheduler::shared().setTimeScale(1.0f);
    const int type = DatModule::sharedDatModule()->_battleData["data"]["type"].getInt();
    const auto next = nextSceneOf(type);
    if (!next)
        return;
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(next->first, next->second);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}
