#pragma once

// What the fuzz targets that lay out text or play scenes share: a GL context and an engine with a
// running scene over an empty temporary folder.

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

/// An ES 2 context that needs no display.
inline void makeOffScreenContext()
{
    constexpr EGLint kConfig[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,     8,               EGL_ALPHA_SIZE,      8,
                                  EGL_NONE};
    constexpr EGLint kSurface[] = {EGL_WIDTH, 64, EGL_HEIGHT, 64, EGL_NONE};
    constexpr EGLint kContext[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglInitialize(display, nullptr, nullptr);
    eglChooseConfig(display, kConfig, &config, 1, &count);
    const EGLSurface surface = eglCreatePbufferSurface(display, config, kSurface);
    if (!eglMakeCurrent(display, surface, surface, eglCreateContext(display, config, nullptr, kContext)))
        std::abort();
}

/// The engine, silent, on a context of its own, with a running scene; its folder is removed at exit.
inline const std::string& startEngine()
{
    static std::string folder;
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    makeOffScreenContext();
    std::string name = (std::filesystem::temp_directory_path() / "tavrosk-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    folder = name;
    std::atexit([] { std::filesystem::remove_all(folder); });
    engine::Files::shared().setPackageDirectory(folder);
    engine::Files::shared().setWritableDirectory(folder);
    engine::Director::shared().setDesignSize({960, 640});
    engine::Director::shared().replaceScene(engine::Scene::create());
    engine::Director::shared().tick(0);
    return folder;
}

} // namespace fuzz
