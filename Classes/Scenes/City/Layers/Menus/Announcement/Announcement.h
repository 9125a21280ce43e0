#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <string>

class YKVList;
struct Reply;

namespace engine {
class Label;
class MenuItemImage;
} // namespace engine

/// The town crier's board, or the frequently asked questions: a list of short texts, each opened in place.
class Announcement : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_announcement.ccbi", kPlaceMenu};
    static constexpr int kModeFaq = 0;
    static constexpr int kModeBoard = 1;
    /// The board's entry that leads to the e-mail verification form.
    static constexpr const char* kVerifyEntryId = "100001";
    /// "new_board" once the board has been read; the stored one serves until the server says otherwise.
    static constexpr int kBoardRead = 2;

    static Announcement* create() { return engine::make<Announcement>(); }

    /// The open entry; empty shows the list. Set before the popup enters the scene.
    void setId(const std::string& id) { _entryId = id; }
    /// Shows the questions of the table in place of the board.
    void showFaq(JsonBox::Value& table);

    void onEnter() override;
    void revalidate();
    void revalidateFaq();

    void onButtonCloseForm();
    void onButtonBack();

private:
    // The row file's parts, by tag.
    static constexpr int kTagRowMenu = 0;
    static constexpr int kTagRowButton = 1;
    static constexpr int kTagRowTitle = 2;
    static constexpr int kTagRowDate = 3;
    static constexpr int kTagRowNew = 4;
    static constexpr Place kPlaceBoardAlert = kPlaceLoading;
    static constexpr Place kPlaceVerifyForm = kPlaceMenu;

    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void requestAnnouncement();
    void onRequestAnnouncement(const Reply& reply);
    void show(JsonBox::Value& table);
    void showEntry(JsonBox::Value& table);
    void showList(const JsonBox::Value& table);
    engine::Node* rowFor(const JsonBox::Value& entry);
    void showAgain();
    void onButtonEnterSub(engine::Node* sender);
    void onButtonEnterVerifyEmail(engine::Node* sender);

    engine::RefPtr<YKVList> m_pContentPane;
    engine::RefPtr<engine::MenuItemImage> m_pButtonBack;
    engine::RefPtr<engine::Label> m_pLabelTitle;

    std::string _entryId;
    JsonBox::Value* _faqTable = nullptr;
    std::string _listTitle = "公告";
    int _mode = kModeBoard;
};
