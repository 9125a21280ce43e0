#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/Service.h"

/// The one instance of a cache: made on first use, dropped by `purge` or when the engine shuts down.
template <class Cache>
class ProcessWide {
public:
    static Cache* shared()
    {
        if (!instance) {
            instance = new Cache;
            if (!registered) {
                registered = true;
                engine::atServiceRelease([] {
                    purge();
                    registered = false;
                });
            }
        }
        return instance;
    }
    static void purge() { instance = nullptr; }

private:
    static inline engine::RefPtr<Cache> instance;
    static inline bool registered = false;
};
