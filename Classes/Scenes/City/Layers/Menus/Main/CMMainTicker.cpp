// The menu bar's two tickers: broadcasts of players, and the server's own timed broadcast.

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/MarqueeLayer.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"

#include <cmath>

using JsonBox::Value;
using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kShortShowSeconds = 5;
/// Points a scrolling text moves each second.
constexpr float kScrollSpeed = 30;
/// The ticker's ground keeps this much clear of the text on either side together.
constexpr float kGroundMargin = 150;
// Covers the fade in and the fade out, 0.5 s each, and leaves a second to spare before the ticker
// is hidden.
constexpr float kFreeAfterSeconds = 2;
constexpr float kLeastBackendRate = 30;
constexpr float kBackendFontSize = 20;

// Copies everything after the first entry into a new array; one entry or none gives an empty
// array. The copy must be complete before the assignment, since `all` refers to the queue's own
// contents.
void dropFirst(Value& queue)
{
    JsonBox::Array rest;
    const JsonBox::Array& all = queue.getArray();
    if (all.size() > 1)
        rest.assign(all.begin() + 1, all.end());
    queue = Value(std::move(rest));
}

} // namespace

void CMMain::showBoardcast(float)
{
    DatModule& data = *DatModule::sharedDatModule();
    // The ticker's visibility doubles as its busy flag: while a broadcast shows, the others wait
    // in the queue.
    if (m_pNodeBoardcast->isVisible() || data._broadcastQueue.size() == 0)
        return;
    Value entry = data._broadcastQueue[0]["content"];
    const std::string text = data.getBroadcastString(entry);
    auto* label = m_pNodeBoardcast->childByTag<Label>(kTagTickerText);
    Node* ground = m_pNodeBoardcast->childByTag(kTagTickerGround);
    // The entry leaves the queue before the nodes are checked, so it is used up even if nothing
    // can be shown.
    dropFirst(data._broadcastQueue);
    if (!label || !ground)
        return;
    m_pNodeBoardcast->setVisible(true);
    label->setText(text);

    const float scale = Director::shared().contentScale();
    const float textWidth = label->contentSize().width;
    const float room = ground->contentSize().width - kGroundMargin / scale;
    float seconds = kShortShowSeconds;
    // With a ground of 600 points and a content scale of 1 the room is 450. A text of 460 scrolls
    // for ceil(460 / 30) = 16 s, while one of 400 stands still for 5 s.
    if (textWidth >= room) {
        seconds = std::ceil(textWidth / kScrollSpeed);
        scrollTicker(label, ground, seconds);
    } else {
        for (const RefPtr<Node>& child : m_pNodeBoardcast->children())
            child->runAction(Sequence::create(
                {FadeIn::create(kFadeSeconds), Delay::create(kShortShowSeconds), FadeOut::create(kFadeSeconds)}));
    }
    // Hiding frees the ticker for the next broadcast, so it must come after scrollTicker has put
    // the label back. A 16 s scroll ends with its fades at 17 s, and the ticker hides at 18 s.
    m_pNodeBoardcast->runAction(Sequence::create({Delay::create(seconds + kFreeAfterSeconds), Hide::create()}));
}

void CMMain::scrollTicker(Label* label, Node* ground, float seconds)
{
    const Size room{ground->contentSize().width - kGroundMargin / Director::shared().contentScale(),
                    ground->contentSize().height};
    const Vec2 home = label->position();
    MarqueeLayer* clip = MarqueeLayer::createWithContentSize(room);
    clip->setAnchor({0, 0});
    // The label's position is its centre and the clip's is its lower left corner, hence the half
    // size taken off.
    clip->setPosition(home - Vec2{room.width / 2, room.height / 2});
    m_pNodeBoardcast->addChild(clip);

    // This reference keeps the label alive while it has no parent, between leaving the ticker and
    // joining the clip.
    const RefPtr<Label> keep = label;
    label->removeFromParent(false);
    // The text starts with its left edge in the middle of the clip and moves left by its own
    // width, so it ends with its right edge there.
    label->setAnchor({0, 0.5f});
    label->setPosition({room.width / 2, room.height / 2});
    clip->addChild(label);

    ground->runAction(
        Sequence::create({FadeIn::create(kFadeSeconds), Delay::create(seconds), FadeOut::create(kFadeSeconds)}));
    // Held weakly, so an action running inside the ticker does not keep the ticker itself alive.
    const WeakPtr<Node> ticker = m_pNodeBoardcast.get();
    label->runAction(Sequence::create({
        FadeIn::create(kFadeSeconds),
        MoveBy::create(seconds, {-label->contentSize().width, 0}),
        FadeOut::create(kFadeSeconds),
        Call::create([keep, clip = RefPtr<MarqueeLayer>(clip), ticker, home] {
            // Undoes the setup: the label leaves the clip before the clip goes, then gets back its
            // centre anchor, its place and its tag. Without the tag showBoardcast would not find
            // it for the next text.
            keep->removeFromParent(false);
            clip->removeFromParent();
            if (Node* node = ticker.get()) {
                keep->setAnchor({0.5f, 0.5f});
                keep->setPosition(home);
                node->addChild(keep, 0, kTagTickerText);
            }
        }),
    }));
}

void CMMain::showBackendBoardcast(float)
{
    const Value& broadcast = DatModule::sharedDatModule()->_backendBroadcast;
    if (broadcast.isNull())
        return;
    const Clock& clock = Clock::shared();
    const auto now = static_cast<std::int64_t>(clock.now());
    if (broadcast["end_time"].getInt64() <= now)
        return;
    // The rate may come as a float or as an integer. Anything under 30 s is raised to 30, so a
    // rate of 10 waits 30 s.
    const float rate = std::max(broadcast["rate"].getFloat() > 0 ? broadcast["rate"].getFloat()
                                                                  : float(broadcast["rate"].getInt()),
                                kLeastBackendRate);
    const auto sinceQueued = std::chrono::duration<float>(clock.preciseNow() - _backendQueuedAt).count();
    if (sinceQueued <= _backendInterval)
        return;
    scheduleOnce("addBackendBoardcast", rate, [this] { addBackendBoardcast(0); });
    const float width = Label::measure(broadcast["message"].getString(), kBackendFontSize).width;
    // The next round waits for the rate plus the time the text needs to scroll by: a rate of 60
    // and a width of 300 give 60 + 10 = 70 s. As this is never less than the rate, the timer set
    // above is due before it is set again.
    _backendInterval = rate + std::ceil(width / kScrollSpeed);
    _backendQueuedAt = clock.preciseNow();
}

void CMMain::addBackendBoardcast(float)
{
    DatModule& data = *DatModule::sharedDatModule();
    // Tested again because the broadcast may have been cleared while the timer ran.
    if (data._backendBroadcast.isNull())
        return;
    // Wrapped under "content", the key that showBoardcast reads from a queued entry.
    data.processBroadcasts({Value(JsonBox::Object{{"content", data._backendBroadcast["message"]}})});
}
