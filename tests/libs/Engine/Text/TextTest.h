#pragma once

#include "Engine/Drawing/Renderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

/// Looks at light text on the black of an empty scene.
class TextTest : public EngineTest {
protected:
    template <class T>
    T* place(T* node, engine::Vec2 at)
    {
        node->setPosition(at);
        scene()->addChild(node);
        return node;
    }

    static engine::Image drawFrame()
    {
        engine::Director::shared().render();
        return engine::Renderer::shared().readPixels({{}, engine::Director::shared().frameSize()});
    }

    /// The bounds of everything bright, in pixels from the lower left corner; empty when nothing is.
    static engine::Rect inkBounds()
    {
        const engine::Image frame = drawFrame();
        int left = frame.width, right = 0, top = frame.height, bottom = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at(x, y).r < 64)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
        return {{float(left), float(frame.height - bottom)}, {float(right - left), float(bottom - top)}};
    }

    static bool shows(engine::Rgba color) { return std::ranges::count(drawFrame().pixels, color) > 0; }
};
