/*
 * Gives modal menus their touch settings and can lay a form out from the style table.
 * `initWithStyle` places the form first and then hands each listed part to `addStylePart`, which
 * turns it into a picture or a button child. Parts are measured from the form's size and anchor,
 * so both must be set before the first part is added.
 */
#include "Overlays/Components/NUIForm.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/Menus.h"

namespace {

enum StylePartType { kStylePicture = 1, kStyleButton = 2 };

// The style table writes whole numbers without a decimal point.
float numberOf(const JsonBox::Value& value)
{
    return value.isInteger() ? float(value.getInt()) : value.getFloat();
}

engine::Vec2 pointOf(const JsonBox::Value& value, engine::Vec2 fallback)
{
    // A point missing from the table takes the fallback of the caller.
    if (!value.isObject())
        return fallback;
    return {numberOf(value["x"]), numberOf(value["y"])};
}

} // namespace

// The inverse of the content scale: 2 gives 0.5.
NUIForm::NUIForm() : _globalScale(1 / engine::Director::shared().contentScale())
{
    setModal(true);
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::Swallowing);
}

void NUIForm::initWithStyle(const std::string& styleName)
{
    // A copy that lives for the whole call, since `base` refers into it.
    const JsonBox::Value style = DatModule::sharedDatModule()->_styleTable["base"][styleName];
    const JsonBox::Value& base = style["base"];
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Vec2 place = pointOf(base["position"], {});
    setAnchor(pointOf(base["anchor"], {}));
    // The table gives the position as a fraction of the window: 0.5 in a window 960 wide is 480.
    setPosition({window.width * place.x, window.height * place.y});
    setContentSize({numberOf(base["size"]["w"]), numberOf(base["size"]["h"])});
    for (const JsonBox::Value& name : base["parts"].getArray())
        addStylePart(style[name.getString()]);
}

void NUIForm::addStylePart(const JsonBox::Value& part)
{
    const int type = part["type"].getInt();
    engine::Node* node = nullptr;
    if (type == kStylePicture) {
        node = engine::Sprite::create(part["img"].getString());
    } else if (type == kStyleButton) {
        const std::string& image = part["img"].getString();
        node = engine::MenuItemSprite::create(engine::Sprite::create(image), engine::Sprite::create(image));
    }
    if (!node)
        return;
    // Part positions are measured from the form's anchor, downwards.
    const engine::Size size = contentSize();
    // For a form of 200 by 100 anchored at its middle, with a global scale of 0.5, a part at (20,
    // 10) lands at ((20 - 100) * 0.5, (50 - 10) * 0.5) = (-40, 20).
    const engine::Vec2 at = pointOf(part["position"], {});
    node->setAnchor(pointOf(part["anchor"], {0, 1}));
    node->setPosition(
        {(at.x - size.width * anchor().x) * _globalScale, (size.height * anchor().y - at.y) * _globalScale});
    // The part's "idx" becomes its tag, by which it can be found again with `childByTag`.
    addChild(node, 0, part["idx"].getInt());
}

void NUIForm::onBtnClose()
{
    closeMenu(this, false);
}
