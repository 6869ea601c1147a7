// The names of the T563Z's blocks, parameters and alarm bits, and their places in its object dictionary.
// Segments count from 1 to 8 and devices from 1 to 32; nothing here checks that (CKWZDataModel does).
//
//     System::kMonitoredSegments
//     Standard::kModeTarget.In(Block::kResource)
//     Segment::Id(3, Segment::kVoltageLimits).WithMember(Limit::kHigh)
//     Device::Id(3, 17, Device::kTag)
#pragma once

#include "model/parameters/ParameterId.h"

#include <cstdint>

constexpr unsigned kSegmentCount = 8;
constexpr unsigned kDevicesPerSegment = 32;
constexpr unsigned kDiscreteInputCount = 10;

// A parameter that several blocks have: its place inside any of them.
struct BlockItem
{
    uint32_t index = 0;
    uint32_t member = 0;

    constexpr ParameterId In(uint32_t block) const { return ParameterId{block, index, member}; }
};

// The top byte of an identifier.
namespace Block {
constexpr uint32_t kCustom = 0x00; // no block of the module: derived alarms and field diagnostics
constexpr uint32_t kSystem = 0x01;
constexpr uint32_t kResource = 0x03;

constexpr uint32_t OfSegment(unsigned segment)
{
    return segment == 1 ? 0x02 : 0x0C + segment;
}

constexpr uint32_t OfDiscreteInput(unsigned input)
{
    return 0x03 + input;
}
} // namespace Block

// The pages of the user interface. The segments are 1 to 8.
namespace UiBlock {
constexpr unsigned kResource = 9;
constexpr unsigned kSystem = 10;
constexpr unsigned kModule = 11;
constexpr unsigned kFieldDiagnosticsSubIndex = 1; // of kResource

constexpr bool IsSegment(unsigned uiBlock)
{
    return uiBlock >= 1 && uiBlock <= kSegmentCount;
}
} // namespace UiBlock

// Where a block and its first view object lie in the object dictionary.
namespace Od {
constexpr uint16_t kResourceBlock = 400;
constexpr uint16_t kResourceViews = 4000;
constexpr uint16_t kSystemBlock = 2000;
constexpr uint16_t kSystemViews = 5000;

constexpr uint16_t SegmentBlock(unsigned segment)
{
    return static_cast<uint16_t>(kSystemBlock + 200 * segment);
}

constexpr uint16_t SegmentViews(unsigned segment)
{
    return static_cast<uint16_t>(kSystemViews + 100 * segment);
}

constexpr uint16_t DiscreteInputBlock(unsigned input)
{
    return static_cast<uint16_t>(600 + 100 * input);
}

constexpr uint16_t DiscreteInputViews(unsigned input)
{
    return static_cast<uint16_t>(4060 + 30 * input);
}

// The Strale edition has field diagnostics behind the resource block's standard parameters.
constexpr uint16_t kMaintenanceMap = kResourceBlock + 49;
constexpr uint16_t kMaintenanceMask = kResourceBlock + 53;
constexpr uint16_t kMaintenanceAlarm = kResourceBlock + 57;
constexpr uint16_t kMaintenancePriority = kResourceBlock + 61;

constexpr uint16_t MeasurementIdentification(bool strale)
{
    return kResourceBlock + (strale ? 65 : 42);
}

constexpr uint16_t FieldbusIdentification(bool strale)
{
    return MeasurementIdentification(strale) + 1;
}
} // namespace Od

// The members of a limits record. Those of noise and temperature have only the first two.
namespace Limit {
constexpr uint32_t kHighHigh = 1;
constexpr uint32_t kHigh = 2;
constexpr uint32_t kLow = 3;
constexpr uint32_t kLowLow = 4;

// The live device count has a record of its own kind.
constexpr uint32_t kCountHigh = 1;
constexpr uint32_t kCountLow = 2;
} // namespace Limit

namespace ModeBit {
constexpr uint32_t kAutomatic = 0x08;
constexpr uint32_t kManual = 0x10;
constexpr uint32_t kOutOfService = 0x80;
} // namespace ModeBit

