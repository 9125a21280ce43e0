/*
 * Builds the ground of the town in two steps: init lays down the still picture and takes the
 * layer's size from it, and playSwfAnim, called later by the town's loader, adds the looping
 * scenery and the birds. From then on the flock runs in a cycle of resetBirds, a rest, updateBirds
 * and back to resetBirds, driven by actions. The birds are found again through the tags kept in
 * _birdTags. Positions are written in pixels and divided by the content scale when a node is
 * placed.
 */
#include "Scenes/City/Layers/CityBg.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Random.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Scenes/City/Layers/CityTags.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

using namespace engine;

namespace {

constexpr const char* kBuildingSheet = "city/building.plist";
constexpr const char* kPicture = "city/building_land.jpg";
/// The picture's width in pixels at a content scale of 1.
constexpr float kTownWidth = 2048;

constexpr Vec2 kSceneryAt{1024, 692.5f};
constexpr float kEffectScale = 1.80281f;
constexpr const char* kRun = "run";

struct Scenery {
    const char* effect;
    int blend;
};
constexpr Scenery kScenery[] = {
    {"fx_cloud", 0},
    {"fx_fish", NUIEffectsView::kBlendLighten},
    {"fx_water", NUIEffectsView::kBlendLighten},
    {"fx_watershadow", NUIEffectsView::kBlendLighten},
};

constexpr const char* kBird = "fx_bird";
constexpr Vec2 kFlockAt{-320, 1177.25f};
constexpr Vec2 kBirdOffsets[CityBg::kBirdCount] = {{0, 0}, {60, -35}, {86, 37}, {110, 3}, {180, -40}};
/// A bird's flap starts up to this many frames of a 24-a-second animation late.
constexpr int kFlapFrames = 15;
constexpr float kFrameSeconds = 0.041666668f;
constexpr int kScatter = 10;
// Has to outlast the longest flap delay, 14 frames or about 0.58 seconds: tweakBird stops all
// actions of its bird and would cancel a flight already begun.
constexpr float kFlockRestSeconds = 2;
constexpr float kCrossingWidth = 2600;
constexpr float kCrossingSeconds = 15;
constexpr int kLeastPause = 10;
constexpr int kPauseSpread = 10;

float contentScale()
{
    return Director::shared().contentScale();
}

int chance(int count)
{
    return Random::shared().below(count);
}

float randomSign()
{
    return chance(2) == 0 ? 1.0f : -1.0f;
}

} // namespace

bool CityBg::init()
{
    if (!Layer::init())
        return false;
    setBackground();
    return true;
}

void CityBg::setBackground()
{
    SpriteFrameCache::shared().addSheet(kBuildingSheet);
    Sprite* picture = Sprite::create(kPicture);
    if (!picture)
        return;
    picture->setAnchor({});
    picture->setPosition({});
    const Size size = picture->contentSize();
    // At a content scale of 2 the town becomes 1024 points wide, whatever the width of the picture
    // file. A width of zero keeps the scale at 1 instead of being divided by.
    const float scale = size.width > 0 ? (kTownWidth / contentScale()) / size.width : 1;
    picture->setScale(scale);
    addChild(picture);
    setContentSize({size.width * scale, size.height * scale});
}

void CityBg::playSwfAnim()
{
    // Has to come before initBirds, which plays the birds through this view.
    _effects = NUIEffectsView::create(this);
    addChild(_effects, city::kZBgEffects, city::kTagBgEffects);
    const float s = contentScale();
    for (const Scenery& scenery : kScenery)
        _effects->playSwfAnim(scenery.effect, {kSceneryAt.x / s, kSceneryAt.y / s}, scenery.blend, kRun, true,
                              kEffectScale, false, 0);
    initBirds();
    resetBirds();
}

Node* CityBg::bird(int index) const
{
    const int tag = _birdTags[std::size_t(index)];
    return tag == NUIEffectsView::kNoEffect ? nullptr : childByTag(tag);
}

void CityBg::initBirds()
{
    const float s = contentScale();
    for (int k = 0; k < kBirdCount; ++k) {
        const Vec2 offset = kBirdOffsets[k];
        _birdTags[std::size_t(k)] =
            _effects->playSwfAnim(kBird, {(offset.x + kFlockAt.x) / s, (offset.y + kFlockAt.y) / s}, 0, kRun,
                                  true, kEffectScale, false, 0);
    }
}

void CityBg::resetBirds()
{
    const float s = contentScale();
    for (int k = 0; k < kBirdCount; ++k) {
        Node* flyer = bird(k);
        if (!flyer)
            continue;
        // Ends the old flap and whatever is left of the last flight, so that nothing moves the
        // bird once it is set down at its start.
        flyer->stopAllActions();
        flyer->runAction(Sequence::create(
            {Delay::create(float(chance(kFlapFrames)) * kFrameSeconds),
             Call::createWithTarget(whileAlive(this, [this](Node* target) { tweakBird(target); }))}));
        const Vec2 offset = kBirdOffsets[k];
        // Each axis is off by 0 to 9 pixels either way, so the first bird starts at an x between
        // -329 and -311, left of the picture.
        const float x = offset.x + kFlockAt.x + float(chance(kScatter)) * randomSign();
        const float y = offset.y + kFlockAt.y + float(chance(kScatter)) * randomSign();
        flyer->setPosition({x / s, y / s});
    }
    _birdCount = kBirdCount;
    runAction(Sequence::create(
        {Delay::create(kFlockRestSeconds), Call::create(whileAlive(this, [this] { updateBirds(0); }))}));
}

// A node that is no HierarchiesSprite, or has no such animation, does not flap here but still
// makes the flight.
void CityBg::tweakBird(Node* flyer)
{
    auto* sprite = dynamic_cast<HierarchiesSprite*>(flyer);
    flyer->stopAllActions();
    if (auto* flap = sprite ? HierarchiesAnimate::create(kRun, sprite->getAnimation()) : nullptr)
        flyer->runAction(RepeatForever::create(flap));
}

void CityBg::updateBirds(float)
{
    const float s = contentScale();
    // Drawn once for the whole flock, 10 to 19 seconds, so that the birds wait equally long and
    // stay in formation.
    const float pause = float(kLeastPause + chance(kPauseSpread));
    for (int k = 0; k < kBirdCount; ++k) {
        Node* flyer = bird(k);
        if (!flyer)
            continue;
        // The move without duration takes the first bird from about -320 to 2280, beyond the right
        // edge at 2048, and the slow one brings it back leftwards to its start.
        ActionList flight{MoveBy::create(0, {kCrossingWidth / s, 0}),
                          MoveBy::create(kCrossingSeconds, {-kCrossingWidth / s, 0}), Delay::create(pause)};
        // The first bird brings the whole flock back.
        if (k == 0)
            flight.push_back(Call::create(whileAlive(this, [this] { resetBirds(); })));
        flyer->runAction(Sequence::create(std::move(flight)));
    }
}
