// What a simulated module finds on its segments.
#pragma once

#include "host/simulator/module/Module.h"

#include <memory>

namespace host {

// Six segments with tagged devices and two spare ones. Segment 3 has a pre-alert on its FF noise, segment 5 an alert
// on its voltage; device 4 of segment 2 has a pre-alert on its signal level, and device 2 of segment 6 an alert on it.
std::shared_ptr<CModule> MakePlant(EEdition edition = EEdition::Plain);

// All 256 positions are live, tagged "S1D1" to "S8D32" on the segments "S1" to "S8", and every measured value and
// limit of 16 bits or more holds the NumberOf its own address. A value shown in the wrong place gives itself away.
std::shared_ptr<CModule> MakeNumberedModule(EEdition edition = EEdition::Plain);

constexpr int NumberOf(Address address)
{
    return 10 * address.index + address.subIndex;
}

} // namespace host
