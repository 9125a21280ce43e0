#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"
#include "Scenes/City/Layers/Menus/HQ/FormationPanel.h"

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
class MFormationUserInfo : public NUIForm, public engine::Bindable, private FormationPanel {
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

    engine::RefPtr<engine::MenuItemImage> m_pButtonSkillRight;
    engine::RefPtr<engine::Menu> m_pMenuFormation;
};
using MFormationUserInfoLoader = engine::LoaderFor<MFormationUserInfo>;
