#include "Scenes/Title/Layers/Menus/Options/OptionsLayer.h"

#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/LuaLoader.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Options/AboutLayer.h"
#include "Scenes/Title/Layers/Menus/Options/HelpLayer.h"
#include "Scenes/Title/Layers/Menus/Options/VolumnLayer.h"
#include "Scenes/Title/Layers/TitleLayer.h"

void OptionsLayer::bind(engine::Binder& file)
{
    file.button("onButtonOption", &OptionsLayer::onButtonOption);
    file.button("onButtonHelp", &OptionsLayer::onButtonHelp);
    file.button("onButtonAbout", &OptionsLayer::onButtonAbout);
    file.button("onButtonOtherGame", &OptionsLayer::onButtonOtherGame);
    file.button("onButtonClose", &OptionsLayer::onButtonClose);
}

template <class Page>
void OptionsLayer::openPage(const char* className, const char* file)
{
    playClick();
    if (Page* page = readMenu<Page>(className, file, this))
        addSubMenu(this, page);
}

void OptionsLayer::onButtonOption()
{
    openPage<VolumnLayer>("VolumnLayer", "cm_volumn.ccbi");
}

void OptionsLayer::onButtonHelp()
{
    openPage<HelpLayer>("HelpLayer", "cm_help.ccbi");
}

void OptionsLayer::onButtonAbout()
{
    openPage<AboutLayer>("AboutLayer", "cm_about.ccbi");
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
