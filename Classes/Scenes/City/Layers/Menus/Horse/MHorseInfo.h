#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class MHorseList;

/// One horse at full size: its picture and stars, its history and its skill. Previous and next step
/// through the horses in the order the list shows them.
class MHorseInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_horse_info.ccbi", kPlaceSheet};

    static MHorseInfo* create() { return engine::make<MHorseInfo>(); }

    /// The list beneath, hidden while the detail shows.
    void holdList(engine::Node* list) { _opener.hold(list); }
    void setUUID(const std::string& uid);

    void onButtonCloseForm();
    void onButtonNext();
    void onButtonPrevious();

    // The detail takes no touches of its own: the list beneath is hidden and takes none either.
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    MHorseList* horseList() const;
    void step(int by);

    MenuOpener _opener;
    std::string _uid;
    engine::RefPtr<engine::Sprite> m_pSpritePic, m_pSpriteRareBg;
    engine::RefPtr<engine::Label> m_pLabelSkill, m_pLabelSkillDesc, m_pLabelHistory;
    engine::RefPtr<engine::ControlButton> m_pButtonNext, m_pButtonPrevious;
};