// What every block has.
namespace Standard {
constexpr BlockItem kStaticRevision{0x01};
constexpr BlockItem kTagDescription{0x02};
constexpr BlockItem kStrategy{0x03};
constexpr BlockItem kAlertKey{0x04};
constexpr BlockItem kMode{0x05};
constexpr BlockItem kModeTarget{0x05, 1};
constexpr BlockItem kModeActual{0x05, 2};
constexpr BlockItem kModePermitted{0x05, 3};
constexpr BlockItem kModeNormal{0x05, 4};
constexpr BlockItem kBlockError{0x06};

// The module sets this bit of the block error while the block has an alarm.
constexpr uint32_t kMaintenanceSoonBit = 0x40;
} // namespace Standard

// What the system block and the segment blocks have.
namespace Transducer {
constexpr BlockItem kUpdateEvent{0x07};
constexpr BlockItem kBlockAlarm{0x08};
constexpr BlockItem kDirectory{0x09};
constexpr BlockItem kType{0x0A};
constexpr BlockItem kError{0x0B};
constexpr BlockItem kCollectionDirectory{0x0C};
constexpr BlockItem kPrimaryValue{0x0D};
} // namespace Transducer

namespace Resource {
constexpr ParameterId kState{Block::kResource, 0x07};
constexpr ParameterId kTestReadWrite{Block::kResource, 0x08};
constexpr ParameterId kDdResource{Block::kResource, 0x09};
constexpr ParameterId kManufacturer{Block::kResource, 0x0A};
constexpr ParameterId kDeviceType{Block::kResource, 0x0B};
constexpr ParameterId kDeviceRevision{Block::kResource, 0x0C};
constexpr ParameterId kDdRevision{Block::kResource, 0x0D};
constexpr ParameterId kGrantDeny{Block::kResource, 0x0E};
constexpr ParameterId kHardwareTypes{Block::kResource, 0x0F};
constexpr ParameterId kRestart{Block::kResource, 0x10};
constexpr ParameterId kFeatures{Block::kResource, 0x11};
constexpr ParameterId kFeatureSelection{Block::kResource, 0x12};
constexpr ParameterId kCycleType{Block::kResource, 0x13};
constexpr ParameterId kCycleSelection{Block::kResource, 0x14};
constexpr ParameterId kMinCycleTime{Block::kResource, 0x15};
constexpr ParameterId kMemorySize{Block::kResource, 0x16};
constexpr ParameterId kNvCycleTime{Block::kResource, 0x17};
constexpr ParameterId kFreeSpace{Block::kResource, 0x18};
constexpr ParameterId kFreeTime{Block::kResource, 0x19};
constexpr ParameterId kShedRemoteCascade{Block::kResource, 0x1A};
constexpr ParameterId kShedRemoteOut{Block::kResource, 0x1B};
constexpr ParameterId kFaultState{Block::kResource, 0x1C};
constexpr ParameterId kSetFaultState{Block::kResource, 0x1D};
constexpr ParameterId kClearFaultState{Block::kResource, 0x1E};
constexpr ParameterId kMaxNotify{Block::kResource, 0x1F};
constexpr ParameterId kLimitNotify{Block::kResource, 0x20};
constexpr ParameterId kConfirmTime{Block::kResource, 0x21};
constexpr ParameterId kWriteLock{Block::kResource, 0x22};
constexpr ParameterId kUpdateEvent{Block::kResource, 0x23};
constexpr ParameterId kBlockAlarm{Block::kResource, 0x24};
constexpr ParameterId kAlarmSummary{Block::kResource, 0x25};
constexpr ParameterId kAcknowledgeOption{Block::kResource, 0x26};
constexpr ParameterId kWritePriority{Block::kResource, 0x27};
constexpr ParameterId kWriteAlarm{Block::kResource, 0x28};
constexpr ParameterId kItkVersion{Block::kResource, 0x29};
constexpr ParameterId kMeasurementIdentification{Block::kResource, 0x2A};
constexpr ParameterId kFieldbusIdentification{Block::kResource, 0x2B};
constexpr ParameterId kBlockRecord{Block::kResource, 0x2C};
constexpr ParameterId kBlockTag = kBlockRecord.WithMember(1);

constexpr unsigned kMeasurementIdentificationMembers = 5;
constexpr unsigned kFieldbusIdentificationMembers = 4;
} // namespace Resource

