/*
 * Puts one building of the town on the map from its layout entry, with a picture, an animation, a
 * caption and badges. Touches inside the picture's rect select it, and a release that counts as a
 * tap, or a cancelled touch, invokes it; openMenu then places the HUD's menu near the stored touch
 * point. A scheduled update reads the city's server data to refresh badges and caption and undoes
 * the map's zoom for both. Construction and upgrade effects run beside this, and the end of
 * construction makes the building touchable.
 */
#include "Scenes/City/Layers/BuildingUnit.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/CityCore.h"
#include "Scenes/City/Layers/CityFiles.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/CityTags.h"
#include "others/Actions/Removals.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>
#include <vector>

using namespace engine;
using JsonBox::Value;

namespace {

constexpr const char* kBuildingSheet = "city/building.plist";
constexpr float kAnimationScale = 0.5f;
constexpr float kCaptionFontSize = 24;
constexpr Vec2 kCaptionAnchor{0.5f, 2.0f};
constexpr Vec2 kShadowOffset{-1, 1};
/// The caption and the badges keep one size on screen at every zoom.
constexpr float kCaptionScreenScale = 0.75f;
constexpr float kBadgeScreenScale = 0.768f;
constexpr float kAmbientScale = 0.9f;
constexpr std::uint8_t kHalfOpacity = 127;
constexpr float kConstructionFadeSeconds = 1;

constexpr const char* kIdle = "idle";
constexpr const char* kClick = "click";
constexpr const char* kRun = "run";

constexpr const char* kLevelUpSheet = "anim/fx_lvup_build.sprites";
constexpr const char* kLevelUpAnimation = "anim/fx_lvup_build.hanims";
constexpr float kLevelUpFadeIn = 0.1f;
constexpr float kLevelUpHold = 0.5f;
constexpr float kLevelUpFadeOut = 0.4f;
constexpr float kLevelUpScale = 2;
constexpr const char* kLevelUpSound = "update";

constexpr Blend kLighten{BlendFactor::One, BlendFactor::OneMinusSrcColor};

float contentScale()
{
    return Director::shared().contentScale();
}

Vec2 pointOf(const Value& point)
{
    return {float(point["x"].getInt()), float(point["y"].getInt())};
}

const Value& cityState(const std::string& key)
{
    return DatModule::sharedDatModule()->_userDataServer["city"][key];
}

/// True once the server time in the building's state has been past for a second.
bool isDue(const char* building, const char* field)
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(cityState(building)[field].getInt64())) >=
           1;
}

} // namespace

BuildingUnit* BuildingUnit::create(const Value* layoutEntry)
{
    // A null entry becomes an empty value, so the unit never has to test for a missing layout.
    return make<BuildingUnit>(layoutEntry ? *layoutEntry : Value());
}

bool BuildingUnit::init()
{
    const float s = contentScale();
    _animation = city::createAnimation(_layout["spr"].getString(), _layout["anim"].getString());
    if (!_animation)
        return false;
    _animation->displayFrameAtIndex(0);
    playIdleAnimation();
    _animation->setScale(kAnimationScale);
    addChild(_animation);
    _animation->setVisible(false);

    SpriteFrameCache::shared().addSheet(kBuildingSheet);
    _picture = Sprite::createWithFrameName(_layout["img"].getString());
    if (_picture) {
        // getUnitRect takes the picture's content size as it is, so the touch area fits only while
        // this scale stays 1.
        _picture->setScale(1);
        // The picture and the animation share an anchor, which makes them cover the same spot.
        _picture->setAnchor(_animation->anchor());
        addChild(_picture);
    }
    addCaption();

    const Vec2 position = pointOf(_layout["pos"]);
    // Cut to whole units: a layout position of 301 at a content scale of 2 becomes 150.
    setPosition({float(int(position.x / s)), float(int(position.y / s))});
    setScale(float(_layout["scale"].getDouble()));

    _unitEffects = NUIEffectsView::create(this);
    _unitEffects->setPosition({});
    addChild(_unitEffects);
    schedule("onUpdate", 0, [this](float dt) { onUpdate(dt); });

    if (_picture) {
        // The picture gets an effects view of its own for the ambient animation, because showBadge
        // stops everything in the unit's view when a badge goes.
        _pictureEffects = NUIEffectsView::create(_picture);
        _picture->addChild(_pictureEffects);
        if (const std::string& ambient = _layout["efx"].getString(); !ambient.empty()) {
            const Size size = _picture->contentSize();
            _pictureEffects->playSwfAnim(ambient, {size.width / 2, size.height / 2}, 0, kRun, true,
                                         kAmbientScale, false, 0);
        }
    }
    // Other touch handlers, the map's among them, hear of the touch too.
    setTouchMode(TouchMode::Targeted);
    return true;
}

