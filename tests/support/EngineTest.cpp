/*
 * Runs the engine without a window for each test. Construction gives it an off-screen OpenGL
 * context, an empty temporary folder and a first scene; destruction shuts it down and fails the
 * test for any warning logged or object left alive. In between, a test moves time on by fixed
 * frames, feeds touches straight to the dispatcher and reads back drawn pixels.
 */
#include "support/EngineTest.h"

#include "Engine/Drawing/Image.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Services/Files.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <fstream>

using namespace engine;

namespace {

/// An ES 2 context that needs no display, with room for a window of twice the usual size.
class OffScreenSurface {
public:
    OffScreenSurface()
    {
        constexpr EGLint kConfig[] = {EGL_SURFACE_TYPE,
                                      EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_ES2_BIT,
                                      EGL_RED_SIZE,
                                      8,
                                      EGL_ALPHA_SIZE,
                                      8,
                                      EGL_NONE};
        constexpr EGLint kSurface[] = {EGL_WIDTH, 1920, EGL_HEIGHT, 1280, EGL_NONE};
        constexpr EGLint kContext[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglInitialize(_display, nullptr, nullptr);
        eglChooseConfig(_display, kConfig, &config, 1, &count);
        _surface = eglCreatePbufferSurface(_display, config, kSurface);
        _context = eglCreateContext(_display, config, nullptr, kContext);
        if (!eglMakeCurrent(_display, _surface, _surface, _context))
            throw std::runtime_error("No off-screen OpenGL ES 2 context can be made.");
    }

    // The driver may still hold pictures and buffers that were deleted while drawing was under way, and
    // lets them go only with the context; the leak check at exit would take them for ours.
    ~OffScreenSurface()
    {
        // The context is released first, because EGL puts off destroying one that is still
        // current.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
        eglDestroySurface(_display, _surface);
    }

private:
    EGLDisplay _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};

std::filesystem::path makeTemporaryFolder()
{
    // mkdtemp writes the real name over the six X's, so the string has to be writable and is the
    // name to return.
    std::string name = std::filesystem::temp_directory_path() / "tavrosk-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("No temporary folder can be made.");
    return name;
}

} // namespace

EngineTest::EngineTest() : _folder(makeTemporaryFolder()), _objectsBefore(Ref::liveObjects())
{
    // One context serves all tests of the process: it is made for the first and destroyed at exit.
    static const OffScreenSurface surface;
    // The sink captures this test object, so the former one must be back in place before the
    // object is gone.
    _formerSink = setLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning)
            _warnings.push_back(line);
    });
    Files::shared().setPackageDirectory(_folder.string());
    Files::shared().setWritableDirectory(_folder.string());
    Director::shared().setDesignSize({960, 640});
    Director::shared().replaceScene(Scene::create());
    runFrames(1);
}

EngineTest::~EngineTest()
{
    // Shutting down comes first, so warnings logged on the way are still collected and the
    // engine's own objects are gone before the count.
    Director::shutDown();
    setLogSink(_formerSink);
    for (const std::string& warning : _warnings)
        ADD_FAILURE() << "Unexpected warning: " << warning;
    EXPECT_EQ(Ref::liveObjects(), _objectsBefore) << "Objects outlived the engine.";
    std::filesystem::remove_all(_folder);
}

void EngineTest::runFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Director::shared().tick(kFrame);
}

void EngineTest::runFor(float seconds)
{
    // Rounded, since a quotient just below a whole number would otherwise lose a frame.
    runFrames(int(std::lround(seconds / kFrame)));
}

// The same finger number must be given to moveTo() and lift() for them to continue this touch.
void EngineTest::press(Vec2 at, int finger)
{
    TouchDispatcher::shared().began(std::array{TouchPoint{finger, at}});
}

void EngineTest::moveTo(Vec2 at, int finger)
{
    TouchDispatcher::shared().moved(std::array{TouchPoint{finger, at}});
}

void EngineTest::lift(Vec2 at, int finger)
{
    TouchDispatcher::shared().ended(std::array{TouchPoint{finger, at}});
}

void EngineTest::tap(Vec2 at)
{
    press(at);
    lift(at);
}

Rgba EngineTest::pixelAt(Vec2 at)
{
    Director& director = Director::shared();
    director.render();
    const Vec2 pixel = director.worldToPixel(at);
    // worldToPixel() counts rows from the top and readPixels() from the bottom: in a frame 640
    // high, 100.5 becomes floor(539.5) = 539.
    const Vec2 fromBottom{std::floor(pixel.x), std::floor(director.frameSize().height - pixel.y)};
    return Renderer::shared().readPixels({fromBottom, {1, 1}}).pixels.at(0);
}

void EngineTest::writeFile(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path path = _folder / name;
    // The name may contain folders. The stream closes at the end of its statement, so the bytes
    // are written out on return.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
