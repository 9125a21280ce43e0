#pragma once

#include "support/EngineTest.h"

#include <string>

/// An engine with the game's language chosen and the click in place, and small scene files of its own.
class OverlayTest : public EngineTest {
protected:
    OverlayTest();
    ~OverlayTest() override;

    /// Writes a scene file where the game reads it.
    void writeScene(const std::string& name, const std::string& xml) const;
    /// Alert and confirmation files with every member, their buttons at kOkAt and kCancelAt.
    void writeAlertScenes() const;

    static constexpr engine::Vec2 kOkAt{600, 200};
    static constexpr engine::Vec2 kCancelAt{360, 200};
};