// Both editions have these parameters; only the Strale edition transfers them. The members of kValues that have no
// name here are placeholders for the failure, off-specification and check categories.
namespace FieldDiagnostics {
constexpr ParameterId kValues{Block::kCustom, 0x90};
constexpr ParameterId kActive = kValues.WithMember(3);
constexpr ParameterId kVersion = kValues.WithMember(7);
constexpr ParameterId kMap = kValues.WithMember(10);
constexpr ParameterId kMask = kValues.WithMember(14);
constexpr ParameterId kPriority = kValues.WithMember(18);

constexpr ParameterId kAlarm{Block::kCustom, 0x92};
constexpr ParameterId kAlarmUnacknowledged = kAlarm.WithMember(1);
constexpr ParameterId kAlarmState = kAlarm.WithMember(2);
constexpr ParameterId kAlarmTimeStamp = kAlarm.WithMember(3);
constexpr ParameterId kAlarmSubcode = kAlarm.WithMember(4);
constexpr ParameterId kAlarmValue = kAlarm.WithMember(5);
} // namespace FieldDiagnostics

namespace System {
constexpr ParameterId kBlockError = Standard::kBlockError.In(Block::kSystem);
constexpr ParameterId kFeedAVoltage{Block::kSystem, 0x0E};
constexpr ParameterId kFeedBVoltage{Block::kSystem, 0x0F};
constexpr ParameterId kTemperature{Block::kSystem, 0x10};
constexpr ParameterId kAlarms{Block::kSystem, 0x11};
constexpr ParameterId kAcknowledge{Block::kSystem, 0x12};
constexpr ParameterId kAcknowledgeRequired{Block::kSystem, 0x13};
constexpr ParameterId kSelfTestFaults{Block::kSystem, 0x14};
constexpr ParameterId kSelfTestLog1{Block::kSystem, 0x15};
constexpr ParameterId kSelfTestLog2{Block::kSystem, 0x16};
constexpr ParameterId kFeedALimits{Block::kSystem, 0x17};
constexpr ParameterId kFeedBLimits{Block::kSystem, 0x18};
constexpr ParameterId kTemperatureLimits{Block::kSystem, 0x19};
constexpr ParameterId kResetProcessor{Block::kSystem, 0x1A};
constexpr ParameterId kDateTime{Block::kSystem, 0x1B};
constexpr ParameterId kMonitoredSegments{Block::kSystem, 0x1C};
constexpr ParameterId kClearUnmonitoredValues{Block::kSystem, 0x1D};
constexpr ParameterId kResetCounters{Block::kSystem, 0x1E};
constexpr ParameterId kDeleteHistorian{Block::kSystem, 0x1F};
constexpr ParameterId kResetCountersCode{Block::kSystem, 0x20};
constexpr ParameterId kDeleteHistorianCode{Block::kSystem, 0x21};
constexpr ParameterId kAlarmsToLatch{Block::kSystem, 0x22};
constexpr ParameterId kBlockRecord{Block::kSystem, 0x23};
constexpr ParameterId kBlockTag = kBlockRecord.WithMember(1);

// The one bit of the acknowledgement words (also the segments') and of kResetProcessor.
constexpr uint32_t kTriggerBit = 0x8000;

// A segment's bit in kMonitoredSegments, kClearUnmonitoredValues and kAlarmsToLatch.
constexpr uint32_t SegmentBit(unsigned segment)
{
    return 0x10000u >> segment;
}
constexpr uint32_t kAllSegments = 0xFF00;
constexpr uint32_t kLatchSystemAlarmsBit = 0x0080;
} // namespace System