void BuildingUnit::addCaption()
{
    const float s = contentScale();
    const std::string& font = DatModule::sharedDatModule()->getTtfFontName();
    const Vec2 at = pointOf(_layout["tagpos"]);
    _label = Label::create({}, font, kCaptionFontSize);
    // Unlike "pos", this point is doubled before the division: 30 at a content scale of 2 stays
    // 30, where a "pos" of 30 would become 15.
    _label->setPosition({at.x * 2 / s, at.y * 2 / s});
    _label->setAnchor(kCaptionAnchor);
    _label->setColor(kBlack);
    addChild(_label, city::kZUnitLabel, city::kTagUnitLabel);

    _labelShadow = Label::create({}, font, kCaptionFontSize);
    _labelShadow->setAnchor({});
    _labelShadow->setPosition(kShadowOffset);
    _labelShadow->setColor(kWhite);
    // As a child of the caption the second text follows its position and scale, so
    // keepSizeOnScreen has to handle only the caption.
    _label->addChild(_labelShadow, city::kZLabelShadow, city::kTagLabelShadow);
}

Rect BuildingUnit::getUnitRect() const
{
    if (!_picture)
        return {};
    const Size size = _picture->contentSize();
    const Vec2 anchor = _picture->anchor();
    // The rect is relative to the anchor: a picture of 200 × 100 anchored at its centre starts at
    // (-100, -50).
    return {{-size.width * anchor.x, -size.height * anchor.y}, size};
}

bool BuildingUnit::containsTouch(const Touch& touch) const
{
    // The unit's own anchor is its origin, since it has no size of its own.
    const Vec2 local = convertToNode(touch.location);
    const Size own = contentSize();
    const Vec2 fromAnchor{local.x - own.width * anchor().x, local.y - own.height * anchor().y};
    return getUnitRect().contains(fromAnchor);
}

// Taken once when the touch begins and once when it ends; city::isTap decides from the pair, so
// time, zoom and position of the map can all count. Without a parent the map is taken as unscaled
// and at the origin.
city::MapMoment BuildingUnit::mapMoment() const
{
    const Node* map = parent();
    return {Clock::shared().preciseNow(), map ? map->scaleX() : 1, map ? map->position() : Vec2{}};
}

bool BuildingUnit::onTouchBegan(const Touch& touch)
{
    if (!_active || !containsTouch(touch))
        return false;
    _selected = true;
    playSelectedAnimation();
    _touchStart = mapMoment();
    return true;
}

void BuildingUnit::onTouchMoved(const Touch& touch)
{
    if (_active && containsTouch(touch)) {
        // Starts the click animation only on entering the building; otherwise each small move
        // inside it would restart the loop.
        if (!_selected) {
            _selected = true;
            playSelectedAnimation();
        }
        return;
    }
    _selected = false;
    playIdleAnimation();
}

