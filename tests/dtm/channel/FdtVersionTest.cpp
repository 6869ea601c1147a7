/*
 * Checks that versions are ordered by the first number in which they differ and that setting and
 * clearing act on all four numbers together.
 */
#include "dtm/channel/FdtVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(FdtVersion, ComparesByTheFirstNumbersThatDiffer)
{
    struct Case
    {
        FdtVersion own;
        FdtVersion other;
        int32_t expected;
    };
    // {1, 2, 0, 0} against {1, 1, 9, 9} gives 1: the second number decides and the nines behind it
    // no longer count.
    const Case cases[] = {
        {{1, 2, 0, 0}, {1, 2, 1, 0}, -1}, {{1, 2, 0, 0}, {1, 1, 9, 9}, 1}, {{2, 0, 0, 0}, {1, 9, 0, 0}, 1},
        {{2, 0, 0, 7}, {2, 0, 0, 7}, 0},  {{}, {0, 0, 0, 0}, 0},
    };
    for (const auto& [own, other, expected] : cases) {
        EXPECT_EQ(own.Compare(other), expected);
        EXPECT_EQ(own.Compare(other.major, other.minor, other.release, other.build), expected);
    }
}

TEST(FdtVersion, IsSetAndClearedWhole)
{
    FdtVersion version;
    version.Set(1, 2, 3, 4);
    EXPECT_EQ(version, (FdtVersion{1, 2, 3, 4}));
    version.Clear();
    EXPECT_EQ(version, FdtVersion{});
}

} // namespace
