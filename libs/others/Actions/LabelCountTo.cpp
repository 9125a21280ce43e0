#include "others/Actions/LabelCountTo.h"

#include "Engine/Text/Label.h"

#include <cstdlib>

using namespace engine;

void LabelCountTo::start(Node& target)
{
    TimedAction::start(target);
    _from = std::atoi(target.shownText().c_str());
}

void LabelCountTo::update(float progress)
{
    auto* label = dynamic_cast<Label*>(target());
    if (!label)
        return;
    // A float cannot hold every large amount, so the last step does not go through one.
    const float between = float(_from) + (float(_to) - float(_from)) * progress;
    label->setText(std::to_string(progress == 1 ? std::int64_t(_to) : std::int64_t(between)));
}
