#include "device/transfer/AlertScan.h"

#include <bitset>

void CAlertScan::Update()
{
    UpdateSystemAlarms();
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        const uint32_t liveCount = ReadLiveCount(segment);
        m_module.ReadView(Od::SegmentBlock(segment), EView::Alarms);
        if (m_presence.GetCount(segment) == liveCount)
            PollLiveDevices(segment, liveCount);
        else
            ReadAllDevices(segment, liveCount);
        m_module.CopyAlarmsToOffline(segment);
    }
}

void CAlertScan::Rebuild()
{
    UpdateSystemAlarms();
    m_presence.Reset();
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        const uint32_t liveCount = ReadLiveCount(segment);
        if (!ReadAlarmsIfFlagged(Block::OfSegment(segment), Od::SegmentBlock(segment))) {
            m_module.ClearAlarms(Segment::Id(segment, Segment::kAlarms));
            for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
                m_module.ClearAlarms(Device::Alarms(segment, device), Device::kNewBit | Device::kRemovedBit);
        }
        ReadAllDevices(segment, liveCount);
        m_module.CopyAlarmsToOffline(segment);
    }
}

// False when the block's error word says that it has no alarm. A refused read says no such thing.
bool CAlertScan::ReadAlarmsIfFlagged(uint8_t block, uint16_t odIndex)
{
    const ParameterId blockError = Standard::kBlockError.In(block);
    if (m_module.Read(blockError) && !(m_module.GetValue(blockError) & Standard::kMaintenanceSoonBit))
        return false;
    m_module.ReadView(odIndex, EView::Alarms);
    return true;
}

void CAlertScan::UpdateSystemAlarms()
{
    if (!ReadAlarmsIfFlagged(Block::kSystem, Od::kSystemBlock))
        m_module.ClearAlarms(System::kAlarms);
    m_module.CopyAlarmsToOffline(UiBlock::kSystem);
}

uint32_t CAlertScan::ReadLiveCount(unsigned segment)
{
    const ParameterId count = Segment::Id(segment, Segment::kLiveDeviceCount);
    m_module.Read(count);
    return m_module.GetValue(count);
}

void CAlertScan::ReadAllDevices(unsigned segment, uint32_t liveCount)
{
    m_presence.SetCount(segment, liveCount);
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
        ReadDevice(segment, device);
}

void CAlertScan::PollLiveDevices(unsigned segment, uint32_t liveCount)
{
    std::bitset<kDevicesPerSegment + 1> polled;
    uint32_t seen = 0;
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        if (m_presence.GetState(segment, device) & DeviceState::kLive) {
            polled.set(device);
            seen += PollDevice(segment, device);
        }
    }

    // The count is the same, so for each device that has gone another must have come.
    if (seen < polled.count()) {
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
            if (!polled[device])
                seen += ReadDevice(segment, device);
            if (seen == liveCount)
                break;
        }
    }
    if (seen != liveCount)
        m_presence.SetCount(segment, std::nullopt);
}

// Asks a device that was live whether it still is.
bool CAlertScan::PollDevice(unsigned segment, unsigned device)
{
    m_module.Read(Device::Id(segment, device, Device::kLive));
    const bool live = m_module.GetDeviceState(segment, device) & DeviceState::kLive;
    if (!live)
        m_module.Read(Device::Id(segment, device, Device::kAddress));

    const uint32_t before = live ? m_presence.GetState(segment, device) : 0;
    m_presence.SetState(segment, device, before | m_module.GetDeviceState(segment, device));
    m_module.Read(Device::Id(segment, device, Device::kInvertedSignal));
    return live;
}

// Reads all there is about a position, and tells whether a device is live there.
bool CAlertScan::ReadDevice(unsigned segment, unsigned device)
{
    if (!m_module.Read(Device::Id(segment, device, Device::kRecord)))
        m_presence.SetCount(segment, std::nullopt);
    uint32_t state = m_module.GetDeviceState(segment, device);
    if (!(state & DeviceState::kAddressInUse))
        state = 0;
    m_presence.SetState(segment, device, state);
    return state & DeviceState::kLive;
}
