/*
 * Fills a HierarchiesSpriteAnimation from its XML file. The constructor hands the file to
 * AnimationReader, which reads the root's attributes and then five sections, stopping at the first
 * section that is missing. Each section goes through readList, which picks the read overload for
 * its record type, and the overloads fetch their fields through Attributes. Problems are logged
 * rather than returned to the caller, and what was read before them stays in the object.
 */
#include "Engine/Base/Log.h"
#include "others/Hierarchies/HierarchiesSpriteAnimation.h"
#include "others/Hierarchies/HierarchiesXml.h"

#include <algorithm>
#include <climits>

using namespace hierarchies;

namespace {

constexpr std::uint32_t kMaxFrameRate = 1000;
// The limit for counts whose caller names no other.
constexpr std::uint32_t kAnyCount = INT_MAX;

/// Reads the attributes of one entry in order; the first that is missing is reported and ends the entry.
class Attributes {
public:
    Attributes(const XmlNode& node, const char* element) : _node(node), _element(element) {}

    // Each call returns the object, so the fields of an entry are read in one chain. The type of
    // the field selects the overload, and with it the parser for the text.
    Attributes& operator()(const char* name, std::string& field)
    {
        return take(name, textAttribute(_node, name), field);
    }
    Attributes& operator()(const char* name, float& field)
    {
        return take(name, floatAttribute(_node, name), field);
    }
    Attributes& operator()(const char* name, std::int32_t& field)
    {
        return take(name, intAttribute(_node, name), field);
    }
    Attributes& operator()(const char* name, bool& field)
    {
        return take(name, boolAttribute(_node, name), field);
    }
    Attributes& operator()(const char* name, std::uint32_t& field, std::uint32_t max = kAnyCount)
    {
        return take(name, countAttribute(_node, name, max), field);
    }

    bool ok() const { return _ok; }

private:
    template <class T>
    Attributes& take(const char* name, const std::optional<T>& value, T& field)
    {
        // After a failure the rest of the chain still runs, but its values are dropped: later
        // fields keep what they held, and one entry logs a single warning.
        if (!_ok)
            return *this;
        if (value) {
            field = *value;
        } else {
            engine::logWarning("parse <{}> Node <{}> Attr error", _element, name);
            _ok = false;
        }
        return *this;
    }

    const XmlNode& _node;
    const char* _element;
    bool _ok = true;
};

using Animation = HierarchiesSpriteAnimation;

bool read(const XmlNode& node, Animation::Item& item)
{
    // The attribute must be present even for an item without a dyeing part, which is written as
    // -1.
    return Attributes(node, "Item")("name", item.name)("left", item.left)("bottom", item.bottom)(
               "dyeingPartItemIndex", item.dyeingPartItemIndex)
        .ok();
}

bool read(const XmlNode& node, Animation::Symbol& symbol)
{
    return Attributes(node, "Symbol")("name", symbol.name)("defaultItemIndex", symbol.defaultItemIndex).ok();
}

bool read(const XmlNode& node, Animation::Animation& animation)
{
    const auto max = Animation::kMaxFrameIndex;
    return Attributes(node, "Animation")("name", animation.name)(
               "startFrameIndex", animation.startFrameIndex, max)("endFrameIndex", animation.endFrameIndex,
                                                                  max)("loop", animation.loop)
        .ok();
}

bool read(const XmlNode& node, Animation::Event& event)
{
    return Attributes(node, "Event")("frameId", event.frameId)("content", event.content).ok();
}

bool read(const XmlNode& node, Animation::Element& e)
{
    // Every attribute is required, the colour ones included. An element that lacks one is left
    // out, and so are the elements after it in the same keyframe.
    return Attributes(node, "Element")("symbolIndex", e.symbolIndex)("x", e.x)("y", e.y)(
               "anchorX", e.anchorX)("anchorY", e.anchorY)("scaleX", e.scaleX)("scaleY", e.scaleY)(
               "rotation", e.rotation)("skewX", e.skewX)("skewY", e.skewY)("depth", e.depth)(
               "color_alpha_percent", e.color_alpha_percent)("color_alpha_amount", e.color_alpha_amount)(
               "color_red_percent", e.color_red_percent)("color_red_amount", e.color_red_amount)(
               "color_green_percent", e.color_green_percent)("color_green_amount", e.color_green_amount)(
               "color_blue_percent", e.color_blue_percent)("color_blue_amount", e.color_blue_amount)
        .ok();
}

// readList finds `read` by ordinary lookup where the template is defined, because lookup through
// the record's own class does not reach into this unnamed namespace. An overload that readList
// needs must therefore be declared above it.
bool read(const XmlNode& node, Animation::KeyFrame& keyFrame);
bool read(const XmlNode& node, Animation::Layer& layer);

/// Calls `add` with each child of that name that reads whole, up to the first that does not.
template <class Record, class Add>
void readList(const XmlNode& parent, const char* child, Add add)
{
    // The caller does not learn that a list ended early. If the third of five items lacks an
    // attribute, the first two are kept and reading goes on with whatever follows the list.
    for (const XmlNode* node = parent.first_node(child); node; node = node->next_sibling(child)) {
        Record record;
        if (!read(*node, record))
            return;
        add(std::move(record));
    }
}

bool read(const XmlNode& node, Animation::KeyFrame& keyFrame)
{
    // Only the keyframe's own attributes decide whether it is kept. A bad Element shortens the
    // list of elements, but the keyframe still counts as read.
    if (!Attributes(node, "KeyFrame")("id", keyFrame.id)("duration", keyFrame.duration)("isMotion",
                                                                                        keyFrame.isMotion)
             .ok())
        return false;
    readList<Animation::Element>(node, "Element",
                                 [&](Animation::Element e) { keyFrame.elements.push_back(std::move(e)); });
    return true;
}

bool read(const XmlNode& node, Animation::Layer& layer)
{
    if (!Attributes(node, "Layer")("name", layer.name).ok())
        return false;
    readList<Animation::KeyFrame>(node, "KeyFrame",
                                  [&](Animation::KeyFrame k) { layer.keyFrames.push_back(std::move(k)); });
    return true;
}

} // namespace

