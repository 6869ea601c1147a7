/*
 * Builds the rows of each kind of page and, for segments, devices and the system block, the masks
 * of their alarm bits. Helpers turn a value and its limits into one row; the public functions line
 * these rows up in display order. Limits, tooltips and masks are arrays with the same four
 * positions: low, low-low, high, high-high. A value uses the same identifier in its row and in its
 * masks, which ties the two together. Nothing is cached, so each call returns a new result.
 */
#include "device/description/AlarmGroups.h"

#include "base/text/Format.h"
#include "device/description/Identifiers.h"

namespace {

// Which member of a limits record plays each role; 0 where the value has no such limit.
using LimitMembers = PerLimit<uint32_t>;
// The entries follow ELimitRole, so low comes before low-low and high before high-high. Swapping
// two of them would give a limit the wrong tooltip and alarm bit.
constexpr LimitMembers kAllLimits{Limit::kLow, Limit::kLowLow, Limit::kHigh, Limit::kHighHigh};
constexpr LimitMembers kHighLimits{0, 0, Limit::kHigh, Limit::kHighHigh};
// A count has one limit on each side: kCountLow plays the low role and kCountHigh the high role.
constexpr LimitMembers kCountLimits{Limit::kCountLow, 0, Limit::kCountHigh, 0};

// The value Segment_Voltage with role 1 gives TOOLTIP_Segment_Voltage_Low-Low_Alarm. The value is
// part of the key, so changing its spelling in a row changes which text is looked up.
std::wstring TooltipKey(std::wstring_view value, size_t role)
{
    constexpr PerLimit<std::wstring_view> kRoleWords{L"Low", L"Low-Low", L"High", L"High-High"};
    return Format(L"TOOLTIP_%s_%s_Alarm", value, kRoleWords[role]);
}

// The flags replace the default instead of adding to it, so a caller that wants EColumnTitle has
// to name EParamControl as well.
AlarmRecord WithLimits(ParameterId id, ParameterId limits, const LimitMembers& members, std::wstring_view tooltip,
                       uint32_t flags = EParamControl)
{
    // The empty braces leave all limit identifiers at none until the loop fills those that exist.
    // The limits record itself is stored in any case.
    AlarmRecord record{id, flags, {}, limits};
    for (size_t role = 0; role < ELimitRoleCount; ++role) {
        // A member of 0 leaves both the limit and the tooltip of that role empty. With
        // kCountLimits only roles 0 and 2 are filled.
        if (members[role] != 0) {
            record.limitIds[role] = limits.WithMember(members[role]);
            record.tooltipKeys[role] = TooltipKey(tooltip, role);
        }
    }
    return record;
}

// For a limit that is a parameter on its own: only the high position is filled, and limitsRecordId
// stays none.
AlarmRecord WithHighLimit(ParameterId id, ParameterId limit, std::wstring_view tooltip, uint32_t flags = EParamControl)
{
    AlarmRecord record{id, flags};
    record.limitIds[EHighLimit] = limit;
    record.tooltipKeys[EHighLimit] = TooltipKey(tooltip, EHighLimit);
    return record;
}

AlarmRecord Message(ParameterId id, const std::wstring& tooltipKey, uint32_t flags = ETextControl)
{
    AlarmRecord record{id, flags};
    // A message has no limits to tell apart, so all four positions get the same key and the text
    // is found whichever position is asked for.
    record.tooltipKeys.fill(tooltipKey);
    return record;
}

// The page of every block begins with its modes.
AlarmGroup AfterModes(uint32_t block, uint32_t modeFlags, std::initializer_list<AlarmRecord> rows)
{
    // The given flags apply to the four modes only; the rows that follow keep their own. The
    // system page uses this to hide its modes together with its other settings.
    AlarmGroup group;
    for (BlockItem mode :
         {Standard::kModeActual, Standard::kModeTarget, Standard::kModePermitted, Standard::kModeNormal})
        group.push_back({mode.In(block), modeFlags});
    group.insert(group.end(), rows);
    return group;
}

AlarmGroup SegmentRecords(unsigned segment)
{
    using namespace Segment;
    const auto id = [=](BlockItem item) { return Id(segment, item); };
    const auto noise = [=](BlockItem value, BlockItem limits, std::wstring_view tooltip) {
        return WithLimits(id(value), id(limits), kHighLimits, tooltip);
    };
    // The named list keeps its elements alive until the function returns, and AfterModes copies
    // them before that. The last three rows pass device 0 because these alarms belong to the
    // segment as a whole; real devices start at 1.
    const std::initializer_list<AlarmRecord> rows{
        {id(kMonitoringStatus), EEnumControl},
        {id(kTag), EParamControl | EIsTag},
        WithLimits(id(kVoltage), id(kVoltageLimits), kAllLimits, L"Segment_Voltage", EParamControl | EColumnTitle),
        {id(kLasTag), EParamControl},
        {id(kLasAddress), EParamControl | EIsAddress},
        {id(kLasSignalLevel), EParamControl},
        {id(kLowestSignalTag), EParamControl},
        {id(kLowestSignalAddress), EParamControl | EIsAddress},
        {id(kLowestSignalLevel), EParamControl},
        {id(kRetransmissions), EParamControl | EReset},
        {id(kRetransmissionRate), EParamControl},
        {id(kAcknowledge), EButtonControl},
        {id(kAcknowledgeRequired), EBitEnumeratedControl},
        noise(kAvgLfNoise, kAvgLfNoiseLimits, L"Average_Low_Frequency_Noise"),
        noise(kAvgFfNoise, kAvgFfNoiseLimits, L"Average_In_Band_Frequency_Noise"),
        noise(kAvgHfNoise, kAvgHfNoiseLimits, L"Average_High_Frequency_Noise"),
        noise(kPeakLfNoise, kPeakLfNoiseLimits, L"Peak_Low_Frequency_Noise"),
        noise(kPeakFfNoise, kPeakFfNoiseLimits, L"Peak_In_Band_Frequency_Noise"),
        noise(kPeakHfNoise, kPeakHfNoiseLimits, L"Peak_High_Frequency_Noise"),
        WithLimits(id(kLiveDeviceCount), id(kLiveDeviceCountLimits), kCountLimits, L"Live_Device_Count"),
        Message(Derived::Id(segment, 0, Derived::kAllAddressesUsed), L"TOOLTIP_32_device_addresses_used"),
        Message(Derived::Id(segment, 0, Derived::kShortToShieldNegative), L"TOOLTIP_-_ve_short_to_shield"),
        Message(Derived::Id(segment, 0, Derived::kShortToShieldPositive), L"TOOLTIP_+_ve_short_to_shield"),
    };
    return AfterModes(Block::OfSegment(segment), EBitEnumeratedControl, rows);
}

// The masks written as numbers cover bits 14 to 31, each used once. A 0 means that the value has
// no bit for that role, and the derived alarms fill only the first position.
AlarmBitGroup SegmentBits(unsigned segment)
{
    using namespace Segment;
    // The positions do not follow the size of the masks. For the voltage, low-low is 0x10000000
    // and low is 0x20000000, yet low stands first as in the other arrays.
    return {
        //                                low, low-low, high, high-high
        {Id(segment, kLiveDeviceCount), {0x4000, 0, 0x8000, 0}},
        {Id(segment, kPeakHfNoise), {0, 0, 0x10000, 0x20000}},
        {Id(segment, kPeakFfNoise), {0, 0, 0x40000, 0x80000}},
        {Id(segment, kPeakLfNoise), {0, 0, 0x100000, 0x200000}},
        {Id(segment, kAvgHfNoise), {0, 0, 0x400000, 0x800000}},
        {Id(segment, kAvgFfNoise), {0, 0, 0x1000000, 0x2000000}},
        {Id(segment, kAvgLfNoise), {0, 0, 0x4000000, 0x8000000}},
        {Id(segment, kVoltage), {0x20000000, 0x10000000, 0x40000000, 0x80000000}},
        {Derived::Id(segment, 0, Derived::kAllAddressesUsed), {kAllAddressesUsedBit}},
        {Derived::Id(segment, 0, Derived::kShortToShieldNegative), {kShortToShieldNegativeBit}},
        {Derived::Id(segment, 0, Derived::kShortToShieldPositive), {kShortToShieldPositiveBit}},
    };
}

} // namespace