namespace Segment {
constexpr BlockItem kMonitoringStatus{0x0E};
constexpr BlockItem kTag{0x0F};
constexpr BlockItem kVoltage{0x10};
constexpr BlockItem kAvgLfNoise{0x11};
constexpr BlockItem kAvgFfNoise{0x12};
constexpr BlockItem kAvgHfNoise{0x13};
constexpr BlockItem kPeakLfNoise{0x14};
constexpr BlockItem kPeakFfNoise{0x15};
constexpr BlockItem kPeakHfNoise{0x16};
constexpr BlockItem kLiveDeviceCount{0x17};
constexpr BlockItem kLasTag{0x18};
constexpr BlockItem kLasAddress{0x19};
constexpr BlockItem kLasSignalLevel{0x1A};
constexpr BlockItem kLowestSignalTag{0x1B};
constexpr BlockItem kLowestSignalAddress{0x1C};
constexpr BlockItem kLowestSignalLevel{0x1D};
constexpr BlockItem kRetransmissions{0x1E};
constexpr BlockItem kRetransmissionRate{0x1F};
constexpr BlockItem kAlarms{0x40};
constexpr BlockItem kDeviceAlarms{0x41};
constexpr BlockItem kAcknowledge{0x42};
constexpr BlockItem kAcknowledgeRequired{0x43};
constexpr BlockItem kVoltageLimits{0x44};
constexpr BlockItem kAvgLfNoiseLimits{0x45};
constexpr BlockItem kAvgFfNoiseLimits{0x46};
constexpr BlockItem kAvgHfNoiseLimits{0x47};
constexpr BlockItem kPeakLfNoiseLimits{0x48};
constexpr BlockItem kPeakFfNoiseLimits{0x49};
constexpr BlockItem kPeakHfNoiseLimits{0x4A};
constexpr BlockItem kLiveDeviceCountLimits{0x4B};
constexpr BlockItem kBlockRecord{0xAC};
constexpr BlockItem kBlockTag{0xAC, 1};

constexpr ParameterId Id(unsigned segment, BlockItem item)
{
    return item.In(Block::OfSegment(segment));
}

// The bits of kAlarms that belong to no measured value.
constexpr uint32_t kAllAddressesUsedBit = 0x0800;
constexpr uint32_t kShortToShieldNegativeBit = 0x1000;
constexpr uint32_t kShortToShieldPositiveBit = 0x2000;
} // namespace Segment

// A field device on a segment.
namespace Device {
// The members of its data record.
constexpr uint32_t kRecord = 0;
constexpr uint32_t kAddress = 1;
constexpr uint32_t kTag = 2;
constexpr uint32_t kSignalLevel = 3;
constexpr uint32_t kRetransmissions = 4;
constexpr uint32_t kRetransmissionRate = 5;
constexpr uint32_t kInvertedSignal = 7;
constexpr uint32_t kLive = 8;

constexpr ParameterId Id(unsigned segment, unsigned device, uint32_t member)
{
    return Segment::Id(segment, {0x1F + device, member});
}

constexpr ParameterId Alarms(unsigned segment, unsigned device)
{
    return Segment::Id(segment, Segment::kDeviceAlarms).WithMember(device);
}

constexpr ParameterId SignalLevelLimits(unsigned segment, unsigned device)
{
    return Segment::Id(segment, {0x49 + 3 * device});
}

constexpr ParameterId RetransmissionsLimit(unsigned segment, unsigned device)
{
    return Segment::Id(segment, {0x4A + 3 * device});
}

constexpr ParameterId RetransmissionRateLimit(unsigned segment, unsigned device)
{
    return Segment::Id(segment, {0x4B + 3 * device});
}

// The bits of its alarm word that belong to no measured value.
constexpr uint32_t kRemovedBit = 0x0080;
constexpr uint32_t kNewBit = 0x0100;
} // namespace Device

// Alarms that the module reports only as a bit. The DTM gives each a parameter, which is never transferred.
namespace Derived {
constexpr unsigned kAllAddressesUsed = 1;
constexpr unsigned kShortToShieldNegative = 2;
constexpr unsigned kShortToShieldPositive = 3;

constexpr unsigned kDeviceRemoved = 1;
constexpr unsigned kNewDevice = 2;

// Device 0 is the segment itself.
constexpr ParameterId Id(unsigned segment, unsigned device, unsigned alarm)
{
    return ParameterId{Block::kCustom, 0, segment << 9 | device << 3 | alarm};
}

constexpr bool IsAlarm(ParameterId id)
{
    return id.Block() == Block::kCustom && id.Index() == 0;
}
} // namespace Derived
