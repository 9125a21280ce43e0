#pragma once

#include "Json/Value.h"

#include <array>
#include <string>

class HierarchiesSprite;
namespace engine {
class Node;
}

/// The effects that play at once on one layer of the battle: up to 32, each a child of the layer under
/// its own tag, which is also its z order.
class EffectSlots {
public:
    static constexpr int kSlots = 32;
    /// Slot i plays under the tag kFirstTag + i.
    static constexpr int kFirstTag = 20000;
    static constexpr int kNone = -1;

    explicit EffectSlots(engine::Node& layer) : _layer(layer) { _tags.fill(kNone); }

    /// The tag of a free slot, now taken; `kNone` when every slot plays.
    int take();
    /// Stops and removes the layer's child of the tag and frees its slot; a tag not taken changes nothing.
    void release(int tag);
    /// The hierarchical sprite of an effects table row from its sheet and animation files, added to the
    /// layer under a taken tag, with the row's sound; null when the files do not load.
    HierarchiesSprite* add(int tag, const JsonBox::Value& row, const std::string& sheet,
                           const std::string& animation);

private:
    engine::Node& _layer;
    std::array<int, kSlots> _tags{};
};
