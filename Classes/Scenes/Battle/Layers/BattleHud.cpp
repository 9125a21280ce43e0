/*
 * Loads the battle's scene files and leads the battle through its opening, its start animation and
 * its result. Init must read the menu bar before the core is handed over, because the bar receives
 * the core through the HUD. On first entry the transition effect runs, the field is built halfway
 * through it, and its end is reported to the core. The start animation reports back in the same
 * way and then unlocks the skip button. Each effect borrows a slot tag that its end callback
 * returns, and a picture that cannot play goes straight to that callback, so the battle does not
 * stall.
 */
#include "Scenes/Battle/Layers/BattleHud.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Base/Log.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/Services/Files.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/Battle/BattleCore.h"
#include "Scenes/Battle/Layers/BattleHudPaths.h"
#include "Scenes/Battle/Layers/Menus/Main/BMMain.h"
#include "Scenes/Battle/Layers/Menus/Result/BMResult.h"
#include "UIExt/ListLoaders.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using JsonBox::Value;
using namespace engine;

namespace {

constexpr const char* kTransitionEffect = "fx_transition";
constexpr const char* kStartEffect = "fx_start";
constexpr std::uint32_t kTransitionFirstFrame = 26;
constexpr float kTransitionPause = 0.5f;
constexpr float kQuakeDelay = 0.8f;
constexpr Blend kNormalBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
// Yields source + field × (1 − source), so black leaves the field as it is and brightness cannot
// pass 1: 0.5 over 0.5 gives 0.75.
constexpr Blend kAddedBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};
constexpr const char* kBarFrame = "ui__battle__progress1.png";
constexpr const char* kBarSheet = "ui/programmable.plist";
constexpr Vec2 kNoSkipItemsShare{0.5f, 0.618f};
constexpr float kNoSkipItemsFade = 12.0f;
constexpr float kNoSkipItemsFont = 24;
constexpr Color kNoSkipItemsColor{0xF3, 0xD5, 0x84};

/// The table's row of an effect name; none for a name it does not know.
int effectRow(const std::string& name)
{
    const Value& row = DatModule::sharedDatModule()->_effectsTable["dict"][name];
    // The -1 makes createEffects give up before it reads the table.
    return row.isInteger() ? row.getInt() : -1;
}

/// A localised start picture: the postfix goes before the first ".".
std::string localised(const std::string& name, const std::string& postfix)
{
    // With the postfix "_x", "estart.plist" becomes "estart_x.plist"; a name without a dot gets
    // the postfix at its end.
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name + postfix : name.substr(0, dot) + postfix + name.substr(dot);
}

} // namespace

bool BattleHud::init()
{
    if (!Layer::init())
        return false;
    readSceneFiles();
    makeBars();
    return true;
}

void BattleHud::onEnter()
{
    Layer::onEnter();
    // The opening plays once the HUD stands in the core, whose units report to it.
    if (!_openingStarted) {
        // Set before playing, so that entering again neither repeats the opening nor builds the
        // field twice.
        _openingStarted = true;
        playTransitionAnim();
    }
}

void BattleHud::readSceneFiles()
{
    // The loaders have to be known before the files are read, since the files name these classes
    // for their nodes.
    LoaderLibrary& library = LoaderLibrary::shared();
    library.registerLoader("BMMain", LoaderFor<BMMain>::loader());
    registerListLoaders(library);
    library.registerLoader("BMResult", LoaderFor<BMResult>::loader());
    if (Node* environment = SceneFileHelper::readNodeGraphFromFile("scene_env.ccbi", this, library))
        addChild(environment, kTagEnvironment, kTagEnvironment);
    Timelines* timelines = nullptr;
    // A file whose root is no BMMain leaves the HUD without a menu bar; users of menuBar()
    // therefore check for null.
    if (auto* bar = dynamic_cast<BMMain*>(
            SceneFileHelper::readNodeGraphFromFile("hud_b.ccbi", this, library, &timelines))) {
        bar->setAnimationManager(timelines);
        addChild(bar, kTagMenuBar, kTagMenuBar);
    }
}

BMMain* BattleHud::menuBar() const
{
    return childByTag<BMMain>(kTagMenuBar);
}