PageGroups BuildSegmentGroup(unsigned segment)
{
    return {SegmentRecords(segment), SegmentBits(segment)};
}

// Segment and device both count from 1. Unlike the block pages, this one does not begin with
// modes.
PageGroups BuildDeviceGroup(unsigned segment, unsigned device)
{
    using namespace Device;
    const auto id = [=](uint32_t member) { return Id(segment, device, member); };
    // Both identifiers are needed twice, in a row and in a mask, and have to be the same in both
    // places.
    const ParameterId removed = Derived::Id(segment, device, Derived::kDeviceRemoved);
    const ParameterId added = Derived::Id(segment, device, Derived::kNewDevice);

    PageGroups page;
    // The inverted signal and live rows have no entry among the bits below; EAlertStatusFromValue
    // marks them as taking their alert status from the value itself.
    page.records = {
        {id(kAddress), EParamControl | EIsAddress},
        {id(kTag), EParamControl | EIsTag},
        WithLimits(id(kSignalLevel), SignalLevelLimits(segment, device), kAllLimits, L"Device_Signal_Level",
                   EParamControl | EColumnTitle),
        WithHighLimit(id(kRetransmissions), RetransmissionsLimit(segment, device), L"Retransmissions",
                      EParamControl | EReset),
        WithHighLimit(id(kRetransmissionRate), RetransmissionRateLimit(segment, device), L"Retransmission_Rate"),
        Message(id(kInvertedSignal), L"TOOLTIP_Inverted_Signal", ETextControl | EAlertStatusFromValue),
        Message(id(kLive), L"TOOLTIP_Device_Not_Live", ETextControl | EAlertStatusFromValue),
        Message(removed, L"TOOLTIP_Device_Removed"),
        Message(added, L"TOOLTIP_New_Device"),
    };
    // These masks cover bits 9 to 15, each once. A status of 0x2800 splits into 0x800,
    // retransmissions high, and 0x2000, signal level low.
    page.bits = {
        {id(kRetransmissionRate), {0, 0, 0x200, 0x400}}, // the module has no limit parameter for the high-high bit
        {id(kRetransmissions), {0, 0, 0x800, 0}},
        {id(kSignalLevel), {0x2000, 0x1000, 0x4000, 0x8000}},
        {removed, {kRemovedBit}},
        {added, {kNewBit}},
    };
    return page;
}

