#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"

#include <string>

class NUIEffectsView;
class YKDroppableMenuItemImage;
class YKVList;

namespace engine {
class Label;
class Sprite;
struct Vec2;
} // namespace engine

/// What the blacksmith's workbenches share: a list of the player's items, three to a row, whose icons
/// are dragged into slots, the labels of the item's stat, price and chance, and the flash of a success.
class ItemWorkbench : public engine::Layer, public engine::Bindable {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    static JsonBox::Value& player();
    /// The item table's row of an owned item.
    static const JsonBox::Value& templateOf(const std::string& uid);
    /// The owned item that an icon stands for, or "".
    static std::string idOf(const engine::Node* icon);
    /// A new icon of an owned item, or nullptr.
    static engine::Node* iconOf(const std::string& uid);
    /// The droppable item of a list cell, or nullptr.
    static YKDroppableMenuItemImage* cellItem(engine::Node* cell);
    /// Fills one list cell with the item: its name, its icon to drag over a picture of it that stays (the
    /// cell itself takes no drop) and, with `level`, its level and whether it is worn. Returns the cell's
    /// item, or nullptr.
    static YKDroppableMenuItemImage* fillCell(engine::Node* cell, const std::string& uid, bool level,
                                              bool worn);
    /// Shows an owned item's level on its cell.
    static void showLevel(engine::Node* cell, const std::string& uid);
    /// The level-up effect at `at`, and the glow of the effect sprite a moment later.
    void flashLevelUp(const engine::Vec2& at);

    engine::RefPtr<engine::Label> m_pLabelBasePropName, m_pLabelBasePropCurr, m_pLabelBasePropNext,
        m_pLabelSuccessRate, m_pLabelProduceCost, m_pLabelUpgrade;
    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Layer> m_pLayerEffect;
    engine::RefPtr<engine::Sprite> m_pSpriteEffect;
    engine::RefPtr<NUIEffectsView> _effects;
};
