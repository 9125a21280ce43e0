/*
 * Checks that a post copes with observers that change the list, or die, while it runs.
 */
#include "Engine/Services/NotificationCenter.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(NotificationCenterTest, SkipsObserversThatDiedOrWereRemovedOrAddedDuringThePost)
{
    NotificationCenter center;
    RefPtr<Ref> first = new Ref, removed = new Ref, dying = new Ref, added = new Ref;
    std::string heard;
    center.addObserver(*first, "dawn", [&] { heard += "replaced "; });
    // The same observer and name again replace the earlier callback.
    center.addObserver(*first, "dawn", [&] {
        center.removeObserver(*first, "dawn");
        center.removeObserver(*removed, "dawn");
        // Whoever joins during a post hears only the next one.
        center.addObserver(*added, "dawn", [&] { heard += "added "; });
        dying = nullptr;
        heard += "first ";
    });
    center.addObserver(*removed, "dawn", [&] { heard += "removed "; });
    // Removal goes by name, so this one survives.
    center.addObserver(*removed, "dusk", [&] { heard += "dusk"; });
    center.addObserver(*dying, "dawn", [&] { heard += "dead "; });

    center.post("dawn");
    EXPECT_EQ(heard, "first ");
    center.post("dawn");
    center.post("dusk");
    EXPECT_EQ(heard, "first added dusk");
}
