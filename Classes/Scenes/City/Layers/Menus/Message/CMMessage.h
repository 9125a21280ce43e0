#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

namespace engine {
class Label;
}
struct Reply;
class YKVList;

/// The inbox: the messages that the server sent, newest first, each with its time and an unread mark;
/// a fight's message carries a link that replays it in the battle scene.
class CMMessage : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_message.ccbi", kPlaceMenu};
    /// Only so many fights of one inbox get a replay link.
    static constexpr int kMaxReplayLinks = 10;
    static constexpr float kCloseSeconds = 0.05f;

    static CMMessage* create() { return engine::make<CMMessage>(); }

    /// Fills one row with the message; the row's tag is the message's place in the listed messages.
    void setMessage(engine::Node* row, const JsonBox::Value& message);
    /// The messages that this opening lists, as they were when the server answered.
    const JsonBox::Value& listed() const { return _listed; }

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void refresh();
    void onResultRefreshMessages(const Reply& reply);
    void buildNextRow();
    void onReplay(engine::Node* sender);
    void onResultRequestReplayById(const Reply& reply);
    void onButtonCloseView();

    int _nextRow = 0;
    int _replayLinks = 0;
    bool _closing = false;
    JsonBox::Value _listed = JsonBox::Value(JsonBox::Array{});

    engine::RefPtr<engine::Node> _labelTitle;
    engine::RefPtr<YKVList> _messageList;
    engine::RefPtr<engine::Label> _messageTips;
};
using CMMessageLoader = engine::LoaderFor<CMMessage>;