void BuildingUnit::onTouchEnded(const Touch& touch)
{
    if (_active && containsTouch(touch) && city::isTap(_touchStart, mapMoment())) {
        // Stored before invoke(), since openMenu reads it to place the panel.
        _touchPoint = touch.location;
        invoke();
    }
    _selected = false;
    playIdleAnimation();
}

void BuildingUnit::onTouchCancelled(const Touch& touch)
{
    // A cancelled touch over the building still opens it, however long it was held.
    if (_active && containsTouch(touch))
        invoke();
    _selected = false;
    playIdleAnimation();
}

// Opens at most one building menu at a time: the new menu is given kTagBuildingMenu at the end,
// and while a child of the HUD carries that tag further calls return early.
void BuildingUnit::openMenu()
{
    CityCore* city = _city;
    CityHud* hud = city ? city->getHud() : nullptr;
    // Until the HUD has come there is nowhere to put a menu.
    if (!hud || hud->childByTag(city::kTagBuildingMenu))
        return;

    // The menu just added is the one to move and retag, whatever else carries the menus' tag or lies
    // above it: the first child with that tag that was not there before.
    std::vector<const Node*> before;
    for (const RefPtr<Node>& child : hud->children())
        before.push_back(child.get());
    const int tag = hud->openBuildingMenu(_menuEntry.c_str(), JsonBox::Object{{"src", _unitKey}}, false);
    const auto added = std::ranges::find_if(hud->children(), [&](const RefPtr<Node>& child) {
        return child->tag() == tag && std::ranges::find(before, child.get()) == before.end();
    });
    if (added == hud->children().end())
        return;
    Node* menu = added->get();

    if (Node* panel = menu->childByTag(city::kTagMenuPanel)) {
        _touchPoint =
            city::keepPanelInWindow(_touchPoint, panel->contentSize(), Director::shared().windowSize());
        // Only the translation is taken off, which counts on a menu that is neither scaled nor
        // rotated. With the menu at (100, 50), a window point of (300, 200) becomes (200, 150).
        const Transform toWorld = menu->toWorld();
        panel->setPosition({_touchPoint.x - toWorld.tx, _touchPoint.y - toWorld.ty});
    }
    menu->setTag(city::kTagBuildingMenu);
}

void BuildingUnit::playAnimation(const char* name)
{
    // Loops would otherwise pile up on the sprite. This ends every other action on it too, a
    // running construction sequence included.
    _animation->stopAllActions();
    if (auto* play = HierarchiesAnimate::create(name, _animation->getAnimation()))
        _animation->runAction(RepeatForever::create(play));
}

void BuildingUnit::playIdleAnimation()
{
    playAnimation(kIdle);
}

void BuildingUnit::playSelectedAnimation()
{
    playAnimation(kClick);
}

// Fades the building from half to full opacity in one second, plays the click animation once if
// there is one, and then hands over to onConstructionEnded.
void BuildingUnit::playConstructionAnimation()
{
    // Must come before the sequence is started, because it stops all actions of the sprite.
    playIdleAnimation();
    setVisible(true);
    _animation->setOpacity(kHalfOpacity);
    ActionList steps{FadeTo::create(kConstructionFadeSeconds, 255)};
    if (auto* click = HierarchiesAnimate::create(kClick, _animation->getAnimation()))
        steps.push_back(click);
    steps.push_back(Call::create(callback(this, &BuildingUnit::onConstructionEnded)));
    _animation->runAction(Sequence::create(std::move(steps)));
}

void BuildingUnit::onConstructionEnded()
{
    playIdleAnimation();
    // Touches are accepted only from here on. Until then a selection cannot start, whose change of
    // animation would cut the construction sequence short.
    _active = true;
}

