#include "Scenes/Title/Layers/Menus/Options/OptionsLayer.h"

#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/LuaLoader.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Options/AboutLayer.h"
#include "Scenes/Title/Layers/Menus/Options/HelpLayer.h"
#include "Scenes/Title/Layers/Menus/Options/VolumnLayer.h"
#include "Scenes/Title/Layers/TitleLayer.h"

DECLARE_MENU(OptionsLayer);

void OptionsLayer::bind(engine::Binder& file)
{
    BIND_BUTTON(file, OptionsLayer, onButtonOption);
    BIND_BUTTON(file, OptionsLayer, onButtonHelp);
    BIND_BUTTON(file, OptionsLayer, onButtonAbout);
    BIND_BUTTON(file, OptionsLayer, onButtonOtherGame);
    BIND_BUTTON(file, OptionsLayer, onButtonClose);
}

template <class Page>
void OptionsLayer::openPage()
{
    playClick();
    if (Page* page = readMenuAsLaidOut<Page>(this))
        addSubMenu(this, page);
}

void OptionsLayer::onButtonOption()
{
    openPage<VolumnLayer>();
}

void OptionsLayer::onButtonHelp()
{
    openPage<HelpLayer>();
}

void OptionsLayer::onButtonAbout()
{
    openPage<AboutLayer>();
}

void OptionsLayer::onButtonOtherGame()
{
    const std::string url =
        LuaLoader::sharedLuaLoader()->getLuaVarString(GetLuaRouterFile().c_str(), "OtherGamesURL");
    if (!url.empty())
        DeviceModule::openURL(url);
}

void OptionsLayer::onButtonClose()
{
    playClick();
    if (auto* title = dynamic_cast<TitleLayer*>(parent()))
        title->showButtons();
    removeFromParent(true);
}