PageGroups BuildResourceBlockGroup(bool strale)
{
    using namespace Resource;
    AlarmGroup records = AfterModes(Block::kResource, EBitEnumeratedControl,
                                    {
                                        {kManufacturer, EParamControl},
                                        {kDeviceType, EParamControl},
                                        {kDeviceRevision, EParamControl},
                                        {kDdRevision, EParamControl},
                                        {kRestart, EEnumControl},
                                        {kItkVersion, EParamControl},
                                    });
    // Members of a record count from 1, so the last number is included; the same holds for the
    // next loop.
    for (unsigned member = 1; member <= kMeasurementIdentificationMembers; ++member)
        records.push_back({kMeasurementIdentification.WithMember(member), EParamControl});
    for (unsigned member = 1; member <= kFieldbusIdentificationMembers; ++member)
        records.push_back({kFieldbusIdentification.WithMember(member), EParamControl});
    // Added last, so the rows common to both editions keep their positions.
    if (strale) {
        records.push_back({FieldDiagnostics::kMap, EBitEnumeratedControl});
        records.push_back({FieldDiagnostics::kMask, EBitEnumeratedControl});
        records.push_back({FieldDiagnostics::kPriority, EValueControl});
    }
    // Only the records are given, so the bits stay empty: this page has no alarm masks.
    return {std::move(records)};
}

// The rows read from left to right, then down. The alarm itself is only a fixed label, and its
// members follow it as rows with values. The bits stay empty.
PageGroups BuildFieldDiagnosticsGroup()
{
    using namespace FieldDiagnostics;
    PageGroups page;
    page.records = {
        {kVersion, EParamControl},      {kActive, EBitEnumeratedControl},
        {kAlarm, EFixedLabel},          {kAlarmUnacknowledged, EEnumControl},
        {kAlarmState, EEnumControl},    {kAlarmTimeStamp, EParamControl},
        {kAlarmSubcode, EParamControl}, {kAlarmValue, EParamControl},
    };
    return page;
}

PageGroups BuildSystemBlockGroup()
{
    using namespace System;
    // Shared by the modes and the last three rows, so they are all hidden in diagnosis mode
    // together.
    constexpr uint32_t kSetting = EBitEnumeratedControl | EHiddenInDiagnosisMode;
    const std::initializer_list<AlarmRecord> rows{
        WithLimits(kFeedAVoltage, kFeedALimits, kAllLimits, L"Power_Feed_A_Voltage", EParamControl | EColumnTitle),
        WithLimits(kFeedBVoltage, kFeedBLimits, kAllLimits, L"Power_Feed_B_Voltage"),
        WithLimits(kTemperature, kTemperatureLimits, kHighLimits, L"Module_Temperature"),
        {kAcknowledge, EButtonControl},
        {kAcknowledgeRequired, EBitEnumeratedControl},
        {kResetProcessor, EButtonControl | EHiddenInDiagnosisMode},
        {kMonitoredSegments, kSetting},
        {kClearUnmonitoredValues, kSetting},
        {kAlarmsToLatch, kSetting},
    };
    PageGroups page{AfterModes(Block::kSystem, kSetting, rows)};
    // Masks have a meaning only within their own page: 0x400000 is the high temperature here but
    // the high average noise of kAvgHfNoise on a segment page.
    page.bits = {
        {kTemperature, {0, 0, 0x400000, 0x800000}},
        {kFeedBVoltage, {0x2000000, 0x1000000, 0x4000000, 0x8000000}},
        {kFeedAVoltage, {0x20000000, 0x10000000, 0x40000000, 0x80000000}},
    };
    return page;
}