void BuildingUnit::playUpgradeAnimation()
{
    if (!_picture)
        return;
    HierarchiesSprite* burst = city::createAnimation(kLevelUpSheet, kLevelUpAnimation);
    auto* run = burst ? HierarchiesAnimate::create(kRun, burst->getAnimation()) : nullptr;
    // Leaves before anything is added or heard, so a missing animation also means no sound.
    if (!run)
        return;
    burst->setTag(city::kTagLevelUpEffect);
    _picture->addChild(burst);
    burst->setBlendFunc(kLighten);
    burst->setOpacity(0);
    // The loop has no end of its own; the sequence beside it removes the sprite after 0.1 + 0.5 +
    // 0.4 = 1 second.
    burst->runAction(RepeatForever::create(run));
    burst->runAction(Sequence::create({FadeIn::create(kLevelUpFadeIn), Delay::create(kLevelUpHold),
                                       FadeOut::create(kLevelUpFadeOut), RemoveAction::action()}));
    burst->setPosition({_picture->contentSize().width / 2, 0});
    burst->setScale(kLevelUpScale / contentScale());
    SndModule::sharedSndModule()->playEffect(kLevelUpSound);
}

void BuildingUnit::showBadge(bool& flag, const char* effect, bool shown)
{
    if (!shown) {
        // One badge gone takes them all; those still due come back on the next frame.
        flag = false;
        _unitEffects->stopAllEffects();
        return;
    }
    // The update asks for the badge every frame, so the flag makes the effect start only when the
    // badge changes from hidden to shown.
    if (flag)
        return;
    flag = true;
    _unitEffects->playSwfAnim(effect, _label->position(), 0, kIdle, true, 1, false, 0);
}

void BuildingUnit::showBadgeCoin(bool shown)
{
    showBadge(_badgeCoin, "fx_badge_coin", shown);
}

void BuildingUnit::showBadgeTroop(bool shown)
{
    showBadge(_badgeTroop, "fx_badge_troop", shown);
}

void BuildingUnit::showBadgeUpdate(bool shown)
{
    showBadge(_badgeUpdate, "fx_badge_update", shown);
}

// The unit's key picks the one badge it can have and the time that makes it due; buildings with
// other keys have none.
void BuildingUnit::updateBadges()
{
    if (_unitKey == "barrack")
        showBadgeTroop(isDue("barrack", "next_collect_time"));
    else if (_unitKey == "house")
        showBadgeCoin(isDue("house", "next_collect_time"));
    else if (_unitKey == "hq")
        showBadgeUpdate(isDue("hq", "estimated"));
}

// Divides the wanted size by the unit's scale in the world. In a map zoomed to 1.5 a unit scaled
// by 0.5 has 0.75, so the caption gets 0.75 / 0.75 = 1. The world scale must not be 0.
void BuildingUnit::keepSizeOnScreen()
{
    const Transform toWorld = this->toWorld();
    // Without rotation c and b are 0, and the two sums are simply the horizontal and vertical
    // scale.
    const float worldX = toWorld.a + toWorld.c;
    const float worldY = toWorld.b + toWorld.d;
    const float s = contentScale();
    _label->setScaleX(kCaptionScreenScale / worldX);
    _label->setScaleY(kCaptionScreenScale / worldY);
    for (const RefPtr<Node>& child : children()) {
        const int tag = child->tag();
        // Badge effects are recognised among the children by their range of tags, one per slot;
        // other children keep their scale.
        if (tag >= NUIEffectsView::kFirstEffectTag &&
            tag < NUIEffectsView::kFirstEffectTag + NUIEffectsView::kSlots) {
            child->setScaleX(kBadgeScreenScale / (worldX * s));
            child->setScaleY(kBadgeScreenScale / (worldY * s));
        }
    }
}

void BuildingUnit::onUpdate(float)
{
    // Runs before keepSizeOnScreen, so that a badge added now gets its size in the same frame.
    updateBadges();
    // The level is read anew each time, so an upgrade shows in the caption without any notice to
    // this unit.
    const std::string caption = city::unitCaption(_unitName, cityState(_unitKey)["lv"].getInt());
    _label->setText(caption);
    _labelShadow->setText(caption);
    keepSizeOnScreen();
}
