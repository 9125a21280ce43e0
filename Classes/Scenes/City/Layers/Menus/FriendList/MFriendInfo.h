#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class MenuItem;
class Node;
class Sprite;
} // namespace engine
struct Reply;

/// The card of another player: portrait, formation, name, four values, and the buttons to ask them to be
/// friends and to see their formation. Lists of players open it for one of their entries, either as an
/// ordinary player (rank and win rate) or as a celebrity (honour and samurai level).
class MFriendInfo : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_friend_info.ccbi", kPlaceCard};
    /// The card's own loading overlay lies just above it.
    static constexpr int kZLoading = 1;
    /// The widest the name is drawn, and the step its font shrinks by.
    static constexpr float kNameWidth = 140;
    static constexpr float kNameShrink = 3;
    static constexpr float kCelebrityCaptionSize = 20;

    static MFriendInfo* create() { return engine::make<MFriendInfo>(); }

    virtual std::string getUuid() const { return _uuid; }
    virtual void setUuid(std::string uuid) { _uuid = std::move(uuid); }
    virtual int getStatus() const { return _status; }
    virtual void setStatus(int status) { _status = status; }

    /// Shows both buttons and the tip line, for a filling that then hides what does not apply.
    void showAllActions();
    /// Fills the card as an ordinary player.
    void updateUserInfo(const JsonBox::Value& entry);
    /// Fills the card as a celebrity; without `showFormation` the formation picture stays hidden.
    void updateCelebrityInfo(const JsonBox::Value& entry, bool showFormation);

    /// Where the card's alerts and the formation view go: the origin of a centred 960 x 640 design.
    static engine::Vec2 designOrigin();

    /// The name's label size and the size of the per-character labels: while the label is too wide, a
    /// working size drops by a step and the label is set a step below it; never below a readable size.
    static std::pair<float, float> fitNameSizes(engine::Label& label, float width);

private:
    void bind(engine::Binder& file) override;

    void onButtonAddFriend();
    void onButtonShowUserInfo();
    void onButtonCloseView();
    void onSendingInvitationSucceeded(const Reply& reply);

    void updateCommon(const JsonBox::Value& entry);
    void showOnParent(const std::string& text);

    std::string _uuid;
    int _status = 0;
    int _fromArena = 0;

    engine::RefPtr<engine::Node> _portraitFrame;
    engine::RefPtr<engine::Node> _nodeInfoCard;
    engine::RefPtr<engine::Label> _labelTitle;
    engine::RefPtr<engine::Label> _labelName;
    engine::RefPtr<engine::Label> _labelLevel;
    engine::RefPtr<engine::Label> _labelRank;
    engine::RefPtr<engine::Label> _labelWins;
    engine::RefPtr<engine::Label> _labelLastLoginTime;
    engine::RefPtr<engine::Label> _labelValueLevel;
    engine::RefPtr<engine::Label> _labelValueRank;
    engine::RefPtr<engine::Label> _labelValueWins;
    engine::RefPtr<engine::Label> _labelValueLastLoginTime;
    engine::RefPtr<engine::Label> _labelTip;
    engine::RefPtr<engine::MenuItem> _buttonFunc1;
    engine::RefPtr<engine::MenuItem> _buttonFunc;
    engine::RefPtr<engine::Label> _labelButtonAddFriend;
    engine::RefPtr<engine::Label> _labelButtonShowInfo;
    engine::RefPtr<engine::Sprite> _portraitFormation;
    engine::RefPtr<engine::Sprite> _portrait;
};
using MFriendInfoLoader = engine::LoaderFor<MFriendInfo>;