void BattleHud::makeBars()
{
    BMMain* bar = menuBar();
    if (!bar)
        return;
    SpriteFrameCache::shared().addSheet(kBarSheet);
    for (const std::vector<int>& path : battle_hud::kBarHolders) {
        Node* holder = battle_hud::nodeAt(bar, path);
        Sprite* fill = holder ? Sprite::createWithFrameName(kBarFrame) : nullptr;
        ProgressBar* progress = ProgressBar::create(fill);
        if (!progress)
            continue;
        progress->setDirection(ProgressBar::Direction::LeftToRight);
        // Bars stand empty until the first panel update, which finds them again by kTagBar inside
        // their holder.
        progress->setPercentage(0);
        const Size room = holder->contentSize();
        progress->setPosition({room.width / 2, room.height / 2});
        holder->addChild(progress, 1, battle_hud::kTagBar);
    }
}

void BattleHud::setBattleRef(BattleCore* core)
{
    _core = core;
    if (BMMain* bar = menuBar())
        bar->setBattleRef(core);
}

void BattleHud::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    // The core starts its states only now; an opening that ended before must be told again.
    if (_openingEnded)
        scheduleOnce("battle_opening_end", 0, [this] {
            if (_core)
                _core->onOpeningEnd();
        });
}

void BattleHud::playTransitionAnim()
{
    // With all slots playing this is kNone; no effect is made then, and the branch without a
    // picture takes over.
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* effect = playCentredEffect(kTransitionEffect, tag);
    HierarchiesAnimate* closing =
        effect ? HierarchiesAnimate::create("run3", effect->getAnimation()) : nullptr;
    HierarchiesAnimate* opening =
        effect ? HierarchiesAnimate::create("run2", effect->getAnimation()) : nullptr;
    if (!closing || !opening) {
        // Without its picture the field is built at once, so that the battle still begins.
        initBattleField();
        // Also removes a sprite that loaded but lacks one of the two animations.
        onTransitionEnd(tag);
        return;
    }
    effect->displayFrameAtIndex(kTransitionFirstFrame);
    // The order matters: "run3" finishes before the units are built, and "run2" starts half a
    // second after that. The last step removes the very sprite that runs this sequence, so no step
    // that uses the effect may follow it.
    effect->runAction(Sequence::create({
        closing,
        Call::create([effect] { effect->setBlendFunc(kAddedBlend); }),
        Call::create([this] { initBattleField(); }),
        Delay::create(kTransitionPause),
        opening,
        Call::create([effect] { effect->setBlendFunc(kNormalBlend); }),
        Call::create([this, tag] { onTransitionEnd(tag); }),
    }));
}

void BattleHud::onTransitionEnd(int tag)
{
    releaseAvailableEffectsTag(tag);
    // Remembered before the core is told, so that onEnterTransitionFinished can repeat the news if
    // the scene was still coming in.
    _openingEnded = true;
    if (_core)
        _core->onOpeningEnd();
}

void BattleHud::initBattleField()
{
    if (!_core)
        return;
    const Value& base = DatModule::sharedDatModule()->_battleData["base"];
    // The record's corps and unit entries go in first, the player's before the opponent's; the
    // call without arguments then works on what they set up.
    _core->initUnits(base["player"]["corp"], base["player"]["samuri"], base["opp"]["corp"],
                     base["opp"]["samuri"]);
    _core->initUnits();
    warnWithoutSkipItems();
}

void BattleHud::warnWithoutSkipItems()
{
    const Value* skip = BMMain::findSkipItem(nullptr);
    // A missing item and a count of 0 both lead to the warning.
    if (skip && (*skip)["num"].getInt() > 0)
        return;
    const Size window = Director::shared().windowSize();
    const std::string warning = DatModuleUtil::getString("item_hint_022");
    // In a 960 by 640 window this is (480, 395.52), somewhat above the middle.
    const Vec2 at{window.width * kNoSkipItemsShare.x, window.height * kNoSkipItemsShare.y};
    // The field behind it may be sea, grass or castle stone.
    showSplashPlaque(warning, at, kNoSkipItemsFade, kNoSkipItemsFont);
    // Takes the same point, time and font size as the plaque, so that the two rise and fade
    // together.
    showSplashText(warning, at, kNoSkipItemsFade, kNoSkipItemsFont, kNoSkipItemsColor, kBlack);
}

