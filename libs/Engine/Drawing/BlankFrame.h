#pragma once

#include "Engine/Drawing/SpriteFrame.h"

namespace engine {

/// A frame of a sheet that is clear throughout. A sprite that shows it draws nothing, so that, however large,
/// it keeps the quads drawn around it from no shared draw call.
class BlankFrame : public SpriteFrame {
public:
    using SpriteFrame::SpriteFrame;
};

inline bool isBlank(const SpriteFrame* frame)
{
    return dynamic_cast<const BlankFrame*>(frame) != nullptr;
}

} // namespace engine
