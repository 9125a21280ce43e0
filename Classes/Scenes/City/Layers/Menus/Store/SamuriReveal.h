#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Scene/Node.h"
#include "Json/Value.h"

#include <array>
#include <functional>
#include <string>

// The reveal of a drawn samurai, which the store's draws and the bag's samurai cards share: the effect
// "fx_get_card" plays on the host, and halfway through the samurai's card fades in over it.
namespace reveal {

/// Effects take the tags 40000 + slot on their host, as both z order and tag.
inline constexpr int kFirstEffectTag = 40000;
inline constexpr int kEffectSlots = 32;
/// The revealed card's z order and tag on the host.
inline constexpr int kCardTag = 50000;
inline constexpr const char* kEffect = "fx_get_card";
inline constexpr const char* kCardFile = "samuri_card.ccbi";
inline constexpr const char* kSound = "kaqia";

/// The effect slots of one host: -1 marks a free slot, a taken one holds its tag.
class EffectTags {
public:
    EffectTags() { _tags.fill(-1); }
    /// Takes the first free slot; -1 when all are taken.
    int request();
    /// The tag the next request would take, without taking it; -1 when none is free.
    int peek() const;
    /// Frees the slot holding `tag` and removes the host's child of that tag.
    void release(engine::Node& host, int tag);

private:
    std::array<int, kEffectSlots> _tags;
};

/// What a revealed card shows.
struct Samuri {
    std::string sid;
    std::string name;
    std::string rare;
    std::string lead;
    std::string power;
    std::string intel;
    std::string image;
};
/// From a samurai record ("sid", "led", "pow", "int") and its template.
Samuri samuriOf(const JsonBox::Value& record);
/// The card info that a single reveal keeps: "Name" + the language postfix, "rare", "lead", "power",
/// "intel" and "image", all texts.
JsonBox::Value cardInfoOf(const Samuri& samuri);
/// The card that such a card info shows; its sid stays empty.
Samuri samuriOfCardInfo(const JsonBox::Value& info);

/// Reads and fills one card; null when the file cannot be read. A five draw's cards take the fixed
/// badges of the rarest samurai.
engine::Node* readCard(engine::Ref* owner, const Samuri& samuri, bool fiveDraw);

/// Plays one run of the reveal on `host` at `at`: the first animation, `showCards`, the second animation,
/// a pause, then `finished` with the effect node. A single draw plays "run1" and "run2" with a pause of
/// 0.8 s, a five draw "run3" and "run4" with 3.0 s. Returns the effect's tag, or -1 when no effect could
/// be played, in which case nothing is called.
int play(engine::Node& host, EffectTags& tags, engine::Vec2 at, bool fiveDraw, std::function<void()> showCards,
         std::function<void(engine::Node* effect)> finished);

/// The effect still playing below the tag that the next effect would take goes back to normal blending,
/// so that the cards over it keep their colours.
void calmLastEffect(engine::Node& host, const EffectTags& tags);

/// Shows a card over the host for `seconds` between its fades, then removes it.
void showCard(engine::Node& host, engine::Node* card, engine::Vec2 at, float scale, float seconds);

} // namespace reveal
