#pragma once

#include <string>
#include <vector>

namespace engine {
class LoaderLibrary;
}

/// Registers the loader of every menu class that can be opened in the city, so that any city menu, and
/// any menu that it opens, can be read from its file without further set-up.
void registerCityMenuLoaders(engine::LoaderLibrary& library);

/// The class names registered, in order.
std::vector<std::string> cityMenuClassNames();
