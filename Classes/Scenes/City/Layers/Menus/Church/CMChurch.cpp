/*
 * Declares the church menu; its behaviour is all inherited from ResearchBuilding.
 */
#include "Scenes/City/Layers/Menus/Church/CMChurch.h"

DECLARE_MENU(CMChurch);
