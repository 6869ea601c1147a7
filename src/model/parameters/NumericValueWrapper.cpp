#include "model/parameters/NumericValueWrapper.h"

#include "base/text/Conversions.h"
#include "model/parameters/TranslatedError.h"

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

using enum CValueWrapper::EAccessor;
using enum EValueType;

// clang-format off
constexpr NumericType kNumericTypes[] = {
    // type   size  lowest     highest     getters besides AsDouble                 setters
    {EUInt8,  1,    0,         UINT8_MAX,  AsInt32 | AsUInt8 | AsUInt16 | AsUInt32, AsInt8 | AsUInt8 | AsUInt32},
    {EUInt16, 2,    0,         UINT16_MAX, AsUInt16 | AsUInt32,                     AsInt8 | AsUInt8 | AsUInt16},
    {EUInt24, 3,    0,         0xFFFFFF,   AsUInt32,                         AsInt8 | AsUInt8 | AsUInt16 | AsUInt32},
    {EUInt32, 4,    0,         UINT32_MAX, AsUInt32,                         AsInt8 | AsUInt8 | AsUInt16 | AsUInt32},
    {EInt8,   1,    INT8_MIN,  INT8_MAX,   AsInt8 | AsInt16 | AsInt32,       AsInt8 | AsInt32},
    {EInt16,  2,    INT16_MIN, INT16_MAX,  AsInt16 | AsInt32,                AsInt8 | AsInt16 | AsUInt8},
    {EInt24,  3,    -0x800000, 0x7FFFFF,   AsInt32,                          AsInt8 | AsInt16 | AsInt32},
    {EInt32,  4,    INT32_MIN, INT32_MAX,  AsInt32,                 AsInt8 | AsInt16 | AsInt32 | AsUInt8 | AsUInt16},
    {EFloat,  4,    -FLT_MAX,  FLT_MAX,    AsFloat,                 AsInt8 | AsInt16 | AsUInt8 | AsFloat},
    {EDouble, 8,    -DBL_MAX,  DBL_MAX,    0,                       AsInt8 | AsInt16 | AsUInt8 | AsFloat | AsDouble},
};
// clang-format on

bool IsFloating(EValueType type)
{
    return type == EFloat || type == EDouble;
}

uint64_t Encode(const NumericType& numeric, double value)
{
    if (numeric.type == EFloat)
        return std::bit_cast<uint32_t>(static_cast<float>(value));
    if (numeric.type == EDouble)
        return std::bit_cast<uint64_t>(value);
    if (numeric.Holds(value))
        return static_cast<uint64_t>(static_cast<int64_t>(value));
    if (numeric.type == EInt24)
        throw std::range_error("Int32 used for Int24Parameters is bigger than INT24_MAX");
    throw TranslatedError<std::range_error>(L"EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE");
}

double Decode(const NumericType& numeric, uint64_t bits)
{
    if (numeric.type == EFloat)
        return std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (numeric.type == EDouble)
        return std::bit_cast<double>(bits);

    // In two's complement a pattern above the highest value wraps round to the lowest.
    const auto value = static_cast<double>(bits);
    return value > numeric.highest ? value - (numeric.highest - numeric.lowest + 1) : value;
}

} // namespace

const NumericType& GetNumericType(EValueType type)
{
    for (const NumericType& numeric : kNumericTypes) {
        if (numeric.type == type)
            return numeric;
    }
    throw std::invalid_argument("Not a numeric value type");
}

CNumericValueWrapper::CNumericValueWrapper(IVirtualMemory& memory, ParameterId id, EValueType type)
    : CValueWrapper(memory, id, type, GetNumericType(type).size)
{}

std::wstring CNumericValueWrapper::GetValueText() const
{
    return IsFloating(GetValueType()) ? CConversions::to_string(Load()) : std::to_wstring(static_cast<int64_t>(Load()));
}

double CNumericValueWrapper::Load() const
{
    return Decode(GetNumericType(GetValueType()), ReadUnsigned(0, GetSize()));
}

void CNumericValueWrapper::Store(double value)
{
    const NumericType& numeric = GetNumericType(GetValueType());
    const uint64_t bits = Encode(numeric, value);
    const double stored = IsFloating(numeric.type) ? Decode(numeric, bits) : std::trunc(value);
    if (stored == Load())
        return;
    WriteUnsigned(0, GetSize(), bits);
    ReportChange();
}

double CNumericValueWrapper::GetNumber(EAccessor accessor) const
{
    if (accessor != AsDouble && !(GetNumericType(GetValueType()).getters & accessor))
        ThrowUnsupported();
    return Load();
}

void CNumericValueWrapper::SetNumber(EAccessor accessor, double value)
{
    const NumericType& numeric = GetNumericType(GetValueType());
    if (!(numeric.setters & accessor))
        ThrowUnsupported();

    // Where a signed byte is the source or the target, a value that does not fit is passed over in silence.
    if ((accessor == AsInt8 || numeric.type == EInt8) && !numeric.Holds(value))
        return;
    Store(value);
}
