#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine
class YKVList;
class YKListNode;
struct Reply;

/// The family marks the lord owns, identical ones in one row with their count. One can be worshipped,
/// and its effect heads the list; the chosen row opens the furnace or its detail sheet.
class MFamilyMarkList : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_family_mark_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_family_mark_list_item.ccbi";

    /// The children of a row by tag.
    enum RowTag : int {
        kTagRowMenu = 0,
        kTagFrame = 1,
        kTagIcon = 2,
        kTagName = 4,
        kTagName1 = 5,
        kTagBarHolder = 6,
        kTagBar = 8,
        kTagLevel = 9,
        kTagSkillName = 10,
        kTagSkillDesc = 11,
        kTagServed = 20,
        kTagCount = 21,
    };

    MFamilyMarkList();
    ~MFamilyMarkList() override;

    void revalidate();
    void showEffect();
    /// The row whose frame shows, or null.
    engine::Node* getSelectedItem() const;
    const JsonBox::Value& groups() const { return _markGroups; }

    void onButtonMarkInfo();
    void onButtonServe();
    void onButtonSmelt();
    void onMarkSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onListNodeCreate(YKListNode* row);
    void onSetServe(const Reply& reply);
    void setOrder(bool ascending, int order);
    void enableFor(int group);

    engine::RefPtr<YKVList> m_pFamilyList;
    engine::RefPtr<engine::Sprite> m_pSpriteAscending, m_pSpriteDescending, m_pSpriteOrderLevel,
        m_pSpriteOrderRare, m_pSpriteOrderDefault;
    engine::RefPtr<engine::MenuItem> m_pMenuItemInfo, m_pMenuItemServe, m_pMenuItemSmelt;
    engine::RefPtr<engine::Label> m_pLabelEffect;

    JsonBox::Value _markGroups;
    bool _listAscending = false;
    int _listOrder = 1;
};
