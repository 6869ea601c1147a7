#include "device/description/ParameterInitializer.h"

#include "base/errors/BaseException.h"
#include "base/text/Format.h"
#include "device/description/BlockTables.h"
#include "device/description/KWZDataModel.h"
#include "model/ff/FFParameterFactory.h"

namespace {

constexpr double kUnscaled = 1.0;

struct BlockParameter
{
    ParameterId id;
    CSharedText name;
    const ParameterRow& row;
};

// Reports one bit of an alarm word and takes its texts from that bit's entry.
struct DerivedAlarm
{
    ParameterId id;
    CSharedText name;
    ParameterId word;
    uint32_t bit;
};

std::vector<BlockParameter> ListBlockParameters()
{
    std::vector<BlockParameter> list;
    for (const BlockDescriptor& block : DescribeBlocks())
        for (const ObjectRow& object : block.table)
            for (size_t row = 0; row < object.rows.size(); ++row)
                list.push_back({ParameterId{block.block, object.index, object.GetMember(row)},
                                object.GetFullName(block.prefix, row), object.rows[row]});
    return list;
}

std::vector<DerivedAlarm> ListDerivedAlarms()
{
    std::vector<DerivedAlarm> list;
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        const auto addForSegment = [&](unsigned alarm, uint32_t bit, const wchar_t* name) {
            list.push_back({Derived::Id(segment, 0, alarm), Format(L"DITB%u_%s", segment, name),
                            CKWZDataModel::GetAlarmParameterID(segment), bit});
        };
        const auto addForDevice = [&](unsigned device, unsigned alarm, uint32_t bit, const wchar_t* name) {
            list.push_back({Derived::Id(segment, device, alarm), Format(L"DITB%u__Device%u_%s", segment, device, name),
                            CKWZDataModel::GetAlarmParameterID(segment, device), bit});
        };
        addForSegment(Derived::kShortToShieldNegative, Segment::kShortToShieldNegativeBit, L"Short_to_shield -ve");
        addForSegment(Derived::kShortToShieldPositive, Segment::kShortToShieldPositiveBit, L"Short_to_shield +ve");
        addForSegment(Derived::kAllAddressesUsed, Segment::kAllAddressesUsedBit, L"32_addresses_used");
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
            addForDevice(device, Derived::kDeviceRemoved, Device::kRemovedBit, L"Device_removed");
            addForDevice(device, Derived::kNewDevice, Device::kNewBit, L"New_Device");
        }
    }
    return list;
}

template <class Parameter>
Parameter& Created(Parameter* parameter, CSharedText name)
{
    if (!parameter)
        throw CBaseException(EError::InternalError, name.Get());
    return *parameter;
}

CNumericParameter& CreateNumber(CFFParameterFactory& factory, ParameterId id, CSharedText name, const DataType& type,
                                std::optional<uint32_t> defaultValue)
{
    if (!type.range)
        return Created(factory.CreateNumericParameter(id, name, type.code), name);
    const auto [lower, upper] = *type.range;
    if (!defaultValue)
        return Created(factory.CreateNumericParameterWithRange(id, name, type.code, lower, upper), name);
    return Created(
        factory.CreateNumericParameterWithOptions(id, name, type.code, lower, upper, kUnscaled, *defaultValue), name);
}

CPrimitiveParameter& CreateOfType(CFFParameterFactory& factory, ParameterId id, CSharedText name,
                                  const ParameterRow& row)
{
    const EValueType code = row.type.code;
    if (IsNumericValueType(code)) {
        CNumericParameter& number = CreateNumber(factory, id, name, row.type, row.defaultValue);
        if (!row.format.empty())
            number.SetFormat(row.format);
        return number;
    }
    if (GetValueFamily(code) == EValueFamily::Enum) {
        CEnumParameter& choice = Created(factory.CreateEnumParameter(id, name, code), name);
        choice.SharePossibleValues(row.entries);
        choice.ApplyDefaultValue();
        return choice;
    }
    if (GetValueFamily(code) == EValueFamily::BitEnum) {
        CBitEnumParameter& bits = Created(factory.CreateBitEnumParameter(id, name, code), name);
        bits.SharePossibleValues(row.entries);
        if (row.defaultValue)
            bits.SetDefaultValue(*row.defaultValue);
        return bits;
    }
    switch (code) {
    case EValueType::ETime:
        return Created(factory.CreateTimeParameter(id, name, ETimeMode::DateAndTime), name);
    case EValueType::EFFTimeValue:
        return Created(factory.CreateFFTimeValueParameter(id, name), name);
    case EValueType::EFFDateAndTime:
        return Created(factory.CreateFFDateAndTimeParameter(id, name), name);
    case EValueType::EFFDuration:
        return Created(factory.CreateFFDurationParameter(id, name), name);
    case EValueType::EFFValueArray:
        return Created(factory.CreateFFValueArray(id, name, id.WithMember(1), row.type.length), name);
    default:
        return Created(factory.CreateStringFFVisibleParameter(id, name, code, row.type.length), name);
    }
}

void Create(CFFParameterFactory& factory, ParameterId id, CSharedText name, const ParameterRow& row)
{
    CPrimitiveParameter& parameter = CreateOfType(factory, id, name, row);
    parameter.SetLabel(row.label);
    parameter.SetHelp(row.help);
    parameter.SetUnit(row.unit);
    if (row.access == ERowAccess::Read)
        parameter.SetHandling(EHandling::Read);
}

// The value is taken this once. Whether the alarm is active is always read from the word itself.
void Create(CFFParameterFactory& factory, const IVirtualMemory& memory, const DerivedAlarm& alarm)
{
    const auto& word = memory.Get<CBitEnumParameter>(alarm.word);
    CNumericParameter& parameter =
        CreateNumber(factory, alarm.id, alarm.name, Type::kUInt16, word.GetValue() & alarm.bit);
    parameter.SetLabel(word.GetValueLabel(alarm.bit));
    parameter.SetHelp(word.GetValueHelp(alarm.bit));
    parameter.SetUnit(L"blank");
    parameter.SetHandling(EHandling::Read);
}

} // namespace

void CParameterInitializer::Initialize()
{
    // Every DTM fills two memories and every method run another, so the names are put together only once.
    static const std::vector<BlockParameter> blockParameters = ListBlockParameters();
    static const std::vector<DerivedAlarm> derivedAlarms = ListDerivedAlarms();

    CFFParameterFactory factory(m_memory, m_services);
    for (const auto& [id, name, row] : blockParameters)
        Create(factory, id, name, row);
    for (const DerivedAlarm& alarm : derivedAlarms)
        Create(factory, m_memory, alarm);
    for (const auto& [id, row] : FieldDiagnosticsTable())
        Create(factory, id, row.name, row);
}
