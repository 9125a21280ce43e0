#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine
struct Reply;
class YKUILayer;
class YKVList;

/// Another player's battle line-up, read only: the formations the player owns with the active one
/// marked, the samurai on the spots of the active formation, and a panel for one of them with pages for
/// its combination skill and the player's family mark. The panel opens the samurai's full sheet.
class MFormationUserInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_form_userinfo.ccbi", kPlaceCard};
    static constexpr const char* kFormationRowFile = "menu_form_formation_item.ccbi";
    static constexpr const char* kSpotFile = "menu_form_samuri_item.ccbi";

    static MFormationUserInfo* create() { return engine::make<MFormationUserInfo>(); }

    virtual std::string getcurrentSamuriUUid() const { return _currentSamuri; }
    virtual void setcurrentSamuriUUid(std::string uuid) { _currentSamuri = std::move(uuid); }

    /// The uid of the player to show; one that holds "_" is of another game server.
    std::string _targetUid;
    bool _isTopPlayer = false;

    void syncHttpData();
    void setCurrentDisplayingSamuri(const std::string& uuid);
    int page() const { return _page; }

    void onEnter() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onHttpPlayerDetailCompleted(const Reply& reply);
    void initFormationList();
    void initFormationSamuriCorp();
    void fillSpot(int spot);
    void onButtonClose();
    void onButtonSamuriSelected(engine::Node* sender);
    void onButtonSkillRight();
    void onButtonSamuriInfo();
    void fillFirstSkill();
    void showSkillPage(bool combination);
    void showFamilyPage();

    std::string _currentSamuri;
    bool _asked = false;
    int _page = 0;
    JsonBox::Value _samurai;
    JsonBox::Value _item;
    JsonBox::Value _corp;
    JsonBox::Value _formation;
    JsonBox::Value _family;

    engine::RefPtr<YKVList> m_pVListFormation;
    engine::RefPtr<engine::Node> m_pNodeFamily;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelExp;
    engine::RefPtr<engine::Label> m_pLabelTrooper;
    engine::RefPtr<YKUILayer> m_pLayerExp;
    engine::RefPtr<engine::Label> m_pLabelLeaderShip;
    engine::RefPtr<engine::Label> m_pLabelAtk;
    engine::RefPtr<engine::Label> m_pLabelDef;
    engine::RefPtr<engine::Node> m_pNodeSkills;
    engine::RefPtr<engine::Label> m_pLabelSkill1;
    engine::RefPtr<engine::Label> m_pLabelSkill2;
    engine::RefPtr<engine::Label> m_pLabelSkill3;
    engine::RefPtr<engine::Label> m_pLabelSkillTitle;
    engine::RefPtr<engine::Node> m_pNodeSamuris;
    engine::RefPtr<engine::Label> m_pLabelSamuri1;
    engine::RefPtr<engine::Label> m_pLabelSamuri2;
    engine::RefPtr<engine::Label> m_pLabelSamuri3;
    engine::RefPtr<engine::Sprite> m_pSpriteAchieved;
    engine::RefPtr<engine::Label> m_pLabelDefAdd;
    engine::RefPtr<engine::Label> m_pLabelAtkAdd;
    engine::RefPtr<engine::Label> m_pLabelDefence;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
    engine::RefPtr<engine::MenuItemImage> m_pButtonSkillRight;
    engine::RefPtr<engine::Sprite> m_pSpriteUp;
    engine::RefPtr<engine::Sprite> m_pSpriteDown;
    engine::RefPtr<engine::Node> m_pLevelText;
    engine::RefPtr<engine::Menu> m_pMenuFormation;
};
using MFormationUserInfoLoader = engine::LoaderFor<MFormationUserInfo>;
