#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine
class NUIEffectsView;
class YKListNode;
class YKUILayer;
class YKVList;
struct Reply;

/// The furnace that raises one family mark by melting others into it: the lord ticks rows of identical
/// marks, sees the level they would bring, and smelts for coin at a chance or for gold surely.
class MFamilyMarkSmelt : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_familymark_smelting.ccbi", kPlaceSheet};
    static constexpr const char* kRowFile = "menu_familymark_smelting_item.ccbi";
    static constexpr const char* kAlertFile = "menu_familymark_smelt_alert.ccbi";

    /// The children of a row by tag.
    enum RowTag : int {
        kTagName = 0,
        kTagName1 = 1,
        kTagLevel = 2,
        kTagValue = 3,
        kTagTick = 4,
        kTagIconHolder = 5,
        kTagRowMenu = 6,
        kTagCount = 20,
    };
    static constexpr int kModeCoin = 1;
    static constexpr int kModeGold = 2;

    void setUUID(const std::string& uuid);
    void revalidate();
    std::int64_t runningExp() const { return _runningExp; }

    void onButtonSmelt();
    void onButtonHighSmelting();
    void onButtonMenuItemSelected(engine::Node* sender);
    void onClientRequestSmelt(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onListNodeCreate(YKListNode* row);
    void confirm(int mode);
    void showPrediction();
    void showExp(int level, std::int64_t progress, std::int64_t span);
    void onSmelted(const Reply& reply);
    /// The value of a row's group: its count times what one of its marks gives.
    std::int64_t valueOf(int group) const;
    const JsonBox::Value& target() const;

    engine::RefPtr<engine::Node> m_pFamilyIconNode;
    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelFamilySkillName, m_pLabelFamilySkillDesc,
        m_pLabelLevel, m_pLabelFamilyExp;
    engine::RefPtr<YKUILayer> m_pLayerExp;
    engine::RefPtr<engine::Sprite> m_pFurnaceSprite;
    engine::RefPtr<YKVList> m_pVListFamily;
    engine::RefPtr<engine::MenuItem> m_pButtonSmelt, m_pButtonHighSmelting;

    std::string _targetUuid;
    JsonBox::Value _materialGroups;
    std::int64_t _runningExp = 0;
    engine::RefPtr<NUIEffectsView> _menuEffects, _bigFireEffects, _fireEffects;
    engine::WeakPtr<engine::Node> _confirmation;
};
