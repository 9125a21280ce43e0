#include "Stage.h"

#include "LoginRoad.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Random.h"
#include "Modules/NetModule.h"
#include "desktop/Folders.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace engine;
using namespace std::chrono;

namespace drive {
namespace {

constexpr int kFramesPerSecond = 60;
/// Drawing is most of a frame's cost; this is often enough to find the faults in it.
constexpr int kFramesPerDrawing = 10;

constexpr hours kUtcOffset{8};
constexpr auto kStartTime = sys_days{2025y / April / 7} + 10h - kUtcOffset;
constexpr std::uint64_t kSeed = 1;

} // namespace

int Stage::framesIn(float seconds)
{
    return std::max(1, int(std::lround(seconds * kFramesPerSecond)));
}

Stage::Stage(const desktop::Options& options, WarningWatch& warnings)
    : _dataDirectory(options.dataDirectory), _window(desktop::Surface::OffScreen, options.width, options.height),
      _session(_window, options.dataDirectory), _servers(options, options.dataDirectory, kSeed),
      _warnings(warnings), _framesPerDrawing(kFramesPerDrawing)
{
    Clock::shared().fix(kStartTime.time_since_epoch());
    Clock::shared().setUtcOffset(kUtcOffset);
    Random::shared().seed(kSeed);
    NetModule::setSendObserver([this](const std::string& batch) {
        const JsonBox::Value requests = JsonBox::Value::parse(batch);
        for (const JsonBox::Value& request : requests.getArray())
            _requests.push_back(request.toJson());
    });
}

Stage::~Stage()
{
    NetModule::setSendObserver({});
}

server::PracticeServer& Stage::practiceServer() const
{
    if (!_servers.practice())
        throw std::runtime_error("there is no practice server beside --router");
    return *_servers.practice();
}

void Stage::launch(const std::optional<std::string>& profile, const std::optional<std::string>& at)
{
    if (std::exchange(_launched, true))
        throw std::runtime_error("the game has been launched already");
    if (at && *at != "city")
        throw std::runtime_error("a journey can start only in the city, not at " + *at);
    if (profile)
        practiceServer().setProfile(*profile);
    _session.launch();
    step();
    if (at)
        playToTown(*this);
}

void Stage::step()
{
    waitForNetwork();
    Clock::shared().advance(1.0 / kFramesPerSecond);
    Director::shared().tick(1.0f / kFramesPerSecond);
    if (_frame++ % _framesPerDrawing == 0)
        draw();
    _warnings.check();
}

void Stage::waitForNetwork()
{
    // On this clock the network takes no time, however slow the machine is, except for an answer that
    // the practice server holds back on purpose: that one comes in the first frame after it is due.
    constexpr milliseconds kPoll{2};
    server::PracticeServer* practice = _servers.practice();
    while (!HttpClient::shared().waitUntilIdleFor(kPoll)) {
        const auto due = practice ? practice->lateAnswerDue() : std::nullopt;
        if (due && Clock::shared().now() < *due)
            return;
    }
}

double Stage::seconds() const
{
    return double(_frame) / kFramesPerSecond;
}

void Stage::wait(float seconds)
{
    for (int frames = framesIn(seconds); frames > 0; --frames)
        step();
}

void Stage::draw()
{
    Director::shared().render();
    // The game's window waits for each frame when it presents it. Off screen nothing would: the software
    // driver would queue frame after frame and keep every queued frame's commands.
    glFinish();
}

std::string Stage::shoot(const std::string& name)
{
    std::filesystem::path path = name;
    if (!path.has_parent_path())
        path = std::filesystem::path(desktop::programDirectory()).parent_path() / "shots" / name;
    if (path.extension() != ".png")
        path += ".png";

    draw();
    const Image picture = Renderer::shared().readPixels({{}, _window.pixelSize()});
    if (!Files::makeDirectories(path.parent_path()) || !picture.writePng(path))
        throw std::runtime_error(path.string() + " cannot be written");
    return path;
}

} // namespace drive
