// How the simulated module turns values and limits into alarm bits.
#pragma once

#include "host/simulator/module/Layout.h"

namespace host {

// Events, which no value stands behind: they stay as they are set until they are acknowledged.
constexpr uint32_t kAllAddressesUsed = 0x800, kShortToShieldMinus = 0x1000, kShortToShieldPlus = 0x2000; // of a segment
constexpr uint32_t kDeviceRemoved = 0x80, kNewDevice = 0x100;                                            // of a device

// Rewrites every alarm word, and the bit of each block error that says that the block has an alarm.
void UpdateAlarms(Layout& module);

} // namespace host
