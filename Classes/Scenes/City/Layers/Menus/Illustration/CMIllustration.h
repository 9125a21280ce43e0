#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class YKHList;
class YKListNode;
struct Reply;

/// The catalogue: a paged book of every samurai template, two to a column and five columns a page. What
/// the lord has collected shows its picture and opens its entry; what is new to the lord is marked.
class CMIllustration : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_illustration.ccbi", kPlaceMenu};
    static constexpr const char* kColumnFile = "menu_illustration_item.ccbi";
    static constexpr int kColumnsPerPage = 5;
    static constexpr int kEntriesPerColumn = 2;
    /// Templates above this id are not in the book.
    static constexpr int kHighestEntryId = 9999;

    static CMIllustration* create() { return engine::make<CMIllustration>(); }

    virtual std::string getShareSamuriSid() const { return _shareSamuriSid; }
    virtual void setShareSamuriSid(const std::string& sid) { _shareSamuriSid = sid; }
    void setNewCollects(const JsonBox::Value& collects) { _newCollects = collects; }

    void onCreate(YKListNode* column);
    void onButtonSelected(engine::Node* sender);
    void onButtonNext();
    void onButtonCloseForm();
    void onDoNothing() {}

    void onEnter() override;

    /// The statistics line: collected, entries, and the share in whole percent; "0/0(0%)" for no entries.
    static std::string statistics(int collected, int entries);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onSamuriCollectShow(const Reply& reply);
    /// The rows of the samurai table that the book shows, as indices into the table.
    std::vector<std::size_t> entries() const;
    void showNextButtonAfter(int page);

    std::vector<int> _newPerPage;
    JsonBox::Value _newCollects;
    std::string _shareSamuriSid;
    engine::WeakPtr<engine::MenuItem> _selectedEntry;
    /// The catalogue index of each table row in the book.
    std::vector<std::size_t> _entries;

    engine::RefPtr<YKHList> m_pHListItems;
    engine::RefPtr<engine::Label> m_pLabelStatistics;
    engine::RefPtr<engine::MenuItem> m_pMenuItemNext;
};
using CMIllustrationLoader = engine::LoaderFor<CMIllustration>;

/// The first entry of "samurai_collect", in key order, for the template; its key, or "".
std::string collectKeyOf(const JsonBox::Value& collects, const std::string& templateId);
