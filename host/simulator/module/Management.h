// The management VFD of the simulated module, laid out as its capabilities file says: a link master with four
// connections, two link schedules and one physical channel. Call it before a channel serves the device.
#pragma once

#include "host/simulator/SimulatedDevice.h"

namespace host {

// Identifier, tag and node address follow the device's fields. A device that answers at every address reports 247.
void DefineManagementObjects(SimulatedDevice& device);

} // namespace host
