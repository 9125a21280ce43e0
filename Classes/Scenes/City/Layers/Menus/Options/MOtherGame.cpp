/*
 * Fills a carousel from the "ad" table once the menu file is loaded, and turns it one entry at a
 * time. The previous and next buttons both go through setIndex, which picks the entry and puts its
 * picture on the download button. The download button then opens the link of whichever entry was
 * picked last.
 */
#include "Scenes/City/Layers/Menus/Options/MOtherGame.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/DeviceModule.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"

DECLARE_MENU(MOtherGame);

void MOtherGame::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pMenuItemDownload);
    file.button("onDoNothing", [](engine::Node*) {});
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this, false); });
    BIND_BUTTON(file, MOtherGame, onButtonDownload);
    file.button("onButtonPrevious", [this](engine::Node*) { setIndex(_index - 1); });
    file.button("onButtonNext", [this](engine::Node*) { setIndex(_index + 1); });
}

void MOtherGame::onLoaded()
{
    for (const JsonBox::Value& row : DatModule::sharedDatModule()->_adTable["base"]["base"].getArray()) {
        // Hidden rows are dropped here, so _index counts places in _entries and not rows of the
        // table.
        if (row["ishide"].getString() == "0")
            _entries.push_back(row);
    }
    setIndex(0);
}

void MOtherGame::setIndex(int index)
{
    // An empty list has to stop here: count would be 0 and the lookup below would read outside the
    // vector.
    if (_entries.empty())
        return;
    const int count = int(_entries.size());
    // With 3 entries, -1 gives 2 and 3 gives 0. No remainder is taken, so 7 also gives 0.
    _index = index < 0 ? count - 1 : index >= count ? 0 : index;
    if (!m_pMenuItemDownload)
        return;
    const std::string picture = upgradablePathForId("ad/", _entries[std::size_t(_index)]["pic"].getString());
    if (engine::Sprite* image = picture.empty() ? nullptr : engine::Sprite::create(picture))
        m_pMenuItemDownload->setNormalImage(image);
}

void MOtherGame::onButtonDownload()
{
    // Only Apple's devices have these store pages; the Android build offers none.
    if (_entries.empty() || engine::Director::shared().platform() != engine::Platform::IPhone)
        return;
    DeviceModule::openURL(_entries[std::size_t(_index)]["iphoneurl"].getString());
}
