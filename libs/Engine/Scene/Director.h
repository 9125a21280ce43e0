#pragma once

#include "Engine/Scene/Layer.h"

#include <optional>

namespace engine {

class Application;

enum class Platform { Android, IPhone };

/// Shows one scene at a time, and makes a frame of each call to `tick` and `render`.
class Director {
public:
    static Director& shared();
    /// Ends the scenes and destroys every service. The GL context must still be current.
    static void shutDown();

    // For the host, which sets the frame size before it launches.

    bool launch(Application& application);
    /// Cancels the touches, tells the application and flushes the settings.
    void enterBackground();
    void enterForeground();
    /// The surface, in pixels. The design area is shown whole and centred in it.
    void setFrameSize(Size pixels) { _frameSize = pixels; }
    Size frameSize() const { return _frameSize; }
    /// The pixels that the design area covers, from the surface's lower left corner.
    Rect viewport() const;
    /// From surface pixels with y pointing down, as hosts report them, to world points, and back.
    Vec2 pixelToWorld(Vec2 pixel) const { return worldToPixels().inverse().apply(pixel); }
    Vec2 worldToPixel(Vec2 world) const { return worldToPixels().apply(world); }
    /// Advances timers, actions and scene changes, and lets go of what was autoreleased.
    void tick(float dt);
    void render();

    // For the game.

    void setDesignSize(Size points) { _designSize = points; }
    /// The design size; the frame size until one has been set.
    Size windowSize() const { return _designSize.value_or(_frameSize); }
    Platform platform() const { return Platform::Android; }
    float contentScale() const { return 1; }
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float frameInterval() const { return _frameInterval; }

    /// Takes effect in the next tick. With a time, the old scene fades to black and the new one from it.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the scene that is on screen.
    Scene* runningScene() const { return _scene; }
    bool isInTransition() const { return _next || _fade; }

    /// While paused, timers and actions stand still.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// While stopped, the host draws no frames.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    /// Asks the host to close the game.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

private:
    struct Fade {
        float halfTime = 0;
        /// Rises to 1 while a scene waits to be shown, and falls to 0 after it.
        float darkness = 0;
    };

    void advanceTransition(float dt);
    void showNextScene();
    void endScene();
    void dropNextScene();
    Transform worldToPixels() const;

    Application* _application = nullptr;
    Size _frameSize{960, 640};
    std::optional<Size> _designSize;
    float _frameInterval = 1.0f / 60;
    RefPtr<Scene> _scene;
    RefPtr<Scene> _next;
    std::optional<Fade> _fade;
    bool _paused = false;
    bool _animating = true;
    bool _ended = false;
};

} // namespace engine
