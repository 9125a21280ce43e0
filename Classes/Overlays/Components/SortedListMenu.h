#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/NUIForm.h"
#include "Overlays/Components/SortedList.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine
class YKListNode;

/// The base of the roster, the vassal and card chooser and the horse list: one lazy row a record
/// (`sorted_list`), the five sort buttons with their marks, and a highlighted row that is the selection.
/// The order is kept in the settings under the prefix given, and saved when the menu goes.
class SortedListMenu : public NUIForm, public engine::Bindable {
public:
    /// A row's child that shows while the row is selected, and its edge, which only samurai rows have.
    static constexpr int kTagHighlight = 11;
    static constexpr int kTagHighlightEdge = 18;

    explicit SortedListMenu(std::string settingsPrefix) : _sort(std::move(settingsPrefix)) {}
    ~SortedListMenu() override;

    virtual YKVList* list() const = 0;
    /// Lays the list out from an entry of "json/style.json" (`NUIForm::initWithStyle`).
    void setStyle(const std::string& styleName) { initWithStyle(styleName); }
    engine::Node* getSelectedItem() const;
    /// Every record's id, sorted as chosen (ascending is applied when the ids are handed to the rows).
    void sort(std::vector<std::string>& ids) const;
    /// Shows the chosen order and gives the rows their ids again.
    void revalidate();
    /// A tap on a row's select button: its row becomes the selection.
    virtual void onSamuriSelected(engine::Node* sender);

    void onButtonAscending();
    void onButtonDescending();
    void onButtonOrderLevel();
    virtual void onButtonOrderRare();
    void onButtonOrderDefault();

protected:
    void bind(engine::Binder& file) override;
    /// Clips the list and gives it a row for every record there is now: records that come or go later
    /// keep the count of the opening, their rows standing empty.
    void onLoaded() override;

    /// The records' ids in their default order.
    virtual std::vector<std::string> ids() const = 0;
    virtual SortKeys sortKeys() const = 0;
    virtual const char* rowFile() const = 0;
    virtual void onListNodeCreate(YKListNode* row) = 0;

    /// The id of the selected row; empty for none.
    std::string selectedId() const;
    /// Reads a row's content into `row`, highlighted when no row is selected yet; null when unreadable.
    engine::Node* addRowContent(YKListNode& row);
    /// Moves the highlight to the row content that holds the tapped select button, and returns it.
    engine::Node* select(engine::Node* sender);
    void setOrder(SortOrder order);
    void setAscending(bool ascending);

    SortSettings _sort;
    /// Cleared by a list whose order is not to be kept.
    bool _keepsOrder = true;

    engine::RefPtr<engine::Sprite> m_pSpriteAscending, m_pSpriteDescending;
    engine::RefPtr<engine::Sprite> m_pSpriteOrderLevel, m_pSpriteOrderRare, m_pSpriteOrderDefault;
};
