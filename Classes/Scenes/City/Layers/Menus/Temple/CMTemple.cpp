/*
 * Holds only the menu declaration of CMTemple, whose behaviour comes from ResearchBuilding.
 */
#include "Scenes/City/Layers/Menus/Temple/CMTemple.h"

DECLARE_MENU(CMTemple);
