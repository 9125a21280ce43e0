#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class YKUILayer;

/// One template of the catalogue: its figures, picture, history and skills, how often the lord has got it
/// and how many of it serve now.
class MIllustrationInfo : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_illustration_info.ccbi", kPlaceOnMenu};

    static MIllustrationInfo* create() { return engine::make<MIllustrationInfo>(); }

    void setSid(const std::string& templateId);
    void onButtonCloseForm();
    void onDoNothing() {}

    void onEnter() override;
    void onExit() override;

    /// Set by the store after a tutorial draw: closing the page moves the store's guide on, to the gold
    /// draw after the first one, to the close button after the second.
    bool _tutorialGoldOnClose = false;
    bool _tutorialCloseOnClose = false;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelDefence, m_pLabelPower, m_pLabelIntelligent;
    engine::RefPtr<YKUILayer> m_pLayerPicClipping;
    engine::RefPtr<engine::Sprite> m_pSpritePic, m_pSpriteRareBg, m_pSpriteRare;
    engine::RefPtr<engine::Label> m_pLabelHistory, m_pLabelSkill1, m_pLabelSkill2, m_pLabelSkill3, m_pLabelSkillDesc1,
        m_pLabelSkillDesc2, m_pLabelSkillDesc3, m_plabelCntGot, m_plabelCntOwn;
};
using MIllustrationInfoLoader = engine::LoaderFor<MIllustrationInfo>;
