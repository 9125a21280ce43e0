#include "Engine/SceneFile/TimelineReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

using Value = std::vector<float>;

struct Ease {
    std::string_view name;
    float (*shape)(float);
};

float hold(float)
{
    return 0;
}

float overshoot(float t)
{
    constexpr float kSwing = 1.7f;
    const float rest = t - 1;
    return 1 + rest * rest * ((kSwing + 1) * rest + kSwing);
}

constexpr Ease kEases[] = {
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
    {"overshoot", overshoot},
    {"hold", hold},
};

std::uint8_t toByte(float value)
{
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

Value toValue(Vec2 pair)
{
    return {pair.x, pair.y};
}

Value toValue(Color color)
{
    return {float(color.r), float(color.g), float(color.b)};
}

/// A property that a track can animate.
struct Channel {
    std::string_view name;
    Value (*read)(const Property&);
    void (*apply)(Node&, const Value&);
    float (*defaultEase)(float) = nullptr;
};

constexpr Channel kChannels[] = {
    {"at", [](const Property& p) { return toValue(p.point()); },
     [](Node& node, const Value& v) { node.setPosition({v[0], v[1]}); }},
    {"scale", [](const Property& p) { return toValue(p.factors()); },
     [](Node& node, const Value& v) {
         node.setScale(v[0]);
         node.setScaleY(v[1]);
     }},
    {"rotation", [](const Property& p) { return p.numbers(1); },
     [](Node& node, const Value& v) { node.setRotation(v[0]); }},
    {"opacity", [](const Property& p) { return Value{float(p.byte())}; },
     [](Node& node, const Value& v) { node.setOpacity(toByte(v[0])); }},
    {"color", [](const Property& p) { return toValue(p.color()); },
     [](Node& node, const Value& v) { node.setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])}); }},
    {"visible", [](const Property& p) { return Value{float(p.flag())}; },
     [](Node& node, const Value& v) { node.setVisible(v[0] > 0); }, hold},
};

template <class Row, std::size_t count>
const Row& rowNamed(const Row (&table)[count], const Property& name, const std::string& expected)
{
    const Row* row = std::ranges::find(table, name.text, &Row::name);
    if (row == std::end(table))
        name.reject(expected);
    return *row;
}

/// Where the names that a timeline's tracks use are declared.
struct NameScope {
    /// The file of the timeline.
    const std::string& timelineFile;
    /// The file of the element that holds it.
    const std::string& holderFile;
};

const NamedNode& targetOf(const Element& track, const NamedNode& holder, std::span<const NamedNode> nodes,
                          const NameScope& scope)
{
    const Attribute* wanted = track.find("node");
    if (!wanted)
        return holder;
    // The names inside a template are its own; but a timeline that is itself a template's body, such as
    // the menus' common opening, animates the nodes of the file that uses it.
    const bool givenByTemplate = wanted->place.file == scope.timelineFile && scope.timelineFile != scope.holderFile;
    const std::string& file = givenByTemplate ? scope.holderFile : wanted->place.file;
    for (const NamedNode& candidate : nodes) {
        if (candidate.name.text == wanted->text && candidate.name.place.file == file)
            return candidate;
    }
    wanted->property().reject("the id or member of a node");
}

Track::Key readKey(const Element& element, const Channel& channel, Size container, float earliest)
{
    element.expect("Key", {"time", "value", "ease"});
    const Property time = element.required("time");
    if (time.number() < earliest)
        time.reject("in order");

    Track::Key key{time.number(), channel.read(element.required("value", container)), channel.defaultEase};
    if (const Attribute* ease = element.find("ease"))
        key.ease = rowNamed(kEases, ease->property(), "an ease").shape;
    return key;
}

Track readTrack(const Element& element, const NamedNode& holder, std::span<const NamedNode> nodes,
                const NameScope& scope)
{
    element.expect("Track", {"node", "property"});
    const Channel& channel = rowNamed(kChannels, element.required("property"), "one that can be animated");
    const NamedNode& target = targetOf(element, holder, nodes, scope);
    if (element.children.empty())
        throw SceneFileError("<Track> needs a <Key>");

    Track track{target.node, channel.apply, {}};
    for (const Element& key : element.children) {
        const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
        key.place.attempt([&] { track.keys.push_back(readKey(key, channel, target.container, earliest)); });
    }
    return track;
}

Timeline readTimeline(const Element& element, const NamedNode& holder, std::span<const NamedNode> nodes,
                      const std::string& holderFile)
{
    const NameScope scope{element.place.file, holderFile};
    element.expect("Timeline", {"name", "duration", "autoplay", "next"});
    Timeline timeline{element.required("name").text, 0, element.text("next"), {}};
    for (const Element& child : element.children) {
        child.place.attempt([&] {
            Track track = readTrack(child, holder, nodes, scope);
            if (track.keys.empty())
                return;
            timeline.duration = std::max(timeline.duration, track.keys.back().time);
            timeline.tracks.push_back(std::move(track));
        });
    }
    if (const Attribute* duration = element.find("duration"))
        timeline.duration = duration->property().number();
    return timeline;
}

Timelines& timelinesOf(Node& node)
{
    if (!Timelines::of(&node))
        node.setUserObject(make<Timelines>(node));
    return *Timelines::of(&node);
}

} // namespace

void readTimelines(const Element& element, const NamedNode& holder, std::span<const NamedNode> nodes)
{
    std::vector<const Element*> accepted;
    for (const Element& child : element.children) {
        const auto read = [&] { timelinesOf(*holder.node).add(readTimeline(child, holder, nodes, element.place.file)); };
        if (child.name == "Timeline" && child.place.attempt(read))
            accepted.push_back(&child);
    }

    for (const Element* timeline : accepted) {
        Timelines& timelines = timelinesOf(*holder.node);
        timeline->place.attempt([&] {
            if (const Attribute* autoplay = timeline->find("autoplay"); autoplay && autoplay->property().flag())
                timelines.play(timeline->text("name"));
            if (const Attribute* next = timeline->find("next"); next && !timelines.has(next->text))
                next->property().reject("a timeline of this file");
        });
    }
}

} // namespace engine
