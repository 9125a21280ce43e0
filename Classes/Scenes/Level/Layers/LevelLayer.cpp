/*
 * Builds the campaign map of one level and remembers its view. initWithID stacks the ground
 * picture, a mist layer for the clouds and the menu of opened stages into a pan and zoom layer,
 * places the view, then adds the HUD. A tap on a stage carries its index through the item's tag to
 * CMStart. onEnter starts the clouds, which drift on a timer until onExit stops it and saves scale
 * and position for placeView to read on the next visit. The map is found by tag, so panZoom()
 * gives null until initWithID has added it.
 */
#include "Scenes/Level/Layers/LevelLayer.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/Timelines.h"
#include "Engine/Services/Random.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Scenes/Level/CampaignData.h"
#include "Scenes/Level/Layers/CMLevelMain.h"
#include "Scenes/Level/Layers/Menus/Stage/CMStart.h"
#include "UIExt/YKMenu.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"
#include "others/PanZoom/LayerPanZoom.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 1.5f;
constexpr int kTutorialFirstStage = 3;
constexpr int kCloudKinds = 6;
constexpr float kCloudSeconds = 0.05f;
// Clouds leave the map by this much on the right before they jump back to the left of it.
constexpr float kCloudMargin = 200;
/// The stars' plaque overlaps the bottom of the stage's picture, where the figure's feet stand above it.
constexpr float kStarBoardOverlap = 4;
constexpr int kMaxStars = 3;

int tutorialStep()
{
    return DatModule::sharedDatModule()->_userDataServer["tutorial"]["tutorial"].getInt();
}

std::string settingOf(int level, const char* what)
{
    return fmt::format("level_{}_{}", level, what);
}

// From 0.5 to 1.49 units a step, at twenty steps a second.
float cloudSpeed()
{
    return float(Random::shared().below(100)) / 100.0f + 0.5f;
}

float cloudRestart()
{
    return float(Random::shared().below(16)) - kCloudMargin;
}

/// The stage's looping animation, or null when its files are missing.
HierarchiesSprite* stageAnimation(const campaign::StageIcon& icon, bool cleared)
{
    if (icon.colour.empty())
        return nullptr;
    const std::string base = "anim/npc_" + icon.colour;
    const std::string sheet = getUpdatedOrPackagedPath(base + ".sprites");
    // The sheet's picture lies beside it, wherever the updater put it.
    auto* sprite = HierarchiesSprite::create(sheet, getUpdatedOrPackagedPath(base + ".hanims"), nullptr,
                                             sheet.substr(0, sheet.rfind('/') + 1));
    if (!sprite)
        return nullptr;
    // Named after its sheet, as the effects are, so that a figure on the map can be told by what it is.
    sprite->names().file = base + ".sprites";
    // A cleared green general plays "d_general" from the "anim/npc_green" files. If the motion
    // cannot be created, the figure is still returned and stands without it.
    const std::string name = (cleared ? "d_" : "") + icon.kind;
    if (auto* play = HierarchiesAnimate::create(name, sprite->getAnimation()))
        sprite->runAction(RepeatForever::create(play));
    sprite->setScale(1.0f / Director::shared().contentScale());
    return sprite;
}

// Only switches stars on, so the board has to come with them hidden. A count of 5 still lights
// just tags 1 to 3.
void lightStars(Node* board, int stars)
{
    for (int tag = 1; tag <= std::min(stars, kMaxStars); ++tag)
        if (Node* star = board->childByTag(tag))
            star->setVisible(true);
}

} // namespace

LevelLayer* LevelLayer::createWithID(int level)
{
    auto* layer = make<LevelLayer>();
    return layer->initWithID(level) ? layer : nullptr;
}

LayerPanZoom* LevelLayer::panZoom() const
{
    return childByTag<LayerPanZoom>(kTagPanZoom);
}

bool LevelLayer::initWithID(int level)
{
    _id = level;
    auto* map = LayerPanZoom::layer();
    // The clouds drift over the land, beneath the stages and their arrows, so that no band of mist
    // crosses a soldier standing on the map.
    auto* mist = Layer::create();
    _mist = mist;
    _effects = NUIEffectsView::create(mist);
    addChild(_effects, 0, kTagEffects);

    auto* background =
        Sprite::create(getUpgradablePathFromRelativePath(fmt::format("level/{}/background.png", level)));
    if (!background) {
        logWarning("Level {} has no map picture", level);
        return false;
    }
    background->setAnchor({0, 0});
    auto* ground = Layer::create();
    ground->addChild(background);
    ground->addChild(mist);

    _levelData = campaign::loadLevelFile(level, "data.json");
    auto* menu = YKMenu::create();
    menu->setPosition({0, 0});
    menu->setAnchor({0, 0});
    addStages(ground, menu, background->contentSize().height);
    ground->addChild(menu);
    map->addChild(ground);
    map->setContentSize(background->contentSize());
    map->setAnchor({0, 0});

    // The menu holds the opened stages in file order, so this ends on the last of them, and keeps
    // its default when there is none.
    Vec2 last;
    for (const auto& item : menu->children())
        last = item->position();
    placeView(map, last);
    addChild(map, 0, kTagPanZoom);
    addHud();
    return true;
}

