#include "UIExt/YKUILayer.h"

bool YKUILayer::init()
{
    setDefaultTouchPriority(engine::kMenuTouchPriority);
    setTouchMode(engine::TouchMode::Targeted);
    return true;
}

void YKUILayer::setDefaultTouchPriority(int priority)
{
    _defaultTouchPriority = priority;
    setTouchPriority(priority);
}
