#include "model/parameters/NumericOptions.h"

#include <mutex>
#include <unordered_set>

namespace {

struct OptionsHash
{
    size_t operator()(const CNumericOptions& options) const
    {
        constexpr size_t kMultiplier = 31;
        const std::hash<double> hashOf;
        size_t hash = hashOf(options.defaultValue) * kMultiplier + hashOf(options.factor);
        for (const CNumericRange& range : options.ranges)
            hash = (hash * kMultiplier + hashOf(range.lower)) * kMultiplier + hashOf(range.upper);
        return hash;
    }
};

} // namespace

const CNumericOptions& CNumericOptions::Share() const
{
    static std::mutex lock;
    static std::unordered_set<CNumericOptions, OptionsHash> shared;

    const std::scoped_lock hold(lock);
    return *shared.insert(*this).first;
}
