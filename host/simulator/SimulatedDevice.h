// A device on a simulated H1 segment: who it is, and its two VFDs. Set the plain fields before a channel serves it.
#pragma once

#include "host/simulator/ObjectDictionary.h"

namespace host {

struct SimulatedVfd
{
    std::wstring tag;
    uint32_t reference = 0;
    CObjectDictionary objects;
    // The index of each block by its tag, for find-tag queries.
    std::map<std::wstring, uint32_t> blocks;
};

struct SimulatedDevice
{
    // Without one, the device answers at every address.
    std::optional<uint16_t> nodeId;
    std::wstring tag = L"DEVICE";
    std::wstring deviceId = L"SIMULATED-0001";
    std::wstring vendor = L"Vendor";
    std::wstring modelName = L"Model";
    std::wstring revision = L"1.0";
    int16_t odVersion = 1;

    // Opened by the connect option NMAAccess or by its tag.
    SimulatedVfd management{L"MIB", 1};
    // Opened by its tag or without one; while its own tag is empty, by any.
    SimulatedVfd application{L"", 2};
};

} // namespace host
