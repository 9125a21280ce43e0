#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class Sprite;
class Timelines;
} // namespace engine
class NUIEffectsView;
struct Reply;

/// Where four pieces become a family mark: it pages through every mark of the table with its effect,
/// skills, the samurai it asks for and the pieces held, and composes the one shown.
class MFamilyMarkCompose : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_familymark_compose.ccbi", kPlaceSheet};
    static constexpr int kPieces = 4;

    /// The timelines of the compose file, which play "ShowFinish" after a compose.
    void setAnimationManager(engine::Timelines* manager);
    /// Shows the mark of that id.
    void setUUID(const std::string& markId);
    void revalidate();
    int markIndex() const { return _markIndex; }

    void onButtonCompose();
    void onButtonPrevious();
    void onButtonNext();
    void onButtonSmelt();
    void onButtonFamilyMarkIllustration();
    void onButtonGotoLevel(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onComposed(const Reply& reply);
    void showAt(int index);
    void leaveFor(const std::string& file);
    engine::Vec2 slotPosition(int slot) const;

    engine::RefPtr<engine::ControlButton> m_pButtonCompose, m_pButtonPrevious, m_pButtonNext;
    engine::RefPtr<engine::Node> m_pApartNode, m_pSamuriListNode, m_pFamilyIconNode;
    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelDesc, m_pLabelBase, m_pLabelSamuriSkillName,
        m_pLabelSamuriSkillDes, m_pLabelFamilySkillName, m_pLabelFamilySkillDes;
    engine::RefPtr<engine::Sprite> m_pCompletedSprite;

    int _markIndex = 0;
    engine::RefPtr<NUIEffectsView> _composeEffects;
    engine::RefPtr<engine::Timelines> _animationManager;
};