// Stages the player has not opened get no item. The tag is the index in the full list, not among
// the items shown: with the second stage unopened, the third still has tag 2, as onButtonStart
// needs.
void LevelLayer::addStages(Node* ground, Node* menu, float groundHeight)
{
    const JsonBox::Value& opened = campaign::openedStages(_id);
    const JsonBox::Array& stages = campaign::stagesOf(_levelData);
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const JsonBox::Value& entry = opened[stages[index]["id"].getString()];
        if (entry.isNull())
            continue;
        if (Node* item = stageItem(int(index), stages[index], entry, ground, groundHeight))
            menu->addChild(item, {}, int(index));
    }
}

// Makes the tap item of one stage, with its figure, star board and arrow. It returns null for a
// missing picture before anything is added to the ground, so no arrow is left without a stage.
Node* LevelLayer::stageItem(int index, const JsonBox::Value& stage, const JsonBox::Value& opened,
                            Node* ground, float groundHeight)
{
    const float csf = Director::shared().contentScale();
    // File positions are divided by the content scale: x 640 at scale 2 becomes 320.
    const Vec2 place{float(DatModuleUtil::intOf(stage["pos"]["x"])) / csf,
                     float(DatModuleUtil::intOf(stage["pos"]["y"])) / csf};
    const bool cleared = opened["status"].getInt() != 0;
    const campaign::StageIcon icon = campaign::stageIcon(DatModuleUtil::intOf(stage["icontype"]));

    auto* picture = Sprite::create("level/npc_" + icon.kind + ".png");
    if (!picture)
        return nullptr;
    // The picture only gives the tap area and the size for the layout. The figure is a child of
    // the item, not of the picture, so it is not hidden with it.
    picture->setOpacity(0);
    auto* item = MenuItemSprite::create(picture, picture);
    const Size size = picture->contentSize();
    // Without its animation a stage still takes taps, on its invisible picture.
    if (HierarchiesSprite* animation = stageAnimation(icon, cleared)) {
        if (index == 0 && tutorialStep() == kTutorialFirstStage) {
            if (Node* shadow = SceneFileHelper::readNodeGraphFromFile("menu_level_shadow.ccbi", this,
                                                                      LoaderLibrary::shared())) {
                shadow->setPosition({-shadow->contentSize().width / 2, -shadow->contentSize().height / 2});
                animation->addChild(shadow);
            }
        }
        // The motion places the figure in the picture's own points, from its bottom left corner, so the
        // figure stands where the stage takes its taps.
        animation->setPosition({0, 0});
        item->addChild(animation);
    }
    if (opened["is_first_attack"].getInt() == 0) {
        if (Node* board =
                SceneFileHelper::readNodeGraphFromFile("level_start.ccbi", this, LoaderLibrary::shared())) {
            const Size boardSize = board->contentSize();
            // A picture 100 wide and a board 60 by 30 give x = 20 and y = 4 - 30 = -26, so the
            // board's top reaches 4 into the picture.
            board->setPosition({(size.width - boardSize.width) * 0.5f, kStarBoardOverlap - boardSize.height});
            lightStars(board, opened["star"].getInt());
            item->addChild(board);
        }
    }
    if (!cleared) {
        auto* holder = Node::create();
        // Arrows lower on the map get the higher order and cover those further up: on a ground
        // 1000 high, y 300 gets 700 and y 800 gets 200.
        ground->addChild(holder, int(groundHeight - place.y));
        auto* arrow = NUIEffectsView::create(holder);
        holder->addChild(arrow);
        arrow->playSwfAnim("arrow", {place.x, place.y + size.height / 2}, 0, "idle", true, 1.0f, false, 0);
    }
    item->setPosition(place);
    item->setHandler(callback(this, &LevelLayer::onButtonStart));
    return item;
}

