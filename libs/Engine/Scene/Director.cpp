/*
 * Drives each frame in two halves: tick() advances the timers and then any scene change, and
 * render() draws the running scene with the fade's black veil on top. A requested scene waits in
 * _next until advanceTransition() swaps it in, at once without a fade or at full darkness with
 * one. A scene that leaves is told to exit before it is cleaned up, and both happen before the new
 * one enters.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Base/Service.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/Settings.h"

#include <algorithm>

namespace engine {

Director& Director::shared()
{
    return service<Director>();
}

void Director::shutDown()
{
    Director& director = shared();
    // The running scene goes first, since its exit handlers may ask for another scene, which the
    // next line then drops.
    director.endScene();
    director.dropNextScene();
    // Callbacks may hold nodes and textures, which must go while the other services still exist.
    Scheduler::shared().clear();
    releaseServices();
}

bool Director::launch(Application& application)
{
    _application = &application;
    return application.onLaunch();
}

void Director::enterBackground()
{
    TouchDispatcher::shared().cancelAll();
    if (_application)
        _application->onEnterBackground();
    // Flushed last, so that settings the application changes in its handler are included.
    Settings::shared().flush();
}

void Director::enterForeground()
{
    if (_application)
        _application->onEnterForeground();
}

Rect Director::viewport() const
{
    const Size design = windowSize();
    // The smaller ratio makes the design area fit both ways. A 960 by 640 design on 1920 by 1080
    // pixels has ratios of 2 and 1.6875, so it covers 1620 by 1080 with 150 pixels left over on
    // either side.
    const float scale = std::min(_frameSize.width / design.width, _frameSize.height / design.height);
    const Size size{std::max(1.0f, std::round(design.width * scale)),
                    std::max(1.0f, std::round(design.height * scale))};
    return {
        {std::floor((_frameSize.width - size.width) / 2), std::floor((_frameSize.height - size.height) / 2)},
        size};
}

Transform Director::worldToPixels() const
{
    const Rect area = viewport();
    const Size design = windowSize();
    // World y points up and surface y down, hence the negative d; world y 0 lands on the lower
    // edge of the area.
    return {.a = area.size.width / design.width,
            .d = -area.size.height / design.height,
            .tx = area.minX(),
            .ty = _frameSize.height - area.minY()};
}

void Director::tick(float dt)
{
    // A pause holds back scene changes too, but autoreleased objects are still let go.
    if (!_paused) {
        Scheduler::shared().update(dt);
        advanceTransition(dt);
    }
    drainAutoreleased();
}

void Director::render()
{
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(viewport(), windowSize());
    if (_scene)
        _scene->visit(renderer, {});
    if (_fade) {
        const Quad veil = Quad::upright({{}, windowSize()}, {0, 0, 0, std::uint8_t(255 * _fade->darkness)});
        renderer.draw(nullptr, {}, {&veil, 1}, {});
    }
    renderer.endFrame();
}

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    if (!scene)
        return;
    // Asking again for the scene that already waits must not clean it up.
    if (scene != _next)
        dropNextScene();
    _next = scene;
    // Half the time darkens and half clears. With no scene on screen the fade starts at 1, so the
    // new scene is shown in the next step.
    if (fadeSeconds <= 0)
        _fade.reset();
    else
        // A fade that interrupts another goes on from the darkness that has been reached.
        _fade = Fade{fadeSeconds / 2, _fade ? _fade->darkness : _scene ? 0.0f : 1.0f};
}

void Director::advanceTransition(float dt)
{
    if (!_fade) {
        if (_next)
            showNextScene();
        return;
    }
    const float change = dt / _fade->halfTime;
    // A half time of 0.5 and a dt of 0.1 change the darkness by 0.2. The clamp lands exactly on 0
    // or 1, which the equality tests below rely on.
    _fade->darkness = std::clamp(_fade->darkness + (_next ? change : -change), 0.0f, 1.0f);
    if (_next && _fade->darkness == 1) {
        showNextScene();
    } else if (!_next && _fade->darkness == 0) {
        // Reset first, so that isInTransition() is already false in the handlers that follow.
        _fade.reset();
        _scene->finishEntering();
    }
}

void Director::showNextScene()
{
    // The old scene may ask for yet another one as it leaves; that one is shown instead.
    endScene();
    // _next is emptied before enter(), so a scene requested while this one enters stays queued.
    _scene = std::exchange(_next, nullptr);
    _scene->enter();
    if (!isInTransition())
        _scene->finishEntering();
}

void Director::endScene()
{
    if (!_scene)
        return;
    TouchDispatcher::shared().cancelAll();
    _scene->exit();
    _scene->cleanUp();
    autorelease(std::exchange(_scene, nullptr));
}

void Director::dropNextScene()
{
    const RefPtr<Scene> next = std::exchange(_next, nullptr);
    // When the waiting scene is also the running one, cleaning it up would stop its timers and
    // actions while it is on screen.
    if (!next || next == _scene)
        return;
    next->cleanUp();
    autorelease(next);
}

} // namespace engine
