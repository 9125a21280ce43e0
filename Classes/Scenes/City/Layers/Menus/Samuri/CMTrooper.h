#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Menus.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class YKVList;
struct Reply;

/// The tree of troop types that holds a samurai's troop: which types it can turn to next, how many
/// scrolls the lord holds for each, and a tapped type's figures and idle troop. The scroll of the shown
/// type changes the samurai's troop.
class CMTrooper : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_trooper.ccbi", kPlaceSheet};
    /// A tree file's node that stands for the samurai's own troop, whatever it is.
    static constexpr int kTagCurrentTroop = 100000;
    /// Tree nodes are buttons tagged with their troop id; every id is at least this.
    static constexpr int kFirstTroopTag = 1000;

    static CMTrooper* create() { return engine::make<CMTrooper>(); }

    void setCurrentSamuri(const std::string& uid);
    void setCurrentTrooper(const std::string& troopId);
    void onButtonTrooperSelected(engine::Node* button);
    /// Decorates the whole tree, then gives its nodes their animations one a frame.
    void update();
    /// Decorates one subtree.
    void update(engine::Node* node);
    engine::Sprite* createTrooperNode(const std::string& troopId);
    void addHierarchiesSprite();
    void deselectAll(engine::Node* node);
    void onUseItem(const Reply& reply);

    void onButtonCloseForm();
    void onButtonConfirm();
    void onDoNothing() {}

    void onEnter() override;
    void onExit() override;

    bool _tutorial = false;
    /// Which list comes back when the tree closes: -1 the roster, -2 the vassals, else the vassal chooser.
    int _openerValue = -1;

    const std::string& shownTroop() const { return _shownTroop; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void showShadow(const std::string& file);

    std::string _uid;
    std::string _currentTroop;
    JsonBox::Value _currentRow;
    std::string _shownTroop;
    std::vector<engine::RefPtr<engine::Sprite>> _animationQueue;
    LoadingCover _overlay;
    engine::WeakPtr<engine::Node> _shadow;

    engine::RefPtr<engine::Label> m_pLabelSpd;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<YKVList> m_pListContent;
    engine::RefPtr<engine::Label> m_pLabelSkill, m_pLabelDef, m_pLabelDesc, m_pLabelAtk, m_pLabelName;
};
