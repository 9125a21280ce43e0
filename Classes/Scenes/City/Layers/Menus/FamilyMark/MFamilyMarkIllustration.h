#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"

#include <string>

namespace engine {
class Label;
} // namespace engine
class YKHList;
class YKListNode;

/// The book of family marks: every mark of the table, two to a column, those composed by their picture,
/// with how many of all the lord has collected.
class MFamilyMarkIllustration : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_family_mark_illustration.ccbi", kPlaceMenu};
    static constexpr const char* kColumnFile = "menu_family_mark_illustration_item.ccbi";
    static constexpr int kMarksPerColumn = 2;

    void onColumnCreate(YKListNode* column);
    void onMarkSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    engine::RefPtr<YKHList> m_pHListItems;
    engine::RefPtr<engine::Label> m_pLabelStatistics;
};

/// The book's sheet of one mark, at level 1: what it does, the samurai it asks for, how many the lord
/// owns and how often it was composed.
class MFamilyMarkIllustrationInfo : public NUIForm, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_family_mark_illustration_info.ccbi", kPlaceOnMenu};

    void setMid(const std::string& markId);

private:
    void bind(engine::Binder& file) override;
    void onExit() override;

    std::string _markId;
    engine::RefPtr<engine::Node> m_pMarkIconNode, m_pSamuriListNode;
    engine::RefPtr<engine::Label> m_pLabelName, m_pLabelDesc, m_pLabelName1, m_pLabelOwn, m_pLabelComposed,
        m_pLabelBase, m_pLabelSkill1Name, m_pLabelSkill1Desc, m_pLabelSkill2Name, m_pLabelSkill2Desc;
};
