/*
 * Takes one queued broadcast at a time and plays it as a fade in and out on the ticker. The
 * ticker's visibility is the only record of whether it is busy, so the function can be called
 * repeatedly and does nothing until the last broadcast has been hidden again.
 */
#include "Scenes/Arena/BroadcastTicker.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"

using JsonBox::Value;
using namespace engine;

namespace arena {

namespace {
constexpr float kFade = 0.5f;
constexpr float kShown = 5;
constexpr float kHideAfter = 7;
constexpr int kTagText = 0;
constexpr int kTagFrame = 1;
} // namespace

void tickBroadcast(Node& ticker)
{
    DatModule& data = *DatModule::sharedDatModule();
    if (ticker.isVisible() || data._broadcastQueue.size() == 0)
        return;
    // Copied, because the queue that holds it is replaced below.
    Value first = data._broadcastQueue[0]["content"];
    JsonBox::Array rest;
    const JsonBox::Array& all = data._broadcastQueue.getArray();
    // `all` refers into the queue itself, so the remainder is gathered in full before the queue is
    // overwritten.
    if (all.size() > 1)
        rest.assign(all.begin() + 1, all.end());
    data._broadcastQueue = Value(std::move(rest));
    auto* label = ticker.childByTag<Label>(kTagText);
    Node* frame = ticker.childByTag(kTagFrame);
    if (!label || !frame)
        return;
    label->setText(data.getBroadcastString(first));
    // A broadcast wider than the ticker is not shown at all.
    if (label->contentSize().width >= frame->contentSize().width * frame->scaleX())
        return;
    ticker.setVisible(true);
    for (const RefPtr<Node>& child : ticker.children())
        child->runAction(Sequence::create({FadeIn::create(kFade), Delay::create(kShown), FadeOut::create(kFade)}));
    // The children need 0.5 + 5 + 0.5 = 6 seconds; hiding after 7 leaves them time to finish
    // before the ticker counts as free.
    ticker.runAction(Sequence::create({Delay::create(kHideAfter), Hide::create()}));
}

} // namespace arena
