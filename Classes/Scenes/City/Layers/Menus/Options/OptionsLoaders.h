#pragma once

namespace engine {
class LoaderLibrary;
}

/// Registers the menus of the options folder under the class names that their files give:
/// "CMOptions", "MCredit", "MOtherGame" and "PlayerInfoComLayer".
void registerOptionsLoaders(engine::LoaderLibrary& library);
