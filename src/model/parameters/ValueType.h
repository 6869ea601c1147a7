// The kinds of parameter and the types of their values, with the names that documents give them.
#pragma once

#include <cstdint>
#include <string>

enum class EParameterType : uint8_t
{
    EUnspecifiedParameterType = 0,
    EPrimitive = 1,
    EReferenceArray = 2,
    EValueStruct = 3,
    EReferenceStruct = 4,
    EImageParameter = 6,
};

// clang-format off
enum class EValueType : uint8_t
{
    EUnknownValueType = 0,
    EUInt8 = 10, EUInt16, EUInt24, EUInt32, EUInt40, EUInt48, EUInt56, EUInt64,
    EInt8 = 18, EInt16, EInt24, EInt32, EInt40, EInt48, EInt56, EInt64,
    EIndex8 = 40, EIndex16, EIndex24, EIndex32,
    EFloat = 50, EDouble,
    EEnum8 = 60, EEnum16, EEnum24, EEnum32,
    EBitEnum8 = 70, EBitEnum16, EBitEnum24, EBitEnum32,
    EPackedAscii = 80, EAscii, EBitString, EOctetString,
    EDate = 90, ETime, ECustomDate,
    EFFVisible = 100, EFFTimeValue, EFFDateAndTime, EFFDuration, EFFValueArray,
    EBoolean = 110,
};
// clang-format on

// Value types that are treated alike.
enum class EValueFamily
{
    Unsigned, // 8 to 32 bits
    Signed,   // 8 to 32 bits
    Floating,
    Index,
    Enum,
    BitEnum,
    String, // packed ASCII, ASCII, bit string and octet string
    DateTime,
    Other, // integers wider than 32 bits, the FF types and the boolean
};

std::wstring GetParameterTypeName(EParameterType kind);
std::wstring GetValueTypeName(EValueType type);
EValueFamily GetValueFamily(EValueType type);

// True for the ten types of CNumericParameter.
bool IsNumericValueType(EValueType type);