/// Fills an animation from its file, section by section.
class AnimationReader {
public:
    static void read(Animation& into, XmlFile& file)
    {
        XmlNode* root = file.root("Hierarchies");
        if (!root) {
            engine::logWarning("parse <Hierarchies> Node error");
            return;
        }
        // The values go straight into the animation, so the version stays set even when the frame
        // rate turns out to be missing.
        if (!Attributes(*root, "Hierarchies")("version", into._version)("frameRate", into._frameRate,
                                                                        kMaxFrameRate)
                 .ok())
            return;

        // Sections are found by name, so their order in the file does not matter; the order here
        // decides which ones are read before a missing section ends the chain. When two animations
        // share a name the first one stays, since try_emplace does not overwrite.
        const bool whole =
            section<Animation::Item>(*root, "items", "Item",
                                     [&](auto r) { into._items.push_back(std::move(r)); }) &&
            section<Animation::Symbol>(*root, "symbols", "Symbol",
                                       [&](auto r) { into._symbols.push_back(std::move(r)); }) &&
            section<Animation::Animation>(*root, "anims", "Animation",
                                          [&](auto r) { into._animations.try_emplace(r.name, r); }) &&
            section<Animation::Event>(*root, "events", "Event",
                                      [&](auto r) { into._events.push_back(std::move(r)); }) &&
            section<Animation::Layer>(*root, "layers", "Layer",
                                      [&](auto r) { into._layers.push_back(std::move(r)); });
        if (!whole)
            return;
        // The file's end frame is the largest among its animations: ends of 9 and 24 give 24. It
        // is worked out only when all five sections are present.
        for (const auto& [name, animation] : into._animations)
            into._endFrameIndex = std::max(into._endFrameIndex, animation.endFrameIndex);
    }

private:
    template <class Record, class Add>
    static bool section(const XmlNode& root, const char* name, const char* child, Add add)
    {
        const XmlNode* node = root.first_node(name);
        // Only the section's own node is required. One without entries passes, so a file without
        // events still needs an empty "events" node, or its layers are not read.
        if (!node) {
            engine::logWarning("parse <{}> Node error", name);
            return false;
        }
        readList<Record>(*node, child, add);
        return true;
    }
};

HierarchiesSpriteAnimation::HierarchiesSpriteAnimation(const std::string& path)
{
    // A failed read does not stop construction. The object then holds only what was read up to
    // that point.
    XmlFile file(path);
    AnimationReader::read(*this, file);
}
