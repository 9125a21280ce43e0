#include "others/Models/AnimModel.h"

#include "Engine/Base/Log.h"

AnimModel::AnimModel()
{
    setTouchMode(engine::TouchMode::Swallowing);
    setTouchPriority(kTouchPriority);
}

void AnimModel::onTouchMoved(const engine::Touch& touch)
{
    engine::logInfo("__({:f}, {:f})", touch.location.x, touch.location.y);
}
