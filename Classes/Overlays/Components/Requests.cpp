/*
 * Sends requests for a menu and routes each answer through one ReplyReceiver per ask. On an answer
 * the receiver removes its overlay, runs the standard handling and then, if the menu is still
 * running, may call the handler. It holds the menu weakly, so a closed menu costs the handler call
 * but not the merge.
 */
#include "Overlays/Components/Requests.h"

#include "Modules/NetModule.h"
#include "Overlays/Components/LoadingLayer.h"

namespace {

/// Hears the answer to one request on a menu's behalf, so that the menu may close meanwhile.
class ReplyReceiver : public engine::Ref {
public:
    // The menu must exist here; its parent is noted now, because a menu that has closed can no
    // longer name one for the alert.
    ReplyReceiver(engine::Node* menu, ReplyHandler handler, const AskOptions& options)
        : _menu(menu), _parent(menu->parent()), _handler(std::move(handler)), _options(options)
    {
    }

    void showOverlay(engine::Node* menu)
    {
        if (!_options.overlay)
            return;
        _overlay = LoadingLayer::read(menu);
        menu->addChild(_overlay, _options.overlayZ, kTagLoading);
    }

    void onReply(engine::Node*, void* data)
    {
        const auto& answer = *static_cast<const JsonBox::Value*>(data);
        const Reply reply{answer["request"], answer["response"], _options.requireResultOne};
        // By identity: the menu may show another overlay of the same tag by now.
        if (engine::Node* overlay = _overlay.get())
            overlay->removeFromParent();
        engine::Node* menu = _menu.get();
        const bool menuShows = menu && menu->isRunning();
        engine::Node* parent = menuShows && menu->parent() ? menu->parent() : _parent.get();
        AskOptions options = _options;
        // The handler won't run for a closed menu, so the patch it would have taken is merged by
        // the standard handling instead.
        options.handlerTakesPatch = _options.handlerTakesPatch && menuShows;
        const bool succeeded = handleReplyStandard(parent, reply, options);
        if (menuShows && (succeeded || _options.handleFailure))
            _handler(reply);
    }

private:
    engine::WeakPtr<engine::Node> _menu;
    engine::WeakPtr<engine::Node> _parent;
    engine::WeakPtr<engine::Node> _overlay;
    ReplyHandler _handler;
    AskOptions _options;
};

} // namespace

void askServer(engine::Node* menu, ReplyHandler handler, const std::string& name,
               std::vector<JsonBox::Value> args, const AskOptions& options)
{
    NetModule* batch = NetModule::create(menu, options.clearPending);
    auto* receiver = engine::make<ReplyReceiver>(menu, std::move(handler), options);
    batch->addRequest(receiver, &ReplyReceiver::onReply, name, std::move(args));
    batch->send();
    receiver->showOverlay(menu);
}

void askServerBatch(engine::Node* menu, std::vector<Ask> asks)
{
    if (asks.empty())
        return;
    // The first ask speaks for the batch: its clearPending counts here and its overlay options
    // below, and the overlay goes when that ask's answer is in. Those options of later asks have
    // no effect.
    NetModule* batch = NetModule::create(menu, asks.front().options.clearPending);
    std::vector<ReplyReceiver*> receivers;
    for (Ask& ask : asks) {
        receivers.push_back(engine::make<ReplyReceiver>(menu, std::move(ask.handler), ask.options));
        batch->addRequest(receivers.back(), &ReplyReceiver::onReply, ask.name, std::move(ask.args));
    }
    batch->send();
    receivers.front()->showOverlay(menu);
}
