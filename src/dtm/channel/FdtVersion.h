// An FDT version as four numbers: the one that a parent channel reports when it connects, or the lowest that the H1
// access has seen.
#pragma once

#include <compare>
#include <cstdint>

struct FdtVersion
{
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t release = 0;
    uint32_t build = 0;

    void Clear() { *this = {}; }
    void Set(uint32_t newMajor, uint32_t newMinor, uint32_t newRelease, uint32_t newBuild)
    {
        *this = {newMajor, newMinor, newRelease, newBuild};
    }

    // 0 when equal, else own minus other of the first numbers that differ, major first.
    int32_t Compare(const FdtVersion& other) const
    {
        const uint32_t own[] = {major, minor, release, build};
        const uint32_t theirs[] = {other.major, other.minor, other.release, other.build};
        for (int i = 0; i < 4; ++i)
            if (own[i] != theirs[i])
                return static_cast<int32_t>(own[i] - theirs[i]);
        return 0;
    }
    int32_t Compare(uint32_t otherMajor, uint32_t otherMinor, uint32_t otherRelease, uint32_t otherBuild) const
    {
        return Compare({otherMajor, otherMinor, otherRelease, otherBuild});
    }

    auto operator<=>(const FdtVersion&) const = default;
};
