/*
 * Turns an element of a scene file into a node. A static table pairs each element name with a
 * function that makes the node; most of these ignore the element, because its attributes are set
 * on the finished node later, while sliders, edit boxes and text views need some of them at
 * construction. A loader, when given, replaces the table. Connecting a handler is separate and
 * goes by the node's dynamic type.
 */
#include "Engine/SceneFile/NodeKinds.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/SceneFile/NodeProperties.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/EditBox.h"
#include "Engine/Text/TextView.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

template <class T>
Node* makePlain(const Element&, Size)
{
    return make<T>();
}

Node* makeSlider(const Element& element, Size container)
{
    // Track and fill get the element's size before the slider is put together from them. Without
    // that attribute they stay as made; the thumb is not resized in either case.
    const auto stretched = [&](std::string_view part) {
        auto* picture = make<NineSlice>(pictureOf(element.required(part)));
        if (element.find("size"))
            picture->setContentSize(element.required("size", container).size());
        return picture;
    };
    Node* track = stretched("track");
    Node* fill = stretched("fill");
    return Slider::create(track, fill, make<Sprite>(pictureOf(element.required("thumb"))));
}

Node* makeEditBox(const Element& element, Size container)
{
    // The background is optional, and without one the box is created with a null picture.
    const Attribute* background = element.find("background");
    return EditBox::create(element.required("size", container).size(),
                           background ? make<NineSlice>(pictureOf(background->property())) : nullptr);
}

Node* makeTextView(const Element& element, Size container)
{
    return TextView::create(element.required("size", container).size());
}

struct Kind {
    std::string_view name;
    Node* (*create)(const Element&, Size container);
};

constexpr Kind kKinds[] = {
    {"Node", makePlain<Node>},
    {"Layer", makePlain<Layer>},
    {"ColorLayer", makePlain<ColorLayer>},
    {"Sprite", makePlain<Sprite>},
    {"NineSlice", makePlain<NineSlice>},
    {"ProgressBar", makePlain<ProgressBar>},
    {"ParticleEmitter", makePlain<ParticleEmitter>},
    {"Label", makePlain<Label>},
    {"BitmapLabel", makePlain<BitmapLabel>},
    {"EditBox", makeEditBox},
    {"TextView", makeTextView},
    {"Menu", makePlain<Menu>},
    {"MenuItem", makePlain<MenuItem>},
    {"MenuItemImage", makePlain<MenuItemImage>},
    {"MenuItemLabel", makePlain<MenuItemLabel>},
    {"ControlButton", makePlain<ControlButton>},
    {"SliderControl", makeSlider},
};

const Kind* findKind(std::string_view name)
{
    // An unknown name ends at the table's end, which becomes null so that the result can be
    // tested.
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    return kind == std::end(kKinds) ? nullptr : kind;
}

} // namespace

bool isNodeKind(std::string_view name)
{
    return findKind(name);
}

Node& createNode(const Element& element, const NodeLoader* loader, Size container)
{
    // The name matters only without a loader, and must then be one that isNodeKind accepts, since
    // the entry is used directly.
    Node* node = loader ? loader->createNode() : findKind(element.name)->create(element, container);
    if (!node)
        throw SceneFileError(fmt::format("<{}> could not be initialised", element.name));
    return *node;
}

bool connectButton(Node& node, const std::function<void(Node* sender)>& handler)
{
    // The slider test stands before the general control test so that a slider reports changes of
    // its value, not a touch that ends inside it.
    if (auto* item = dynamic_cast<MenuItem*>(&node))
        item->setHandler(handler);
    else if (auto* slider = dynamic_cast<Slider*>(&node))
        slider->addHandler(ControlEvent::ValueChanged, handler);
    else if (auto* control = dynamic_cast<Control*>(&node))
        control->addHandler(ControlEvent::TouchUpInside, handler);
    else
        return false;
    return true;
}

} // namespace engine
