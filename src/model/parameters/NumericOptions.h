// How a number is shown, scaled and limited. Thousands of parameters have the same few sets of options,
// so each set exists once in the process. Any thread.
#pragma once

#include "model/parameters/SharedText.h"

#include <limits>
#include <vector>

// An interval of raw values, both ends included.
struct CNumericRange
{
    static constexpr double kNoLowerBound = std::numeric_limits<double>::lowest();
    static constexpr double kNoUpperBound = std::numeric_limits<double>::max();

    double lower = kNoLowerBound;
    double upper = kNoUpperBound;

    bool operator==(const CNumericRange&) const = default;
};

struct CNumericOptions
{
    // The process's one copy of these options, kept until the library is unloaded.
    const CNumericOptions& Share() const;

    bool operator==(const CNumericOptions&) const = default;

    CSharedText format; // printf style, lower case
    CSharedText editFormat;
    std::vector<CNumericRange> ranges; // none: any value
    double offset = 0;
    double factor = 1;
    double defaultValue = 0; // an engineering value
};
