#pragma once

#include "Engine/Base/Ref.h"

namespace engine {

/// A cache's hold on an object. Once loosened, the object dies with its last user and is shared until then.
///
/// A menu purges the caches as it closes, while its own nodes live to the end of the frame. Counting
/// references at that moment would keep the very pictures that it wants to be rid of.
template <class T>
class Cached {
public:
    Cached(T* object = nullptr) : _object(object), _hold(object) {}

    T* get() const { return _object; }
    /// Also tightens the hold again.
    T* use() { return _hold = get(); }
    void loosen() { _hold = nullptr; }
    /// Held by the cache and by nothing else.
    bool isIdle() const { return _hold && _hold->referenceCount() == 1; }

private:
    WeakPtr<T> _object;
    RefPtr<T> _hold;
};

} // namespace engine
