/*
 * Sets the attributes of an element on its node by means of a table of rules. Each rule joins an
 * attribute name and a node class to a function that reads the text and one that sets the value.
 * The attributes are first sorted by the table's order, then offered one at a time to the loader
 * and after it to the rules. A wrong value or an unknown name throws, and that is handled for each
 * attribute separately, so the rest are still applied. The table's order is therefore part of the
 * behaviour: moving a row can change the resulting node.
 */
#include "Engine/SceneFile/NodeProperties.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/EditBox.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Values.

template <class T>
T choice(const Property& property, std::initializer_list<std::pair<std::string_view, T>> options)
{
    // Collects the words that did not match, for the error message. An unknown "align" is thus
    // reported as not "one of: left center right".
    std::string words;
    for (const auto& [word, value] : options) {
        if (word == property.text)
            return value;
        words += fmt::format(" {}", word);
    }
    // This call throws and is declared noreturn, so no value has to be returned for an unknown
    // word.
    property.reject("one of:" + words);
}

HorizontalAlignment horizontalOf(const Property& property)
{
    using enum HorizontalAlignment;
    return choice<HorizontalAlignment>(property, {{"left", Left}, {"center", Center}, {"right", Right}});
}

VerticalAlignment verticalOf(const Property& property)
{
    using enum VerticalAlignment;
    return choice<VerticalAlignment>(property, {{"top", Top}, {"center", Center}, {"bottom", Bottom}});
}

ProgressBar::Direction directionOf(const Property& property)
{
    using enum ProgressBar::Direction;
    return choice<ProgressBar::Direction>(
        property,
        {{"right", LeftToRight}, {"left", RightToLeft}, {"up", BottomToTop}, {"down", TopToBottom}});
}

Blend blendOf(const Property& property)
{
    return choice<Blend>(property, {{"normal", {}}, {"add", kAdditiveBlend}});
}

