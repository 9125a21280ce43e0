#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Json/Value.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

/// The detail sheet of one row of the owned marks: its level, experience, effect, skills and the samurai
/// it asks for. It pages through the list's rows and redraws itself every second.
class MFamilyMarkInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_family_mark_info.ccbi", kPlaceSheet};

    /// Hides the list beneath while the sheet shows, and shows its row `index` of `groups`.
    void showGroups(engine::Node* list, int index, const JsonBox::Value& groups);
    void revalidate();
    int groupIndex() const { return _groupIndex; }

    void onButtonNext();
    void onButtonPrevious();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onExit() override;
    void page(int step);

    int _groupIndex = -1;
    JsonBox::Value _groups;
    MenuOpener _opener;

    engine::RefPtr<engine::Node> m_pMarkIconNode, m_pSamuriListNode;
    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelDesc, m_pLabelName1, m_pLabelLevel, m_pLabelProgress,
        m_pLabelBase, m_pLabelSkill1Name, m_pLabelSkill1Desc, m_pLabelSkill2Name, m_pLabelSkill2Desc;
    engine::RefPtr<engine::Sprite> m_pSpriteExpBg, m_pSpriteExp;
    engine::RefPtr<engine::ControlButton> m_pButtonNext, m_pButtonPrevious;
};
