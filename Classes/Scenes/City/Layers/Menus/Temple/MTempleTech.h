#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Building/TechListOpener.h"

#include <string>

class NUIEffectsView;
class YKVList;

namespace engine {
class Label;
}

/// The techniques that the lab, the temple or the church research, four to a row, with the chosen one's
/// level, effect and the price of the next level; the one button researches it, or, while the building
/// rests, offers to clear the rest for gold.
class MTempleTech : public engine::Layer, public engine::Bindable, public TechListKind {
public:
    static constexpr MenuSpec kMenu{"menu_tech.ccbi", kPlaceOnMenu};
    /// The waiting indicator of this list.
    static constexpr Place kPlaceWaiting{1, 1024};

    static MTempleTech* create() { return engine::make<MTempleTech>(); }

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void setType(int type) override { _researchType = type; }
    void revalidate();
    void setCurrentDisplayingTech(const std::string& techId);
    void onButtonSelected(engine::Node* sender);
    void onButtonUpgrade();
    void onButtonAccelerate();
    void onCountdown(float dt);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onLabResearch(const Reply& reply);
    void onAccelerate(const Reply& reply);
    /// The building's key under "city".
    const char* buildingKey() const;
    long cooldownDiff() const;
    AskOptions waitingOptions() const;
    std::string highlightedTech() const;
    void showFailure(const Reply& reply);

    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelDesc, m_pLabelLevelCurr, m_pLabelEffectCurr,
        m_pLabelLevelNext, m_pLabelTempleLevelRequirement, m_pLabelCostCoin, m_pLabelCostKizuna,
        m_pLabelCostTime, m_pLabelEffectNext, m_pLabelCooldown, m_pLabelUpgrade, m_pLabelType;
    engine::RefPtr<YKVList> m_pListTechs;
    engine::RefPtr<NUIEffectsView> _effectsView;
    int _researchType = 1;
    std::string _currentTechId;
};
