#include "Engine/Base/WorkCounters.h"

namespace engine {

WorkCounters& WorkCounters::shared()
{
    static WorkCounters counters;
    return counters;
}

} // namespace engine
