#include "Overlays/Components/LoadingLayer.h"

#include "Overlays/Components/MenuHelpers.h"

LoadingLayer* LoadingLayer::read(engine::Ref* owner)
{
    // Not centred: it goes inside a menu that is.
    return readMenu<LoadingLayer>("LoadingLayer", "loading.ccbi", owner);
}
