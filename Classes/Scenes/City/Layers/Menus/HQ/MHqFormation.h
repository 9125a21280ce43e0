#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/HQ/FormationPanel.h"

#include <string>

class YKDroppable;
class YKDroppableMenuItemImage;
class YKHList;
class YKListNode;
class YKMenu;
class YKUILayer;
class YKVList;

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

/// Where the player arranges the corps: the formation, the samurai on its spots and the leader. Edits
/// change copies of the corps and the samurai; the server hears of them when the editor is confirmed or
/// closed, and only when something changed.
class MHqFormation : public NUIForm, public engine::Bindable, private FormationPanel {
public:
    static constexpr MenuSpec kMenu{"menu_form.ccbi", kPlaceMenu};

    static MHqFormation* create() { return engine::make<MHqFormation>(); }

    /// The first-run tutorial's formation step turns it on before adding the editor.
    bool _tutorialFormation = false;

    void onEnter() override;
    void onExit() override;

    void onButtonClose();
    void onButtonConfirm();
    void onButtonFormationSelected(engine::Node* sender);
    void onButtonSamuriSelected(engine::Node* sender);
    void onButtonSpotSelected(engine::Node* sender);
    void onButtonSkillRight();

    /// Fills the panel with one samurai of the player.
    void showSamuri(const std::string& key);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void buildSamuriRow(YKListNode* row);
    void buildFormationList();
    void rebuildSpots();
    void refresh();
    void refreshLater();
    void refreshFormationMarkers();
    std::string currentFormation() const;
    bool filterSpot(YKDroppable* source, engine::Node* node, YKDroppable* target);
    bool filterTakeOff(YKDroppable* source, engine::Node* node);
    void onPanelListener(engine::Node* node);
    bool isSpot(const YKDroppable* droppable) const;
    int spotIndex(const YKDroppable* droppable) const;
    void sendLineup();
    void onCommander(const Reply& reply);
    void onLineup(const Reply& reply);
    void onTutorialSaved(const Reply& reply);
    void saveTutorialStep();
    void showFirstSkills();
    void showFourthSkill();
    void showFamilyMark();
    void showHint(const char* file);

    JsonBox::Value _samuriCopy;
    JsonBox::Value _corpCopy;
    std::string _shownKey;
    int _viewState = 0;

    engine::RefPtr<YKHList> m_pHListSamuri;
    engine::RefPtr<YKMenu> m_pMenuSpots;
    engine::RefPtr<YKDroppableMenuItemImage> m_pDroppable;
    engine::RefPtr<engine::MenuItem> m_pButtonSkillRight;
};