// A first visit starts from the last opened stage; later the saved view wins, except in the guided
// tutorial step, which ignores it. With a window of 1000 by 600, a stage at (800, 500) and a least
// scale of 0.5, the start is (500 - 400, 300 - 500) = (100, -200).
void LevelLayer::placeView(LayerPanZoom* map, Vec2 lastStage)
{
    const Size window = Director::shared().windowSize();
    map->setPanBoundsRect({{0, 0}, window});
    map->setMinScale(kMinScale);
    map->setMaxScale(kMaxScale);
    const float least = map->minPossibleScale();
    map->setScale(least);

    // The last stage opened is where the player goes on; only its x follows the scale.
    const Vec2 start{window.width * 0.5f - lastStage.x * least, window.height * 0.5f - lastStage.y};
    Settings& settings = Settings::shared();
    const bool guided = tutorialStep() == kTutorialFirstStage;
    const float stored = settings.getFloat(settingOf(_id, "scale"), -1);
    if (stored > 0 && stored > least && !guided)
        map->setScale(stored);
    const float x = settings.getFloat(settingOf(_id, "posx"), start.x);
    const float y = settings.getFloat(settingOf(_id, "posy"), start.y);
    settings.setFloat(settingOf(_id, "posx"), x);
    map->setPosition(guided ? start : Vec2{x, y});
}

void LevelLayer::addHud()
{
    auto* hud = readMenuAsLaidOut<CMLevelMain>(this);
    if (!hud)
        return;
    // Set before showMenu, so the timelines are at hand when the HUD enters and may fold its
    // scroll.
    hud->setAnimationManager(Timelines::of(hud));
    showMenu(this, hud);
    const Size window = Director::shared().windowSize();
    // Each pair is a group's tag in the HUD and the window corner or centre it moves to, so the
    // groups keep their places whatever the window size. A tag without a group is skipped.
    const std::pair<int, Vec2> corners[] = {
        {1, {0, window.height}},
        {3, {0, window.height}},
        {5, {0, window.height}},
        {2, {window.width, 0}},
        {4, {window.width, 0}},
        {6, {window.width / 2, window.height / 2}},
        {7, {window.width, window.height}},
    };
    for (const auto& [tag, place] : corners)
        if (Node* group = hud->childByTag(tag))
            group->setPosition(place);
}

// Refreshes the HUD alone; the stages on the map stay as initWithID built them.
void LevelLayer::revalidate()
{
    if (auto* hud = childByTag<CMLevelMain>(kTagHud))
        hud->revalidate();
}

void LevelLayer::onButtonStart(Node* sender)
{
    if (sender)
        CMStart::openOnMap(this, getID(), campaign::stagesOf(levelData()), sender->tag());
}

void LevelLayer::onEnter()
{
    NUIHud::onEnter();
    SndModule::sharedSndModule()->playBackgroundMusic("bgm_stage", true, true);
    startClouds();
}

// Each cloud gets a row of its own and one of eight columns. On a map 1600 by 1000 with a base of
// -190, x falls between -190 and 1210 in steps of 200, and y is 100, 200 and so on.
void LevelLayer::startClouds()
{
    LayerPanZoom* map = panZoom();
    if (!map)
        return;
    const Size area = map->contentSize();
    const float base = cloudRestart();
    const float column = float(int(area.width * 0.125f));
    const float row = float(int(area.height / 10));
    for (std::size_t k = 0; k < _clouds.size(); ++k) {
        Cloud& cloud = _clouds[k];
        cloud.x = base + float(Random::shared().below(8)) * column;
        cloud.y = float(k + 1) * row;
        cloud.speed = cloudSpeed();
        const std::string name = fmt::format("cloud_{}", Random::shared().below(kCloudKinds) + 1);
        // By this tag driftClouds finds the effect's node in the mist layer again.
        cloud.effectTag = _effects->playSwfAnim(name, {cloud.x, cloud.y}, NUIEffectsView::kBlendLighten, "idle",
                                                true, 1.0f, false, 0);
    }
    schedule("clouds", kCloudSeconds, [this](float) { driftClouds(); });
}

void LevelLayer::driftClouds()
{
    LayerPanZoom* map = panZoom();
    if (!map)
        return;
    const float width = map->contentSize().width;
    // Every cloud that wraps in one step comes back at the same place.
    const float restart = cloudRestart();
    for (Cloud& cloud : _clouds) {
        cloud.x += cloud.speed;
        if (Node* effect = _mist ? _mist->childByTag(cloud.effectTag) : nullptr)
            effect->setPosition({cloud.x, cloud.y});
        // On a map 1600 wide a cloud goes back once it is past 1800, with a newly drawn speed. Its
        // node follows on the next step, since it was already placed above.
        if (cloud.x > width + kCloudMargin) {
            cloud.x = restart;
            cloud.speed = cloudSpeed();
        }
    }
}

void LevelLayer::onExit()
{
    unschedule("clouds");
    // Without a map there is no view to save, and the settings stay as they were.
    if (LayerPanZoom* map = panZoom()) {
        Settings& settings = Settings::shared();
        settings.setFloat(settingOf(_id, "scale"), map->scaleX());
        settings.setFloat(settingOf(_id, "posx"), map->position().x);
        settings.setFloat(settingOf(_id, "posy"), map->position().y);
        settings.flush();
    }
    NUIHud::onExit();
}