Insets insetsOf(const Property& property)
{
    // Exactly four numbers are needed, and they fill the members of Insets in the order in which
    // they are written.
    const auto sides = property.numbers(4);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Sprite* spriteOf(const Property& property)
{
    return make<Sprite>(pictureOf(property));
}

// Properties that are more than one call.

void setScale(Node& node, Vec2 factors)
{
    // The vertical factor is set second, so that it holds whatever the first call does to that
    // axis.
    node.setScale(factors.x);
    node.setScaleY(factors.y);
}

void stretch(Node& node, Size size)
{
    // Reaches the wanted size by scaling and leaves the content size alone: a node of 50 by 20
    // stretched to 100 by 30 gets the factors 2 and 1.5. The "size" and "scale" rules come earlier
    // in the table, so this measures the size already set and replaces the factors of "scale".
    const Size own = node.contentSize();
    // An empty side would mean a division by zero, so such a node keeps its scale.
    if (own.width > 0 && own.height > 0)
        setScale(node, {size.width / own.width, size.height / own.height});
}

void setOutlineWidth(Label& label, float width)
{
    // Width and colour are separate attributes but one value on the label. Each setter carries the
    // other half over, so either can be given alone.
    label.setOutline({width, label.outline().color});
}

void setOutlineColor(Label& label, Color color)
{
    label.setOutline({label.outline().width, color});
}

/// Changes the item's label, which is made on first use, and fits the item to it.
template <auto set, class Value>
void setOnItemLabel(MenuItemLabel& item, Value value)
{
    // The reference keeps the label alive while the item lets go of it below. An item whose label
    // is of some other class is left unchanged.
    const RefPtr<Label> label = item.label() ? dynamic_cast<Label*>(item.label()) : Label::create();
    if (!label)
        return;
    (label.get()->*set)(value);
    // The item measures a label only when it receives it.
    item.setLabel(nullptr);
    // The label comes back with its new value and is measured again. Handing it over without the
    // null in between would leave the item fitted to the old text or font size.
    item.setLabel(label);
}

template <ControlState state>
void setBackground(ControlButton& button, SpriteFrame* frame)
{
    // The state is a template argument so that each instance has the shape that a rule expects of
    // a setter: the object and one value.
    button.setBackground(make<NineSlice>(frame), state);
}

void setTitleSize(ControlButton& button, float points)
{
    // Puts a new, empty label in place of the title, so a text set before would be lost. This is
    // why "fontSize" stands before "text" and "fontColor" in the table.
    button.setTitleLabel(Label::create({}, {}, points));
}

void setTitle(ControlButton& button, const std::string& text)
{
    // A button without a "fontSize" has no label from that rule, so one of the default size is
    // made before the text is set.
    if (!button.titleLabel())
        setTitleSize(button, kDefaultFontSize);
    button.setTitle(text);
}

void setTitleColor(ControlButton& button, Color color)
{
    button.setTitleColor(color);
}

// The table.

/// A property of one class. `apply` is false for a node of another class.
struct Rule {
    std::string_view name;
    // Returning false lets the search go on to the next rule of the same name. An exception from a
    // bad value ends it.
    std::function<bool(Node&, const Property&)> apply;
};

template <class T, class Set, class Read>
Rule rule(std::string_view name, Set set, Read read)
{
    // The functions are captured by value, because the rule outlives this call. Both go through
    // std::invoke, so a reader can be a free function, a member function or a data member such as
    // Property::text.
    return {name, [=](Node& node, const Property& property) {
                auto* typed = dynamic_cast<T*>(&node);
                // The text is read only once the class fits. The Label rule for "text", for
                // instance, passes over a button without parsing anything.
                if (typed)
                    std::invoke(set, *typed, std::invoke(read, property));
                return typed != nullptr;
            }};
}

/// An attribute that has been used by the time the properties are applied, or is used after them.
template <class T>
Rule usedElsewhere(std::string_view name)
{
    // Does nothing but accept the attribute, which would otherwise be reported as unknown. The
    // class still counts: "track" on a node that is not a Slider is an error.
    return rule<T>(
        name, [](T&, const std::string&) {}, &Property::text);
}

template <class Value, class Read>
Rule particleRule(std::string_view name, Value ParticleSettings::*field, Read read)
{
    // Writes one field of the emitter's settings in place and leaves the others as they are.
    return rule<ParticleEmitter>(
        name, [field](ParticleEmitter& emitter, Value value) { emitter.settings().*field = value; }, read);
}

Spread spreadOf(const Property& property)
{
    // Exactly two numbers, stored in the order in which they are written.
    const auto values = property.numbers(2);
    return {values[0], values[1]};
}

/// "#RRGGBB,opacity".
Rgba rgbaOf(const Property& property)
{
    // Splits at the first comma: "#FF8000,128" gives red 255, green 128, blue 0 and opacity 128. A
    // space after the comma is an error, since the number must fill its part completely.
    const std::size_t comma = property.text.find(',');
    if (comma == property.text.npos)
        property.reject("a colour and an opacity");
    // Each part is read as a property with the original name, so an error message names the real
    // attribute but quotes just the part that is wrong.
    const Color color = Property{property.name, property.text.substr(0, comma)}.color();
    return {color.r, color.g, color.b, Property{property.name, property.text.substr(comma + 1)}.byte()};
}

/// In the order of application: what gives a node its size comes before `size`, limits before values.
/// Of rules with one name, the first that fits the node is used.
const Rule kRules[] = {
    usedElsewhere<Node>("class"),
    usedElsewhere<Node>("sheet"),
    usedElsewhere<Node>("id"),
    usedElsewhere<Node>("member"),
    usedElsewhere<Node>("selector"),
    usedElsewhere<Node>("as"),
    usedElsewhere<Slider>("track"),
    usedElsewhere<Slider>("fill"),
    usedElsewhere<Slider>("thumb"),
    usedElsewhere<EditBox>("background"),

    rule<Sprite>("image", &Sprite::setFrame, pictureOf),
    rule<NineSlice>("image", &NineSlice::setFrame, pictureOf),
    rule<ProgressBar>("image", &ProgressBar::setSprite, spriteOf),
    rule<ParticleEmitter>("image", &ParticleEmitter::setFrame, pictureOf),
    rule<MenuItemSprite>("normal", &MenuItemSprite::setNormalImage, spriteOf),
    rule<MenuItemSprite>("pressed", &MenuItemSprite::setSelectedImage, spriteOf),
    rule<MenuItemSprite>("disabled", &MenuItemSprite::setDisabledImage, spriteOf),
    rule<ControlButton>("normal", setBackground<ControlState::Normal>, pictureOf),
    rule<ControlButton>("pressed", setBackground<ControlState::Highlighted>, pictureOf),
    rule<ControlButton>("disabled", setBackground<ControlState::Disabled>, pictureOf),
    rule<NineSlice>("insets", &NineSlice::setInsets, insetsOf),
    rule<Sprite>("flipX", &Sprite::setFlippedX, &Property::flag),
    rule<Sprite>("flipY", &Sprite::setFlippedY, &Property::flag),
    rule<Sprite>("blend", &Sprite::setBlend, blendOf),
    rule<ColorLayer>("blend", &ColorLayer::setBlend, blendOf),

    rule<BitmapLabel>("font", &BitmapLabel::setFontFile, &Property::text),
    rule<Label>("fontSize", &Label::setFontSize, &Property::number),
    rule<TextInput>("fontSize", &TextInput::setFontSize, &Property::number),
    rule<ControlButton>("fontSize", setTitleSize, &Property::number),
    rule<MenuItemLabel>("fontSize", setOnItemLabel<&Label::setFontSize, float>, &Property::number),
    rule<Label>("text", &Label::setText, &Property::text),
    rule<TextInput>("text", &TextInput::setText, &Property::text),
    rule<ControlButton>("text", setTitle, &Property::text),
    rule<MenuItemLabel>("text", setOnItemLabel<&Label::setText, std::string_view>, &Property::text),
    rule<TextInput>("fontColor", &TextInput::setFontColor, &Property::color),
    rule<ControlButton>("fontColor", setTitleColor, &Property::color),
    rule<Label>("align", &Label::setHorizontalAlignment, horizontalOf),
    rule<Label>("valign", &Label::setVerticalAlignment, verticalOf),
    rule<Label>("outline", setOutlineWidth, &Property::number),
    rule<Label>("outlineColor", setOutlineColor, &Property::color),
    rule<TextInput>("placeholder", &TextInput::setPlaceholder, &Property::text),
    rule<TextInput>("placeholderColor", &TextInput::setPlaceholderColor, &Property::color),
    rule<TextInput>("maxLength", &TextInput::setMaxLength, &Property::integer),
    rule<EditBox>("password", &EditBox::setPassword, &Property::flag),

    rule<Label>("size", &Label::setDimensions, &Property::size),
    rule<Node>("size", &Node::setContentSize, &Property::size),
    rule<Node>("at", &Node::setPosition, &Property::point),
    rule<Node>("anchor", &Node::setAnchor, &Property::factors),
    rule<Node>("ignoreAnchor", &Node::setIgnoresAnchor, &Property::flag),
    rule<Node>("scale", setScale, &Property::factors),
    rule<Node>("stretch", stretch, &Property::size),
    rule<Node>("rotation", &Node::setRotation, &Property::number),
    rule<Node>("color", &Node::setColor, &Property::color),
    rule<Node>("opacity", &Node::setOpacity, &Property::byte),
    rule<Node>("visible", &Node::setVisible, &Property::flag),
    rule<Node>("clip", &Node::setClipping, &Property::flag),
    rule<Node>("tag", &Node::setTag, &Property::integer),
    rule<Node>("z", &Node::setZOrder, &Property::integer),
    rule<Node>("modal", &Node::setModal, &Property::flag),
    rule<Node>("touchPriority", &Node::setTouchPriority, &Property::integer),

    rule<Menu>("enabled", &Menu::setEnabled, &Property::flag),
    rule<MenuItem>("enabled", &MenuItem::setEnabled, &Property::flag),
    rule<Control>("enabled", &Control::setEnabled, &Property::flag),
    rule<Control>("touchMargins", &Control::setTouchMargins, insetsOf),
    rule<Slider>("minimum", &Slider::setMinimum, &Property::number),
    rule<Slider>("maximum", &Slider::setMaximum, &Property::number),
    rule<Slider>("value", &Slider::setValue, &Property::number),
    rule<ProgressBar>("percent", &ProgressBar::setPercentage, &Property::number),
    rule<ProgressBar>("direction", &ProgressBar::setDirection, directionOf),

    particleRule("rate", &ParticleSettings::rate, &Property::number),
    particleRule("maxParticles", &ParticleSettings::maxParticles, &Property::integer),
    particleRule("duration", &ParticleSettings::duration, &Property::number),
    particleRule("life", &ParticleSettings::life, spreadOf),
    particleRule("angle", &ParticleSettings::angle, spreadOf),
    particleRule("speed", &ParticleSettings::speed, spreadOf),
    particleRule("spin", &ParticleSettings::spin, spreadOf),
    particleRule("startSize", &ParticleSettings::startSize, spreadOf),
    particleRule("endSize", &ParticleSettings::endSize, spreadOf),
    particleRule("scatter", &ParticleSettings::positionVariance, &Property::point),
    particleRule("gravity", &ParticleSettings::gravity, &Property::point),
    particleRule("startTint", &ParticleSettings::startColor, rgbaOf),
    particleRule("endTint", &ParticleSettings::endColor, rgbaOf),
    particleRule("blend", &ParticleSettings::blend, blendOf),
};

/// A loader's own properties, which have no rule, come last.
const Rule* firstRuleFor(const Attribute* attribute)
{
    // A name without a rule gives the end of the table, which compares greater than the address of
    // every rule. The node's class plays no part here, so "size" has the place of the Label rule
    // even on other nodes.
    return std::ranges::find(kRules, attribute->name, &Rule::name);
}

void applyProperty(Node& node, const Property& property, const NodeLoader* loader)
{
    // The loader is asked first and can take over a name that the table also has; the engine's
    // rule is then skipped.
    if (loader && loader->setProperty(node, property))
        return;
    for (const Rule& rule : kRules) {
        // Rules for a derived class must stand before those for its base. A Label takes its "size"
        // through setDimensions because that row precedes the one for Node.
        if (rule.name == property.name && rule.apply(node, property))
            return;
    }
    // Reached when neither the loader nor a rule of a fitting class took the attribute.
    throw SceneFileError(fmt::format("{} has no attribute \"{}\"", node.className(), property.name));
}

} // namespace

SpriteFrame* pictureOf(const Property& property)
{
    // A loaded frame wins over a picture file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(property.text))
        return frame;
    // The texture cache is asked only for files that exist. A missing file and one that yields no
    // picture end in the same error.
    const bool exists = Files::shared().exists(property.text);
    if (SpriteFrame* picture = exists ? TextureCache::shared().picture(property.text) : nullptr)
        return picture;
    property.reject("a loaded frame or a picture file");
}

void applyProperties(Node& node, const Element& element, const NodeLoader* loader, Size container)
{
    // The keys are addresses within one array, so their order is the table's order: "image" is
    // applied before "size" even when written after it. Attributes with equal keys keep the order
    // of the element, which also holds for all names that have no rule.
    std::multimap<const Rule*, const Attribute*> ordered;
    for (const Attribute& attribute : element.attributes)
        ordered.emplace(firstRuleFor(&attribute), &attribute);

    for (const auto& entry : ordered) {
        const Attribute& attribute = *entry.second;
        // Reading and setting happen inside the attempt, so a failure costs this attribute alone.
        // The container is the parent's size, needed for percentages.
        attribute.place.attempt([&] { applyProperty(node, attribute.property(container), loader); });
    }
}

} // namespace engine
