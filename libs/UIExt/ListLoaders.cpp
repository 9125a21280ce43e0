/*
 * Carries properties from scene files over to the lists, the pager, the menu and the droppable
 * item. A loader overrides setCustomProperty, which applies a name it knows and returns true, or
 * returns false for a name it does not. The layer, list and pager loaders share setLayerProperty
 * for the clipping flag, while the menu and item loaders know one name of their own.
 * registerListLoaders ties the loaders to the class names used in scene files.
 */
#include "UIExt/ListLoaders.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Engine/SceneFile/NodeProperties.h"
#include "Engine/Services/Files.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKHPages.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

using namespace engine;

namespace {

Sprite* spriteOf(const Property& property)
{
    return Sprite::createWithFrame(pictureOf(property));
}

/// A list tiles its background, which needs a texture of its own rather than a place on a shared page.
Sprite* backgroundOf(const Property& property)
{
    // A name known to the frame cache wins over a file of the same name. A file that exists but
    // gives no texture falls through to the ordinary frame lookup.
    if (!SpriteFrameCache::shared().find(property.text) && Files::shared().exists(property.text))
        if (Texture* texture = TextureCache::shared().load(property.text))
            return Sprite::createWithTexture(texture);
    return spriteOf(property);
}

// The last resort of the layer, list and pager loaders, so its false becomes their answer for an
// unknown name.
bool setLayerProperty(YKUILayer& layer, const Property& property)
{
    if (property.name != "isClippingEnabled")
        return false;
    layer.setIsClippingEnabled(property.flag());
    return true;
}

class UILayerLoader : public LoaderFor<YKUILayer, UILayerLoader> {
    bool setCustomProperty(YKUILayer& layer, const Property& property) const override
    {
        return setLayerProperty(layer, property);
    }
};

class VListLoader : public LoaderFor<YKVList, VListLoader> {
    bool setCustomProperty(YKVList& list, const Property& property) const override
    {
        // The list's own names are tried first. Only a matched branch reaches the final return;
        // anything else leaves through setLayerProperty with its result.
        if (property.name == "knobImage")
            list.setKnobImage(spriteOf(property));
        else if (property.name == "backgroundImage")
            list.setBackgroundImage(backgroundOf(property));
        else if (property.name == "isScrollEnabled")
            list.isScrollEnabled = property.flag();
        else if (property.name == "isPagingEnabled")
            list.isPagingEnabled = property.flag();
        else if (property.name == "padding")
            list.padding = property.number();
        else if (property.name == "knobImageFadeInOutDuration")
            list.knobImageFadeInOutDuration = property.number();
        else
            return setLayerProperty(list, property);
        return true;
    }
};

class HListLoader : public LoaderFor<YKHList, HListLoader> {
    bool setCustomProperty(YKHList& list, const Property& property) const override
    {
        // Knob and paging properties are not known here, so they come back as false from
        // setLayerProperty.
        if (property.name == "backgroundImage")
            list.setBackgroundImage(backgroundOf(property));
        else if (property.name == "isScrollEnabled")
            list.isScrollEnabled = property.flag();
        else if (property.name == "padding")
            list.padding = property.number();
        else
            return setLayerProperty(list, property);
        return true;
    }
};

class PagesLoader : public LoaderFor<YKHPages, PagesLoader> {
    bool setCustomProperty(YKHPages& pages, const Property& property) const override
    {
        return setLayerProperty(pages, property);
    }
};

class MenuLoader : public LoaderFor<YKMenu, MenuLoader> {
    bool setCustomProperty(YKMenu& menu, const Property& property) const override
    {
        // There is no fallback to setLayerProperty, so a clipping flag on a menu is answered with
        // false.
        if (property.name != "delayTouch")
            return false;
        menu.delayTouch = property.flag();
        return true;
    }
};

class DroppableLoader : public LoaderFor<YKDroppableMenuItemImage, DroppableLoader> {
    bool setCustomProperty(YKDroppableMenuItemImage& item, const Property& property) const override
    {
        if (property.name != "draggable")
            return false;
        Sprite* picture = spriteOf(property);
        // The name was recognized even though no picture came of it, so the answer is still true
        // and the item keeps what it had.
        if (!picture)
            return true;
        // The item's own attributes come first, so its size is known by now.
        picture->setPosition(item.localBounds().center());
        // This makes the picture a child of the item, which is why its position was given in the
        // item's local coordinates.
        item.setDraggable(picture);
        return true;
    }
};

} // namespace

void registerListLoaders(LoaderLibrary& library)
{
    // The strings are what scene files contain, so they must stay the same even if a class is
    // renamed.
    library.registerLoader("YKUILayer", UILayerLoader::loader());
    library.registerLoader("YKVList", VListLoader::loader());
    library.registerLoader("YKHList", HListLoader::loader());
    library.registerLoader("YKHPages", PagesLoader::loader());
    library.registerLoader("YKMenu", MenuLoader::loader());
    library.registerLoader("YKDroppableMenuItemImage", DroppableLoader::loader());
}
