// Which field devices the module sees on its segments. The worker writes it; any thread may ask for a state.
// Segments and devices count from 1, and any other number raises an error.
#pragma once

#include "device/description/Identifiers.h"

#include <array>
#include <atomic>
#include <optional>

// The bits of a device's state word.
namespace DeviceState {
constexpr uint32_t kLive = 0x1;
constexpr uint32_t kAddressInUse = 0x2;
constexpr uint32_t kCameAndWent = 0x4; // it has both the new-device and the device-removed alarm
} // namespace DeviceState

class CDevicePresence
{
public:
    CDevicePresence() { Reset(); }

    uint32_t GetState(unsigned segment, unsigned device) const { return m_states.at(segment - 1).at(device - 1); }
    void SetState(unsigned segment, unsigned device, uint32_t state)
    {
        m_states.at(segment - 1).at(device - 1) = state;
    }

    // The live-device count for which the segment's states hold; none when they are not to be trusted.
    std::optional<uint32_t> GetCount(unsigned segment) const { return m_counts.at(segment - 1); }
    void SetCount(unsigned segment, std::optional<uint32_t> count) { m_counts.at(segment - 1) = count; }

    // No devices anywhere, as after construction.
    void Reset()
    {
        m_counts.fill(0);
        for (auto& segment : m_states) {
            for (auto& state : segment)
                state = 0;
        }
    }

private:
    std::array<std::array<std::atomic<uint32_t>, kDevicesPerSegment>, kSegmentCount> m_states;
    std::array<std::optional<uint32_t>, kSegmentCount> m_counts;
};
