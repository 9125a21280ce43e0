#include "Engine/Actions/Instants.h"

namespace engine {

TimedAction* Show::reverse() const
{
    return Hide::create();
}

Call* Call::create(std::function<void()> function)
{
    if (!function)
        return createWithTarget({});
    return createWithTarget([function = std::move(function)](Node*) { function(); });
}

Call* Call::createWithTarget(std::function<void(Node*)> function)
{
    return make<Call>(std::move(function));
}

void Call::perform(Node& target)
{
    if (_function)
        _function(&target);
}

} // namespace engine
