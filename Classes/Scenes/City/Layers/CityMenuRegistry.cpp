/*
 * Gathers the city's menu classes from two sources, the fixed table below and the shared
 * MenuRegistry. One function hands their loaders to a library, the other lists their names, both
 * taking the table first. A class added to either source is therefore picked up without a change
 * to the functions.
 */
#include "Scenes/City/Layers/CityMenuRegistry.h"

#include "Engine/SceneFile/NodeLoader.h"
#include "Scenes/City/Layers/Menus/Accelerate/MAccelerate.h"
#include "Scenes/City/Layers/Menus/Announcement/Announcement.h"
#include "Scenes/City/Layers/Menus/LevelList/CMLevelList.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Options/CMOptions.h"
#include "Scenes/City/Layers/Menus/Options/MCredit.h"
#include "Scenes/City/Layers/Menus/Options/MOtherGame.h"
#include "Scenes/City/Layers/Menus/Options/PlayerInfoComLayer.h"
#include "Scenes/Level/Layers/Menus/Sweep/CMLevelSweep.h"
#include "Overlays/Components/Menus.h"
#include "UIExt/ListLoaders.h"

#include <algorithm>

#include <functional>

namespace {

// The loader is held as a function, so that building the table makes no loader; each registration
// asks for its own. The name is a bare pointer and must outlive the table, as a string literal
// does.
struct Registration {
    const char* name;
    std::function<engine::NodeLoader*()> loader;
};

template <class T>
Registration entry(const char* name)
{
    return {name, [] { return engine::LoaderFor<T>::loader(); }};
}

/// The city's menus, in the order of registration. The lists, pager and drag-and-drop menu that the
/// files hold come from the widget library. The name entry and the friend-help summary are registered by
/// the HUD's chain, just before it reads them.
const std::vector<Registration>& registrations()
{
    static const std::vector<Registration> table = {
        entry<CMMain>("CMMain"),
        entry<CMOptions>("CMOptions"),
        entry<CMLevelList>("CMLevelList"),
        entry<Announcement>("Announcement"),
        entry<MAccelerate>("MAccelerate"),
        entry<MOtherGame>("MOtherGame"),
        entry<MCredit>("MCredit"),
        entry<PlayerInfoComLayer>("PlayerInfoComLayer"),
        entry<CMLevelSweep>("CMLevelSweep"),
    };
    // Built at the first call and kept, so the reference stays valid for later callers.
    return table;
}

} // namespace

void registerCityMenuLoaders(engine::LoaderLibrary& library)
{
    for (const Registration& registration : registrations())
        library.registerLoader(registration.name, registration.loader());
    MenuRegistry::shared().registerLoaders(library);
}

std::vector<std::string> cityMenuClassNames()
{
    std::vector<std::string> names;
    for (const Registration& registration : registrations())
        names.emplace_back(registration.name);
    // Entries without a file are left out, and a class found in both sources is listed once, at
    // its place in the table.
    for (const MenuRegistry::Entry& entry : MenuRegistry::shared().entries())
        if (!entry.file.empty() && std::ranges::find(names, entry.className) == names.end())
            names.push_back(entry.className);
    return names;
}
