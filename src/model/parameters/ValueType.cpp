#include "model/parameters/ValueType.h"

#include <array>

namespace {

// Up to four value types with consecutive codes.
struct TypeRun
{
    EValueType first;
    EValueFamily family;
    std::array<const wchar_t*, 4> names;
};

constexpr TypeRun kTypes[] = {
    {EValueType::EUInt8, EValueFamily::Unsigned, {L"EUInt8", L"EUInt16", L"EUInt24", L"EUInt32"}},
    {EValueType::EUInt40, EValueFamily::Other, {L"EUInt40", L"EUInt48", L"EUInt56", L"EUInt64"}},
    {EValueType::EInt8, EValueFamily::Signed, {L"EInt8", L"EInt16", L"EInt24", L"EInt32"}},
    {EValueType::EInt40, EValueFamily::Other, {L"EInt40", L"EInt48", L"EInt56", L"EInt64"}},
    {EValueType::EIndex8, EValueFamily::Index, {L"EIndex8", L"EIndex16", L"EIndex24", L"EIndex32"}},
    {EValueType::EFloat, EValueFamily::Floating, {L"EFloat", L"EDouble"}},
    {EValueType::EEnum8, EValueFamily::Enum, {L"EEnum8", L"EEnum16", L"EEnum24", L"EEnum32"}},
    {EValueType::EBitEnum8, EValueFamily::BitEnum, {L"EBitEnum8", L"EBitEnum16", L"EBitEnum24", L"EBitEnum32"}},
    {EValueType::EPackedAscii, EValueFamily::String, {L"EPackedAscii", L"EAscii", L"EBitString", L"EOctetString"}},
    {EValueType::EDate, EValueFamily::DateTime, {L"EDate", L"ETime", L"ECustomDate"}},
    {EValueType::EFFVisible, EValueFamily::Other, {L"EFFVisible", L"EFFTimeValue", L"EFFDateAndTime", L"EFFDuration"}},
    {EValueType::EFFValueArray, EValueFamily::Other, {L"EFFValueArray"}},
    {EValueType::EBoolean, EValueFamily::Other, {L"EBoolean"}},
};

struct TypeInfo
{
    const wchar_t* name = L"EUnknownValueType";
    EValueFamily family = EValueFamily::Other;
};

TypeInfo Describe(EValueType type)
{
    for (const TypeRun& run : kTypes) {
        const size_t position = static_cast<size_t>(type) - static_cast<size_t>(run.first);
        if (position < run.names.size() && run.names[position])
            return {run.names[position], run.family};
    }
    return {};
}

} // namespace

std::wstring GetParameterTypeName(EParameterType kind)
{
    switch (kind) {
    case EParameterType::EPrimitive:
        return L"EPrimitive";
    case EParameterType::EReferenceArray:
        return L"EReferenceArray";
    case EParameterType::EValueStruct:
        return L"EValueStruct";
    case EParameterType::EReferenceStruct:
        return L"EReferenceStruct";
    case EParameterType::EImageParameter:
        return L"EImageParameter";
    default:
        return L"EUnspecifiedParameterType";
    }
}

std::wstring GetValueTypeName(EValueType type)
{
    return Describe(type).name;
}

EValueFamily GetValueFamily(EValueType type)
{
    return Describe(type).family;
}

bool IsNumericValueType(EValueType type)
{
    const EValueFamily family = GetValueFamily(type);
    return family == EValueFamily::Unsigned || family == EValueFamily::Signed || family == EValueFamily::Floating;
}
