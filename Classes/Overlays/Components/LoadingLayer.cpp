#include "Overlays/Components/LoadingLayer.h"

DECLARE_MENU(LoadingLayer);

LoadingLayer* LoadingLayer::read(engine::Ref* owner)
{
    // Not centred: it goes inside a menu that is.
    return readMenuAsLaidOut<LoadingLayer>(owner);
}
