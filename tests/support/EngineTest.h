#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

/// A fresh engine with an off-screen GL surface, a running 960 x 640 scene and an empty folder that
/// serves as both package and writable directory. A warning that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    engine::Scene* scene() const { return engine::Director::shared().runningScene(); }
    /// Ticks without drawing. Objects that nothing holds die here.
    void runFrames(int count);
    void runFor(float seconds);

    void press(engine::Vec2 at, int finger = 0);
    void moveTo(engine::Vec2 at, int finger = 0);
    void lift(engine::Vec2 at, int finger = 0);
    void tap(engine::Vec2 at);

    /// Draws a frame and reads the pixel at a world point.
    engine::Rgba pixelAt(engine::Vec2 at);

    const std::filesystem::path& folder() const { return _folder; }
    void writeFile(const std::string& name, std::string_view bytes) const;
    std::vector<std::string> takeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::filesystem::path _folder;
    std::size_t _objectsBefore;
    std::vector<std::string> _warnings;
    engine::LogSink _formerSink;
};
