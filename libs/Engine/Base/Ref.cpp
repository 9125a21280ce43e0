#include "Engine/Base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveCount = 0;

std::vector<RefPtr<const Ref>>& pool()
{
    static std::vector<RefPtr<const Ref>> objects;
    return objects;
}

} // namespace

Ref::Ref()
{
    ++liveCount;
}

Ref::~Ref()
{
    --liveCount;
}

std::size_t Ref::liveObjects()
{
    return liveCount;
}

void Ref::release() const
{
    if (--_references > 0)
        return;
    // Back-pointers must already read as null while the destructors run, and a destructor that
    // holds its own object for a moment must not delete it again.
    _lifeline.reset();
    _references = 1;
    delete this;
}

std::weak_ptr<void> Ref::lifeline() const
{
    if (!_lifeline)
        _lifeline = std::make_shared<char>();
    return _lifeline;
}

void autorelease(const Ref* object)
{
    pool().emplace_back(object);
}

void drainAutoreleased()
{
    // A destructor may autorelease further objects.
    while (!pool().empty())
        std::exchange(pool(), {}).clear();
}

} // namespace engine
