#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "UIExt/YKNativeTextField.h"
#include "Json/Value.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class NUIAlert;
struct Reply;
class YKVList;

/// The support mailbox: the inbox tab lists the player's letters with the time of support's answer and
/// an unread mark, and a letter's title opens its answer; the send tab writes a new letter, its title in
/// a one-line field and its text in the device's own text view.
class MMail : public engine::Layer, public engine::Bindable, public YKNativeTextFieldDelegate {
public:
    static constexpr MenuSpec kMenu{"menu_options_mail.ccbi", kPlaceOnMenu};
    static constexpr int kTitleLength = 18;

    // The batches of the mailbox, told apart by their tag.
    static constexpr int kMailBatchSend = 0;
    static constexpr int kMailBatchFetch = 1;
    static constexpr int kMailBatchStatus = 2;

    static MMail* create() { return engine::make<MMail>(); }

    void setMessage(engine::Node* row, const JsonBox::Value& mail);
    void readMail(engine::Node* sender);
    void onButtonResult(NUIAlert* alert);
    bool receiveMode() const { return _receiveMode; }
    YKNativeTextField* titleField() const { return _titleField.get(); }

    void onEnter() override;
    void onExit() override;

    void onTextFieldAttachWithIME(YKNativeTextField*) override {}
    void onTextFieldDetachWithIME(YKNativeTextField*) override {}
    void onTextFieldReturn(YKNativeTextField*) override {}

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onDoNothing() {}
    void onButtonCloseView();
    void onButtonSendBox();
    void onButtonReceiveBox();
    void onButtonSendMail();
    void send(int batch, const std::string& name, std::vector<JsonBox::Value> args, bool overlay);
    void onReply(int batch, const Reply& reply);
    void buildNextRow();
    void showAlert(const std::string& text);
    /// The native views show only on the send tab, while no alert covers the mailbox.
    void showNativeViews();
    void hideNativeViews();
    bool titleFieldShows() const;

    engine::RefPtr<YKNativeTextField> _titleField;
    bool _receiveMode = false;
    int _nextRow = 0;

    engine::RefPtr<engine::Node> _labelTitle;
    engine::RefPtr<YKVList> _mailsList;
    engine::RefPtr<engine::Label> _messageTips;
    engine::RefPtr<engine::Sprite> _sprTab1;
    engine::RefPtr<engine::Sprite> _sprTab2;
    engine::RefPtr<engine::Node> m_nodeForSend;
    engine::RefPtr<engine::Node> m_nodeForReveice;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelContent;
    engine::RefPtr<engine::Sprite> m_newIconSprite;
};
using MMailLoader = engine::LoaderFor<MMail>;

/// The answer to one letter of the mailbox; its tag is the letter's place in the mailbox's list.
class CMMailInfo : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_options_mail_info.ccbi", kPlaceSheet};
    static constexpr float kFontSize = 20;

    static CMMailInfo* create() { return engine::make<CMMailInfo>(); }

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonOK();

    bool _filled = false;
    engine::RefPtr<engine::Node> _labelTitle;
    engine::RefPtr<engine::Label> _labelOK;
    engine::RefPtr<YKVList> m_pVListMailInfo;
};
using CMMailInfoLoader = engine::LoaderFor<CMMailInfo>;
