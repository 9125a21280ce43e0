/*
 * Creates a layer of the given size that cuts its children off at its edges.
 */
#include "Overlays/Components/MarqueeLayer.h"

MarqueeLayer* MarqueeLayer::createWithContentSize(engine::Size size)
{
    auto* layer = engine::make<MarqueeLayer>();
    layer->setContentSize(size);
    layer->setClipping(true);
    return layer;
}
