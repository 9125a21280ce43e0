/*
 * Hands the loader library the loaders of the list nodes and then those of the four options menus,
 * so that a menu file which names one of these classes can be built.
 */
#include "Scenes/City/Layers/Menus/Options/OptionsLoaders.h"

#include "Scenes/City/Layers/Menus/Options/CMOptions.h"
#include "Scenes/City/Layers/Menus/Options/MCredit.h"
#include "Scenes/City/Layers/Menus/Options/MOtherGame.h"
#include "Scenes/City/Layers/Menus/Options/PlayerInfoComLayer.h"
#include "UIExt/ListLoaders.h"

void registerOptionsLoaders(engine::LoaderLibrary& library)
{
    // The credits roll in a list.
    registerListLoaders(library);
    library.registerLoader("CMOptions", CMOptionsLoader::loader());
    library.registerLoader("MCredit", MCreditLoader::loader());
    library.registerLoader("MOtherGame", MOtherGameLoader::loader());
    library.registerLoader("PlayerInfoComLayer", PlayerInfoComLayerLoader::loader());
}
