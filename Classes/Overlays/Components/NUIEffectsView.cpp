/*
 * Plays animated effects as children of a base layer that it holds weakly, and tracks them in a
 * fixed array of slots. `playSwfAnim` takes a slot, builds the effect and adds it under the tag of
 * that slot. An effect that does not loop ends its action sequence with a call that leads to
 * `stopSwfAnim`, which removes the node and frees the slot. The full-window touch target depends
 * on the slots and on the cancel switch, so a change to either has to be followed by
 * `updateCancelTarget`.
 */
#include "Overlays/Components/NUIEffectsView.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kSheet = "ui/programmable.plist";
constexpr const char* kDummyFrame = "ui__app__dummy.png";
constexpr float kDummyScale = 4096;
constexpr float kPopInScale = 0.1f;
constexpr float kPopInSeconds = 1;

std::string folderOf(const std::string& path)
{
    // The slash is kept: "a/b.plist" gives "a/", and a name without a slash gives an empty folder.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

/// The row of the effect, or of the first effect when the table has no such name.
const JsonBox::Value& effectRow(const std::string& name)
{
    const JsonBox::Value& table = DatModule::sharedDatModule()->_effectsTable;
    const JsonBox::Value& index = table["dict"][name];
    return table["base"]["base"][index.isInteger() ? index.getInt() : 0];
}

} // namespace

NUIEffectsView::NUIEffectsView(Node* baseLayer) : _baseLayer(baseLayer)
{
    // The array has no initial value of its own, so it is marked free here before anything counts
    // or searches it.
    _slots.fill(kNoEffect);
}

bool NUIEffectsView::init()
{
    // The sheet has to be in the cache before the dummy frame is looked up by name below.
    SpriteFrameCache::shared().addSheet(kSheet);
    const Size window = Director::shared().windowSize();
    auto* item = MenuItem::create(whileAlive(this, [this](Node*) { stopAllEffects(); }));
    item->setContentSize(window);
    if (Sprite* dummy = Sprite::createWithFrameName(kDummyFrame)) {
        dummy->setScale(kDummyScale);
        dummy->setPosition({window.width / 2, window.height / 2});
        item->addChild(dummy);
    }
    _cancelTarget = Menu::create({item});
    item->setPosition({window.width / 2, window.height / 2});
    addChild(_cancelTarget, kCancelTarget, kCancelTarget);
    // Nothing plays yet, so the target starts disabled.
    updateCancelTarget();
    return true;
}

void NUIEffectsView::enableEffectsCancel(bool enabled)
{
    _cancelEnabled = enabled;
    updateCancelTarget();
}

int NUIEffectsView::playSwfAnim(const std::string& name, Vec2 position, int blend,
                                const std::string& animation, bool loop, float scale, bool popIn, float delay)
{
    const JsonBox::Value& row = effectRow(name);
    Node* base = _baseLayer;
    // The slot is taken before the other checks, so each early return has to give it back. With no
    // slot free, `freeSlot` gets -1, which lies outside its range and changes nothing.
    const int tag = takeSlot();
    if (tag == kNoEffect || row.isNull() || !base) {
        freeSlot(tag);
        return kNoEffect;
    }
    const std::string sheet = getUpdatedOrPackagedPath(row["spr"].getString());
    auto* effect =
        HierarchiesSprite::create(sheet, getUpdatedOrPackagedPath(row["ani"].getString()), nullptr, folderOf(sheet));
    auto* play = effect ? HierarchiesAnimate::create(animation, effect->getAnimation()) : nullptr;
    if (!play) {
        freeSlot(tag);
        return kNoEffect;
    }
    // Divides out the content scale: a `scale` of 1 at a content scale of 2 gives 0.5.
    effect->setScale(scale / Director::shared().contentScale());
    // Named after its sheet, so that an effect on screen can be told by what it is.
    effect->names().file = row["spr"].getString();
    // The tag is the z order too, so an effect in a higher slot draws above one in a lower slot,
    // whichever started first.
    base->addChild(effect, tag, tag);
    effect->setPosition(position);
    effect->setBlendFunc(blend == kBlendLighten ? Blend{BlendFactor::One, BlendFactor::OneMinusSrcColor}
                                                : Blend{});
    // A looping effect has no end of its own and holds its slot until it is stopped.
    if (loop) {
        effect->runAction(RepeatForever::create(play));
    } else {
        // The effect belongs to the base layer and may outlive this view, so the callback is tied
        // to the view's life.
        auto finished = whileAlive(this, [this, tag] { onEffectFinished(tag); });
        effect->runAction(Sequence::create({Delay::create(delay), play, Call::create(finished)}));
    }
    if (popIn) {
        effect->setScale(kPopInScale);
        effect->runAction(ScaleTo::create(kPopInSeconds, 1.0f));
    }
    updateCancelTarget();
    return tag;
}

void NUIEffectsView::onEffectFinished(int tag)
{
    stopSwfAnim(tag);
}

void NUIEffectsView::stopSwfAnim(int tag)
{
    // Only the view's own tags: the base layer's other children may carry any tag, -1 among them.
    if (tag < kFirstEffectTag || tag >= kFirstEffectTag + kSlots)
        return;
    Node* base = _baseLayer;
    if (Node* effect = base ? base->childByTag(tag) : nullptr) {
        effect->stopAllActions();
        base->removeChild(effect);
        freeSlot(tag);
    }
    updateCancelTarget();
}

void NUIEffectsView::stopAllEffects()
{
    for (int i = 0; i < kSlots; ++i)
        stopSwfAnim(kFirstEffectTag + i);
}

int NUIEffectsView::playingCount() const
{
    return int(std::count_if(_slots.begin(), _slots.end(), [](int slot) { return slot != kNoEffect; }));
}

int NUIEffectsView::takeSlot()
{
    // The lowest free slot wins: slot 0 gives tag 20000 and slot 31 gives 20031. When all 32 are
    // taken, the new effect is refused and those playing go on.
    const auto free = std::find(_slots.begin(), _slots.end(), kNoEffect);
    if (free == _slots.end())
        return kNoEffect;
    *free = kFirstEffectTag + int(free - _slots.begin());
    return *free;
}

void NUIEffectsView::freeSlot(int tag)
{
    // A tag outside the slots is ignored, so callers may pass `kNoEffect`.
    const int slot = tag - kFirstEffectTag;
    if (slot >= 0 && slot < kSlots)
        _slots[std::size_t(slot)] = kNoEffect;
}

void NUIEffectsView::updateCancelTarget()
{
    // The target takes taps only while cancelling is on and at least one slot is taken.
    if (_cancelTarget)
        _cancelTarget->setEnabled(_cancelEnabled && playingCount() > 0);
}
