/*
 * Reads the busy sign and lets a menu show and remove one cover at a time.
 */
#include "Overlays/Components/LoadingLayer.h"

DECLARE_MENU(LoadingLayer);

LoadingLayer* LoadingLayer::read(engine::Ref* owner)
{
    // Not centred: it goes inside a menu that is.
    return readMenuAsLaidOut<LoadingLayer>(owner);
}

LoadingLayer* LoadingCover::show(engine::Node* menu, Place place)
{
    // The old cover goes first, so it is gone even when the new one can't be read.
    hide();
    LoadingLayer* overlay = menu ? LoadingLayer::read(menu) : nullptr;
    if (overlay) {
        menu->addChild(overlay, place.z, place.tag);
        _overlay = overlay;
    }
    return overlay;
}

void LoadingCover::hide()
{
    // The weak pointer is null if the cover has already been destroyed with its menu.
    if (engine::Node* overlay = _overlay.get())
        overlay->removeFromParent();
    _overlay = nullptr;
}