void BattleHud::playAnimBattleStart()
{
    const int tag = requestAvailableEffectsTag();
    HierarchiesSprite* effect = playCentredEffect(kStartEffect, tag);
    HierarchiesAnimate* play = effect ? HierarchiesAnimate::create("atk", effect->getAnimation()) : nullptr;
    if (!play) {
        // Runs within this call, so the core may get onStartAnimationEnd before
        // playAnimBattleStart has returned.
        onStopAnimBattleStart(tag);
        return;
    }
    effect->runAction(Sequence::create({play, Call::create([this, tag] { onStopAnimBattleStart(tag); })}));
}

void BattleHud::onStopAnimBattleStart(int tag)
{
    releaseAvailableEffectsTag(tag);
    logInfo("BattleHud::onStopAnimBattleStart({})", tag);
    // The result can begin while the start animation still plays; the slot is freed even so, but
    // playback is not started and the skip button is not enabled.
    if (!_core || _core->resultBegun())
        return;
    _core->onStartAnimationEnd();
    if (BMMain* bar = menuBar()) {
        bar->setQuickPlayback();
        bar->enableSkipButton(true);
    }
}

void BattleHud::openResultView()
{
    LoaderLibrary& library = LoaderLibrary::shared();
    library.registerLoader("BMResult", LoaderFor<BMResult>::loader());
    auto* result =
        dynamic_cast<BMResult*>(SceneFileHelper::readNodeGraphFromFile("b_result.ccbi", this, library));
    // The replay is over: what still floats over the field would stand over the result.
    clearFloatingTexts();
    // Without a result view the texts are still cleared and the quake still plays.
    if (result) {
        SceneFileHelper::alignCenter(result);
        addChild(result, kTagResult, kTagResult);
        if (_core)
            result->setResult(_core->record()["base"]["result"]);
    }
    // The HUD itself runs the delay of 0.8 seconds, so the quake comes whether or not the view
    // loaded.
    if (_core)
        runAction(Sequence::create(
            {Delay::create(kQuakeDelay), Call::create([core = _core] { core->playQuakeEffects(); })}));
}

void BattleHud::setUnitQueue(const JsonBox::Array& pictures)
{
    if (BMMain* bar = menuBar())
        bar->setUnitQueue(pictures);
}

void BattleHud::selectNextUnit()
{
    if (BMMain* bar = menuBar())
        bar->selectNextUnit();
}

HierarchiesSprite* BattleHud::playCentredEffect(const std::string& name, int tag)
{
    // An unknown name or a missing tag arrives here as a negative number and ends in null; the
    // caller still has to release its tag.
    HierarchiesSprite* effect = createEffects(effectRow(name), tag);
    if (!effect)
        return nullptr;
    const Size window = Director::shared().windowSize();
    effect->setPosition({window.width / 2, window.height / 2});
    return effect;
}

int BattleHud::requestAvailableEffectsTag()
{
    return _effects.take();
}

void BattleHud::releaseAvailableEffectsTag(int tag)
{
    _effects.release(tag);
}

HierarchiesSprite* BattleHud::createEffects(int row, int tag)
{
    if (row < 0 || tag < 0)
        return nullptr;
    DatModule& store = *DatModule::sharedDatModule();
    const Value& effect = store._effectsTable["base"]["base"][row];
    std::string sheet = effect["spr"].getString(), animation = effect["ani"].getString();
    // The sheet's name alone decides, yet both files take the postfix, so that the animation
    // matches its localised picture.
    if (sheet.find("estart.") != std::string::npos) {
        sheet = localised(sheet, store.getPostfix());
        animation = localised(animation, store.getPostfix());
    }
    Files& files = Files::shared();
    const auto sheetPath = files.resolve(sheet);
    const auto animationPath = files.resolve(animation);
    // Both files must be found before anything is added, so a failure leaves no child behind,
    // though the tag stays taken until it is released.
    if (!sheetPath || !animationPath)
        return nullptr;
    return _effects.add(tag, effect, *sheetPath, *animationPath);
}
