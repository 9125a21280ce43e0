/*
 * Turns negative counts into 0 and fills in each count followed by its coins, so 3 and 2 give 3,
 * 1500, 2 and 1000.
 */
#include "Scenes/City/Layers/Menus/Assist/AssistSummary.h"

#include "Overlays/Components/TableText.h"

#include <algorithm>

std::string assistSummary(const std::string& tableText, int helped, int help)
{
    helped = std::max(helped, 0);
    help = std::max(help, 0);
    return fillText(tableText, {std::to_string(helped), std::to_string(helped * kCoinsPerHelp),
                                std::to_string(help), std::to_string(help * kCoinsPerHelp)});
}
