#include "Scenes/Title/Layers/Menus/Options/AboutLayer.h"

#include "Scenes/Title/Layers/Menus/Options/StillList.h"

DECLARE_MENU(AboutLayer);

void AboutLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVList);
    file.button("onDoNothing", [](engine::Node*) {});
    // Closes without a sound, unlike the other pages.
    file.button("onButtonCloseForm", [this](engine::Node*) { removeFromParent(true); });
}

void AboutLayer::onLoaded()
{
    makeStill(*m_pVList);
}
