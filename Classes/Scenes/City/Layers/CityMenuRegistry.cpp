#include "Scenes/City/Layers/CityMenuRegistry.h"

#include "Engine/SceneFile/NodeLoader.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Options/OptionsLoaders.h"
#include "Scenes/Level/Layers/Menus/Sweep/CMLevelSweep.h"
#include "UIExt/ListLoaders.h"

#include <functional>

namespace {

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
/// files hold come from the widget library, the options and their forms from their own folder.
const std::vector<Registration>& registrations()
{
    static const std::vector<Registration> table = {
        entry<CMMain>("CMMain"),
        entry<CMLevelSweep>("CMLevelSweep"),
    };
    return table;
}

} // namespace

void registerCityMenuLoaders(engine::LoaderLibrary& library)
{
    for (const Registration& registration : registrations())
        library.registerLoader(registration.name, registration.loader());
    registerListLoaders(library);
    registerOptionsLoaders(library);
}

std::vector<std::string> cityMenuClassNames()
{
    std::vector<std::string> names;
    for (const Registration& registration : registrations())
        names.emplace_back(registration.name);
    return names;
}
