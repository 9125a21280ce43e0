#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A unit spinor: half an angle as a point on the circle, so that angles blend along the shorter arc.
struct Spinor {
    float x = 1;
    float y = 0;

    Spinor slerp(const Spinor& other, float t) const;
    /// Blends two angles in degrees.
    static float radianSlerp(float fromDegrees, float toDegrees, float t);
};

/// The items, symbols, animations, events and layered key frames of a ".hanims" file.
class HierarchiesSpriteAnimation {
public:
    /// No file may have more frames: the player keeps a slot for each.
    static constexpr std::uint32_t kMaxFrameIndex = 65535;

    struct Item {
        std::string name;
        float left = 0;
        float bottom = 0;
        std::int32_t dyeingPartItemIndex = -1;
    };
    struct Symbol {
        std::string name;
        std::int32_t defaultItemIndex = 0;
    };
    struct Animation {
        std::string name;
        std::uint32_t startFrameIndex = 0;
        std::uint32_t endFrameIndex = 0;
        bool loop = false;
    };
    struct Event {
        std::uint32_t frameId = 0;
        std::string content;
    };
    /// One part placed in animation space, where y points down.
    struct Element {
        std::int32_t symbolIndex = 0;
        float x = 0, y = 0;
        float anchorX = 0, anchorY = 0;
        float scaleX = 1, scaleY = 1;
        float rotation = 0, skewX = 0, skewY = 0;
        std::int32_t depth = 0;
        float color_alpha_percent = 1;
        std::int32_t color_alpha_amount = 0;
        float color_red_percent = 1;
        std::int32_t color_red_amount = 0;
        float color_green_percent = 1;
        std::int32_t color_green_amount = 0;
        float color_blue_percent = 1;
        std::int32_t color_blue_amount = 0;

        Element lerp(const Element& other, float t) const;
    };
    struct KeyFrame {
        std::uint32_t id = 0;
        std::uint32_t duration = 0;
        std::vector<Element> elements;
        bool isMotion = false;

        bool covers(std::uint32_t frame) const { return id <= frame && frame < std::uint64_t(id) + duration; }
    };
    struct Layer {
        std::string name;
        std::vector<KeyFrame> keyFrames;
    };

    /// Reads the file; what cannot be read is reported and left out.
    explicit HierarchiesSpriteAnimation(const std::string& path);
    virtual ~HierarchiesSpriteAnimation() = default;

    std::string getVersion() const { return _version; }
    std::uint32_t getFrameRate() const { return _frameRate; }
    std::size_t getAnimationCount() const { return _animations.size(); }
    std::uint32_t getFrameCount() const { return _endFrameIndex + 1; }
    std::size_t getLayerCount() const { return _layers.size(); }
    std::size_t getItemCount() const { return _items.size(); }
    std::size_t getSymbolCount() const { return _symbols.size(); }

    // Each getter copies into `out` and returns true, or returns false and leaves `out` alone.

    bool getItemByIndex(std::int64_t index, Item& out) const;
    /// The index of the first item of that name, or -1.
    int getItemByNameReturnIndex(const std::string& name, Item& out) const;
    bool getSymbolByIndex(std::int64_t index, Symbol& out) const;
    bool getEventByFrameId(std::uint32_t frame, Event& out) const;
    bool getAnimationByName(const std::string& name, Animation& out) const;
    std::vector<Animation> getAnimationList() const;
    bool getLayerByIndex(std::int64_t index, Layer& out) const;
    bool getKeyFrameIncludeIndexAtLayer(std::int64_t layer, std::uint32_t frame, KeyFrame& out) const;
    /// Appends one list for each layer, first layer first, and returns how many elements they hold;
    /// -1 for a frame past the last.
    int getFrameElementsAtIndex(std::uint32_t frame, std::vector<std::vector<Element>>& out) const;

private:
    friend class AnimationReader;

    std::string _version;
    std::uint32_t _frameRate = 0;
    std::vector<Item> _items;
    std::map<std::string, Animation> _animations;
    std::vector<Layer> _layers;
    std::vector<Symbol> _symbols;
    std::vector<Event> _events;
    std::uint32_t _endFrameIndex = 0;
};
