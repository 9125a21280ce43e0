#include "Engine/Base/Service.h"

#include "Engine/Base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> functions;
    return functions;
}

} // namespace

void atServiceRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void releaseServices()
{
    drainAutoreleased();
    while (!releases().empty()) {
        const auto release = std::move(releases().back());
        releases().pop_back();
        release();
        drainAutoreleased();
    }
}

} // namespace engine
