// The text of a rich text box, with its colour and picture markers, laid out at a width that the first
// byte chooses. Texts come from tables and from the server, so any bytes must lay out.

#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Overlays/Components/NUITextBox.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr float kFontSize = 20;
constexpr std::size_t kMaxText = 4096;

/// An ES 2 context that needs no display.
void makeOffScreenContext()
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

std::string g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    makeOffScreenContext();
    std::string name = (std::filesystem::temp_directory_path() / "tavrosk-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    g_folder = name;
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    engine::Files::shared().setPackageDirectory(g_folder);
    engine::Files::shared().setWritableDirectory(g_folder);
    engine::Director::shared().setDesignSize({960, 640});
    engine::Director::shared().replaceScene(engine::Scene::create());
    engine::Director::shared().tick(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > kMaxText)
        return 0;
    const float width = float(data[0]) * 4;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        const engine::RefPtr<NUITextBox> box = NUITextBox::create(text, "", kFontSize, {width, 0});
        if (!(box->contentSize().height >= 0))
            std::abort();
    }
    // Frees the box and its labels.
    engine::Director::shared().tick(0);
    return 0;
}
