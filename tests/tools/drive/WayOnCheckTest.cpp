#include "drive/WayOn.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Text/Label.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace engine;
using drive::WayOnCheck;

namespace {

/// A page on the loopback interface that answers only once it is released, as a late answer comes.
class LatePage {
public:
    LatePage()
    {
        _server.Get("/late", [this](const httplib::Request&, httplib::Response& out) {
            std::unique_lock lock(_mutex);
            _releasedChanged.wait(lock, [this] { return _released; });
            out.set_content("{}", "application/json");
        });
        // One request a connection, so that stopping waits for no idle one.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    LatePage(const LatePage&) = delete;
    ~LatePage()
    {
        release();
        _server.stop();
        _listener.join();
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/late", _port); }
    void release()
    {
        {
            const std::lock_guard lock(_mutex);
            _released = true;
        }
        _releasedChanged.notify_all();
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _listener;
    std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
};

/// The check on a screen made by hand, played as the random player plays: it checks after each half
/// second, and its last resort is real touches and the back key.
class WayOnCheckTest : public EngineTest, public WayOnCheck::Player {
protected:
    void tap(Vec2 at, const std::string& what) override
    {
        taps.push_back(what);
        press(at);
        play(6);
        lift(at);
        play(1);
    }
    void pressBack() override
    {
        TouchDispatcher::shared().pressBack();
        play(1);
    }
    void wait(float seconds) override { play(int(std::lround(seconds / kFrame))); }
    double seconds() const override { return _frames * double(kFrame); }
    void note(std::string action) override { notes.push_back(std::move(action)); }

    /// Plays that long, checking every half second; gives the time of play at which the check failed.
    std::optional<double> failureWithin(double seconds)
    {
        while (this->seconds() < seconds) {
            wait(0.5f);
            try {
                _check.check();
            } catch (const std::runtime_error& error) {
                failure = error.what();
                return this->seconds();
            }
        }
        return std::nullopt;
    }

    /// A button in the middle of the screen, whose taps count.
    MenuItem* addButton(bool enabled)
    {
        MenuItem* item = MenuItem::create([this](Node*) { ++buttonTaps; });
        item->setContentSize({160, 60});
        item->setPosition({480, 320});
        item->setEnabled(enabled);
        scene()->addChild(Menu::create({item}));
        return item;
    }

    /// The late page answers in the first frame once it is due, as a held-back answer does.
    void answerLateAt(double due)
    {
        _lateDue = due;
        HttpClient::shared().send({HttpMethod::Get, _latePage.url()}, [this](const HttpResponse& response) {
            EXPECT_TRUE(response.succeeded()) << response.error;
            answeredAt = seconds();
            addButton(true);
        });
    }

    std::vector<std::string> taps;
    std::vector<std::string> notes;
    std::string failure;
    std::optional<double> answeredAt;
    int buttonTaps = 0;

private:
    void play(int frames)
    {
        for (; frames > 0; --frames) {
            if (_lateDue && seconds() >= *_lateDue) {
                _lateDue.reset();
                _latePage.release();
                HttpClient::shared().waitUntilIdle();
            }
            runFrames(1);
            ++_frames;
        }
    }

    LatePage _latePage;
    WayOnCheck _check{*this};
    int _frames = 0;
    std::optional<double> _lateDue;
};

} // namespace

TEST_F(WayOnCheckTest, AScreenThatNothingChangesIsReportedOnceItHasBeenQuietLongEnough)
{
    // A text and a button that shows but takes no touch; no answer is awaited and no timer runs.
    scene()->addChild(Label::create("城门已闭"));
    addButton(false);

    const std::optional<double> failedAt = failureWithin(30);
    ASSERT_TRUE(failedAt) << "a stuck screen passed the check";
    EXPECT_GE(*failedAt, WayOnCheck::kQuietSeconds);
    EXPECT_LT(*failedAt, WayOnCheck::kQuietSeconds + 5);
    EXPECT_THAT(failure, testing::HasSubstr("nothing took a touch, the back key changed nothing"));
    // Before it gave up, the last resort was played: the back key and taps across the screen.
    EXPECT_THAT(notes, testing::ElementsAre("nothing to touch: the back key and taps everywhere"));
    EXPECT_EQ(std::count(taps.begin(), taps.end(), "anywhere"), 9);
    EXPECT_EQ(buttonTaps, 0);
}

TEST_F(WayOnCheckTest, AScreenThatWaitsForALateAnswerIsNotReported)
{
    // Nothing to touch until the answer comes, longer after than the check waits on a quiet screen and
    // then tries everything.
    scene()->addChild(Label::create("等待回应"));
    const double due = WayOnCheck::kQuietSeconds + 8;
    answerLateAt(due);

    EXPECT_EQ(failureWithin(due + WayOnCheck::kQuietSeconds + 5), std::nullopt) << failure;
    ASSERT_TRUE(answeredAt) << "the late answer never came";
    EXPECT_GE(*answeredAt, due);
    EXPECT_TRUE(notes.empty()) << notes.front();
    EXPECT_TRUE(WayOnCheck::seesWayOn()) << "the answer's button is the way on";
}
