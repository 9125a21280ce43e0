#pragma once

#include "UIExt/YKVList.h"

/// The help and about pages show their content in a list that clips it but neither scrolls nor pages.
inline void makeStill(YKVList& list)
{
    list.setKnobImage(nullptr);
    list.setClipping(true);
    list.isPagingEnabled = false;
    list.isScrollEnabled = false;
}
