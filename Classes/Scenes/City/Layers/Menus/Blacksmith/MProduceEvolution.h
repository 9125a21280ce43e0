#pragma once

#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Blacksmith/ItemWorkbench.h"

#include <set>
#include <string>

class YKDroppable;
class YKMenu;

namespace engine {
class BitmapLabel;
} // namespace engine

/// Evolves an item of equipment, or a horse, to its next evolution level: two of the same kind and
/// evolution level, or one and an evolution material, are dragged into the two slots and evolved for
/// coin or for gold.
class MProduceEvolution : public ItemWorkbench {
public:
    static constexpr MenuSpec kMenu{"menu_produce_evolution.ccbi", kPlaceMenu};

    static MProduceEvolution* create() { return engine::make<MProduceEvolution>(); }

    void onEnter() override;

    void revalidateItemList();
    void revalidate();
    bool filterAccept(YKDroppable* source, engine::Node* node, YKDroppable* target);
    bool filterReject(YKDroppable* source, engine::Node* node, YKDroppable* target);
    void onButtonEvolution();
    void onButtonEvolutionGold();

    /// 0 equipment, 1 horses.
    int _itemKind = 0;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    std::string slotItem(const YKDroppableMenuItemImage& slot) const;
    std::set<std::string> equippedSet() const;
    void refuse(const std::string& stringId);
    /// An evolution material, which pairs with any item of the first slot.
    static bool isMaterial(const std::string& uid);
    static int evolutionLevel(const std::string& uid);
    void evolve(const char* payment);
    void onEvolutionForge(const Reply& reply);

    engine::RefPtr<engine::Label> m_pLabelEvolutionGold;
    engine::RefPtr<engine::BitmapLabel> m_pLabelArmTitle, m_pLabelHorseTitle;
    engine::RefPtr<engine::Label> m_pLabelBasePropName1, m_pLabelBasePropCurr1, m_pLabelBasePropNext1;
    engine::RefPtr<YKMenu> m_pMenu1, m_pMenu2;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppable1, m_pDroppable2;
};
