/*
 * Checks a clock that can be moved, fixed and shifted to another time zone, and a random generator
 * that repeats itself for an equal seed. Each test makes its own objects, so they share no state.
 */
#include "Engine/Services/Clock.h"
#include "Engine/Services/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(ClockTest, AdvancesWhetherRunningOrFixed)
{
    Clock clock;
    clock.advance(3600);
    // Real time runs on between the two readings, hence the tolerance of two seconds.
    EXPECT_NEAR(clock.now() - std::time(nullptr), 3600, 2);

    clock.fix(1000s);
    clock.advance(1.75);
    EXPECT_EQ(clock.preciseNow(), 1'001'750'000us);
    // 1000 s and 1.75 s make 1001.75 s, of which whole seconds keep 1001.
    EXPECT_EQ(clock.now(), 1001);
}

TEST(ClockTest, ConvertsToLocalTimeAndBack)
{
    constexpr std::time_t kLastEveningOf2023 = 1'704'052'800; // 20:00 UTC
    Clock clock;
    EXPECT_EQ(clock.fromLocal(clock.toLocal(kLastEveningOf2023)), kLastEveningOf2023);

    clock.setUtcOffset(8h);
    std::tm local = clock.toLocal(kLastEveningOf2023);
    EXPECT_EQ(std::tuple(local.tm_year + 1900, local.tm_yday, local.tm_hour), std::tuple(2024, 0, 4));
    // This makes January 32, which fromLocal() must carry over into February.
    local.tm_mday += 31;
    EXPECT_EQ(clock.fromLocal(local), kLastEveningOf2023 + 31 * 86'400);
}

TEST(RandomTest, ASeedRepeatsItsDrawsAndTheyFillTheirRange)
{
    Random first, second;
    first.seed(7);
    second.seed(7);
    std::set<int> faces, tenths;
    for (int i = 0; i < 500; ++i) {
        const int face = first.between(-1, 2);
        const float fraction = first.unit();
        ASSERT_EQ(second.between(-1, 2), face);
        ASSERT_EQ(second.unit(), fraction);
        faces.insert(face);
        // A fraction of 1 would add a 10 here and fail the comparison below.
        tenths.insert(static_cast<int>(fraction * 10));
    }
    EXPECT_EQ(faces, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(tenths, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(first.below(0), 0);
}

} // namespace
