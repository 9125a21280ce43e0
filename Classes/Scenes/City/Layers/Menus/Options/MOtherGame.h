#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Json/Value.h"

#include <vector>

namespace engine {
class MenuItemImage;
}

/// A carousel of the studio's other games, each with a picture that leads to its store page.
class MOtherGame : public engine::Node, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_other_game.ccbi", kPlaceMenu};
    static MOtherGame* create() { return engine::make<MOtherGame>(); }

    /// Shows the entry at `index`; one past either end goes round to the other.
    void setIndex(int index);
    int index() const { return _index; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonDownload();

    engine::RefPtr<engine::MenuItemImage> m_pMenuItemDownload;
    std::vector<JsonBox::Value> _entries;
    int _index = 0;
};
