/*
 * Turns a samurai into display texts, fills a card node with them, and runs the effect and the
 * card on a host node. Data goes from samuriOf, or from samuriOfCardInfo for a kept info, through
 * readCard to showCard, while play runs the effect and calls back when the cards are due.
 * EffectTags ties the effects to their host: a tag that a successful play returns stays taken
 * until release is called with it.
 */
#include "Scenes/City/Layers/Menus/Store/SamuriReveal.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/Menus/Store/StoreRules.h"
#include "others/Actions/NodeFades.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

namespace reveal {

namespace {

constexpr const char* kInfoSheet = "ui/programmable_info.plist";

// Keeps the trailing slash: "a/b.plist" gives "a/", and a path without a slash gives an empty
// text.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

void setLabel(const Node* holder, int tag, const std::string& text)
{
    if (auto* label = holder ? holder->childByTag<Label>(tag) : nullptr)
        label->setText(text);
}

// A frame name that the cache does not know leaves the sprite with the picture it already has.
void setFrame(Node* holder, int tag, const std::string& frameName)
{
    auto* sprite = holder ? holder->childByTag<Sprite>(tag) : nullptr;
    if (SpriteFrame* frame = sprite ? SpriteFrameCache::shared().find(frameName) : nullptr)
        sprite->setFrame(frame);
}

} // namespace

// The lowest free slot wins, so tags are reused out of age order: with slots 0 and 2 taken, the
// next tag is 40001.
int EffectTags::request()
{
    for (int i = 0; i < kEffectSlots; ++i)
        if (_tags[std::size_t(i)] == -1)
            return _tags[std::size_t(i)] = kFirstEffectTag + i;
    return -1;
}

int EffectTags::peek() const
{
    for (int i = 0; i < kEffectSlots; ++i)
        if (_tags[std::size_t(i)] == -1)
            return kFirstEffectTag + i;
    return -1;
}

// A tag that no slot holds changes nothing. The test against -1 is needed because free slots hold
// -1 too and would otherwise match.
void EffectTags::release(Node& host, int tag)
{
    for (int& slot : _tags)
        if (slot == tag && tag != -1) {
            if (Node* effect = host.childByTag(tag)) {
                // This also drops what is left of the sequence from play, so an effect released in
                // mid-run never reaches its finished callback.
                effect->stopAllActions();
                host.removeChild(effect);
            }
            slot = -1;
        }
}

// The three numbers come from the record and are turned into text; name, rarity and picture come
// from the template row found by sid.
Samuri samuriOf(const Value& record)
{
    const DatModule& data = *DatModule::sharedDatModule();
    const std::string& sid = record["sid"].getString();
    const Value& row = DatModuleUtil::tableRow(data._samuriTable, sid);
    // The full picture where the table has one, else the head.
    std::string image = row["Samurai_Ani"].getString();
    if (image.empty())
        image = row["Samurai_Ani2"].getString();
    return {sid,
            DatModuleUtil::localized(row, "Name"),
            row["Rare"].getString(),
            std::to_string(record["led"].getInt()),
            std::to_string(record["pow"].getInt()),
            std::to_string(record["int"].getInt()),
            image};
}

// The key of the name carries the current language postfix, so samuriOfCardInfo finds the name
// only under the same postfix.
Value cardInfoOf(const Samuri& samuri)
{
    return Value(JsonBox::Object{{"Name" + DatModule::sharedDatModule()->getPostfix(), samuri.name},
                                 {"rare", samuri.rare},
                                 {"lead", samuri.lead},
                                 {"power", samuri.power},
                                 {"intel", samuri.intel},
                                 {"image", samuri.image}});
}

Samuri samuriOfCardInfo(const Value& info)
{
    return {"",
            info["Name" + DatModule::sharedDatModule()->getPostfix()].getString(),
            info["rare"].getString(),
            info["lead"].getString(),
            info["power"].getString(),
            info["intel"].getString(),
            info["image"].getString()};
}

// Child 1 of the card holds the frame sprite and, in its child 2, the clipped portrait; child 2 of
// the card holds the four labels and the badge. A part that is absent is skipped and the rest is
// still filled.
Node* readCard(Ref* owner, const Samuri& samuri, bool fiveDraw)
{
    // The frame and the badge are looked up in the cache below, so their sheet has to be added
    // first.
    SpriteFrameCache::shared().addSheet(kInfoSheet);
    Node* card = readMenuFile(kCardFile, owner);
    if (!card)
        return nullptr;
    Node* picture = card->childByTag(1);
    Node* texts = card->childByTag(2);
    setLabel(texts, 1, samuri.name);
    setLabel(texts, 2, samuri.lead);
    setLabel(texts, 3, samuri.power);
    setLabel(texts, 4, samuri.intel);
    const store::CardFrames frames =
        store::cardFrames(samuri.rare, DatModule::sharedDatModule()->getPostfix(), fiveDraw);
    setFrame(picture, 1, frames.frame);
    setFrame(texts, 5, frames.badge);
    if (Node* clip = picture ? picture->childByTag(2) : nullptr) {
        clip->setClipping(true);
        auto* portrait = clip->childByTag<Sprite>(1);
        const std::string file = samuri.image.empty() ? "" : fileNameForId("char/", samuri.image);
        // The loaded sprite only lends its frame to the portrait already in the card. Without an
        // image the portrait stays as the card file has it.
        if (Sprite* loaded = portrait && !file.empty() ? Sprite::create(getUpgradablePathFromRelativePath(file))
                                                       : nullptr)
        {
            portrait->setFrame(loaded->frame());
            // A head fills the window of the card; a full picture is shown as large as fits.
            const Size room = clip->contentSize();
            const Size size = portrait->contentSize();
            // The smaller ratio keeps the whole picture inside the window: 400 x 400 in a window
            // of 200 x 300 gives min(0.5, 0.75), so 0.5. The test avoids a division by zero.
            if (size.width > 0 && size.height > 0)
                portrait->setScale(std::min(room.width / size.width, room.height / size.height));
        }
    }
    return card;
}

int play(Node& host, EffectTags& tags, Vec2 at, bool fiveDraw, std::function<void()> showCards,
         std::function<void(Node* effect)> finished)
{
    const Value& table = DatModule::sharedDatModule()->_effectsTable;
    // "dict" maps the effect's name to the index of its row in "base"; a name without an integer
    // index ends the call before a slot is taken.
    const Value& index = table["dict"][kEffect];
    const Value& row = index.isInteger() ? table["base"]["base"][index.getInt()] : Value::null();
    if (row.isNull())
        return -1;
    // From here on a slot is taken, so a failing path has to release it before it returns.
    const int tag = tags.request();
    if (tag < 0)
        return -1;
    const std::string sheet = getUpdatedOrPackagedPath(row["spr"].getString());
    auto* effect = HierarchiesSprite::create(sheet, getUpdatedOrPackagedPath(row["ani"].getString()), nullptr,
                                             folderOf(sheet));
    const HierarchiesSpriteAnimation* animation = effect ? effect->getAnimation() : nullptr;
    auto* first = animation ? HierarchiesAnimate::create(fiveDraw ? "run3" : "run1", animation) : nullptr;
    auto* second = animation ? HierarchiesAnimate::create(fiveDraw ? "run4" : "run2", animation) : nullptr;
    if (!first || !second) {
        tags.release(host, tag);
        return -1;
    }
    // Undoes the director's content scale: at a content scale of 2 the effect is scaled by 0.5.
    effect->setScale(1.0f / Director::shared().contentScale());
    effect->setPosition(at);
    // One and One add the effect's colours to what lies beneath, so its black parts leave the
    // picture unchanged.
    effect->setBlendFunc(Blend{BlendFactor::One, BlendFactor::One});
    host.addChild(effect, tag, tag);
    // The callback belongs to an action that the effect itself runs; a strong pointer in it would
    // make the two keep each other alive.
    WeakPtr<Node> weakEffect(effect);
    effect->runAction(Sequence::create(
        {first, Call::create(std::move(showCards)), second, Delay::create(fiveDraw ? 3.0f : 0.8f),
         Call::create([weakEffect, finished = std::move(finished)] {
             if (Node* node = weakEffect.get())
                 finished(node);
         })}));
    return tag;
}

// With slots 0 and 1 taken, peek gives 40002 and the effect tagged 40001 gets the default blend.
// When no slot is free, peek gives -1 and nothing changes.
void calmLastEffect(Node& host, const EffectTags& tags)
{
    const int next = tags.peek();
    if (next - 1 > kFirstEffectTag)
        if (auto* effect = host.childByTag<HierarchiesSprite>(next - 1))
            effect->setBlendFunc(Blend{});
}

// A null card is accepted, so the result of readCard can be passed straight on. With `seconds` at
// 2 the card is on the host for 0.3 + 2 + 0.5 = 2.8 s. Its z order of 50000 lies above the highest
// effect, 40031.
void showCard(Node& host, Node* card, Vec2 at, float scale, float seconds)
{
    if (!card)
        return;
    card->setPosition(at);
    card->setScale(scale);
    host.addChild(card, kCardTag, kCardTag);
    card->runAction(Sequence::create({NodeFadeIn::actionWithDuration(0.3f), Delay::create(seconds),
                                      NodeFadeOut::actionWithDuration(0.5f),
                                      Call::createWithTarget([](Node* target) { target->removeFromParent(); })}));
}

} // namespace reveal
