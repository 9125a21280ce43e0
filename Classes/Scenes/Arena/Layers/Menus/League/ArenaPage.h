#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/StagedFill.h"
#include "Scenes/Arena/ArenaNames.h"

#include <string>

namespace engine {
class Label;
class MenuItem;
class ParticleEmitter;
class Sprite;
}
class CMArenaMain;
class MFriendInfo;
class YKVList;

/// What the league, the friend match and the challenge ladder share: the corps' formation beside a list
/// of rivals, a start button with its fire, and the fight that the server computes and the battle scene
/// replays.
class ArenaPage : public engine::Layer, public engine::Bindable {
public:
    static constexpr const char* kRowFile = "arena_list_item.ccbi";

    // The parts of a rival's row, by tag.
    static constexpr int kTagRowSelect = 1;
    static constexpr int kTagRowHighlight = 2;
    static constexpr int kTagRowHighlightEdge = 4;
    static constexpr int kTagRowName = 5;
    static constexpr int kTagRowLevel = 6;
    static constexpr int kTagRowScorePanel = 7;
    static constexpr int kTagRowOtherPanel = 8;
    static constexpr int kTagRowThirdPanel = 9;
    static constexpr int kTagRowDetail = 10;
    static constexpr int kTagRowDetailEdge = 11;
    static constexpr int kTagRowRank = 12;
    static constexpr int kTagRowOwnPortrait = 13;
    static constexpr int kTagRowPortrait = 14;

    /// Puts the head of a samurai template in a row's own portrait holder, in place of the rivals' portrait.
    static void putHeadPortrait(engine::Node& row, const std::string& sid);

    /// The heights of the top bar and the league panel of the HUD on an arena layer.
    static std::pair<float, float> hudHeightsOn(const engine::Node* layer);

    int selectedIndex() const { return _selected; }
    const JsonBox::Value& rivals() const { return _rivals; }

protected:
    void bindCommon(engine::Binder& file);
    /// The places that depend on the window's height, the list clipped, and the start locked until the
    /// list is filled.
    void layOutOnLoad(YKVList& list);
    /// Stretches the list and its background over the height that the HUD leaves, less `margin`; the
    /// list keeps `inset` inside its background (both in design points).
    void fitList(YKVList& list, engine::Node& background, float margin, float inset) const;
    /// The HUD's top bar and league panel heights, with their defaults when the HUD is missing.
    std::pair<float, float> hudHeights() const { return hudHeightsOn(parent()); }
    CMArenaMain* hud() const;
    /// How the pages ask the server: their own loading overlay, and refusals told by the page itself.
    static AskOptions askOptions();

    /// The nine cells of the formation: who stands where, and which places the formation has not opened.
    void updateFormation();
    void startFormationPreview();

    void setStartEnabled(bool enabled);
    void showFire(bool shown, bool restart);
    void showNotice(const std::string& text);
    void hideNotice();

    /// Creates every row at once, then fills one every 0.1 s; `done` runs after the last.
    void fillRows(YKVList& list, std::function<void()> done);
    /// A row of the league, by default: the head, the score and the win rate.
    virtual void fillRow(engine::Node& row, const JsonBox::Value& rival) { fillScoreRow(row, rival, "Helvetica-Bold"); }
    /// Fills the portrait, the name and the level of a rival's row.
    void fillRowHead(engine::Node& row, const JsonBox::Value& rival, const arena::NameLayout& name);
    /// The head with its name in `font`, then the score and the win rate, and no rank.
    void fillScoreRow(engine::Node& row, const JsonBox::Value& rival, const char* font);
    void selectRow(int index);
    virtual void onRowSelected(int) {}
    int rowIndexOf(engine::Node* sender, int depth) const;
    /// The node that a scene file bound to `member`, anywhere below `root`.
    static engine::Node* findMember(engine::Node& root, std::string_view member);

    /// The rival's card: the row chosen, the card filled by `fillCard` and shown over the page, or over
    /// the whole arena when `cardOverArena`.
    void onButtonDetail(engine::Node* sender);
    virtual void fillCard(MFriendInfo& card, const JsonBox::Value& rival) = 0;
    virtual bool cardOverArena() const { return false; }

    /// Sends the fight against the selected rival, first asking when the corps lacks too much health.
    void startBattle(const std::string& request, bool centredQuestion);
    void sendBattle(const std::string& request);
    /// The fight's answer: a refusal is told on the page; a fight is kept as the battle to replay, of
    /// `battleType`, with the reward of a win, and the battle scene takes over.
    void onResultBattle(const Reply& reply);
    virtual int battleType() const = 0;
    /// What a win brings, read before the answer is merged.
    virtual JsonBox::Value rewardOf(const Reply& reply) const = 0;
    /// What the page keeps of the outcome in the player state, before the answer is merged.
    virtual void keepOutcome(const Reply&, bool /*won*/) {}

    JsonBox::Value _rivals = JsonBox::Value(JsonBox::Array{});
    int _selected = -1;
    StagedFill _fill;
    engine::WeakPtr<YKVList> _list;

    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Node> m_pNodeStartButton;
    engine::RefPtr<engine::Node> m_pNodeFormation;
    engine::RefPtr<engine::MenuItem> m_pMenuItemStartBattle;
    engine::RefPtr<engine::Label> m_pLabelStartBattle;
    engine::RefPtr<engine::ParticleEmitter> m_pParticleFire;
    engine::RefPtr<engine::Sprite> m_pSpriteVs;
    engine::RefPtr<engine::Node> _nodeTagTableTips;
    engine::RefPtr<engine::Label> _labelTagTableTips;
};
