#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/SceneFile/Binder.h"

#include <string>

class YKUILayer;
class YKVList;

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

/// What the formation views share, the player's own editor and another player's read-only line-up: the
/// formation list and the panel of one samurai, with its figures, skill lines and the family mark's page.
/// Every part tolerates a node that its scene file lacks.
class FormationPanel {
protected:
    /// Binds the list and the panel's nodes; the page button is each view's own.
    void bindPanel(engine::Binder& file);

    /// Names a row of "menu_form_formation_item.ccbi" after its formation, marks it when it is the
    /// active one and gives it the formation's picture.
    static void dressFormationRow(engine::Node* row, const std::string& id, bool active);
    /// One skill line: hidden for no skill ("" or "0"), else its name, black when it applies, grey when not.
    static void showSkillLine(engine::Label* label, const std::string& skill, bool applies);
    /// The experience bar, filled to `progress` of the bar's picture.
    void showExpBar(float progress);
    /// The skills' page with the formation list, or the family mark's page with the mark's samurai.
    void showFamilySide(bool family);
    /// The family mark's page: its picture, name, level, second effect and the three samurai it wants,
    /// black for those the player owns; only the "no mark" notice when there is none.
    void showMark(bool usable, const std::string& id, unsigned level);

    engine::RefPtr<YKVList> m_pVListFormation;
    engine::RefPtr<engine::Node> m_pLevelText;
    engine::RefPtr<engine::Sprite> m_pSpriteUp, m_pSpriteDown;
    engine::RefPtr<engine::Node> m_pNodeSkills, m_pNodeFamily, m_pNodeSamuris;
    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelLevel, m_pLabelExp, m_pLabelTrooper,
        m_pLabelLeaderShip, m_pLabelAtk, m_pLabelDef, m_pLabelSkill1, m_pLabelSkill2, m_pLabelSkill3,
        m_pLabelSkillTitle, m_pLabelSamuri1, m_pLabelSamuri2, m_pLabelSamuri3, m_pLabelDefAdd, m_pLabelAtkAdd,
        m_pLabelDefence, m_pLabelPower, m_pLabelIntelligent;
    engine::RefPtr<YKUILayer> m_pLayerExp;
    engine::RefPtr<engine::Sprite> m_pSpriteAchieved;
};
