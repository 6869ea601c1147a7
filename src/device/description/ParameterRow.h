// The words in which the parameter tables are written: a row describes one parameter, an object is one entry of the
// object dictionary, and a block table lists a block's objects. The tables are built once and never change, so any
// thread may read them and parameters may refer to their entry lists.
#pragma once

#include "device/description/EntryLists.h"
#include "device/description/Identifiers.h"
#include "model/parameters/NumericOptions.h"
#include "model/parameters/PrimitiveParameter.h"

#include <limits>
#include <optional>

struct DataType
{
    EValueType code;
    uint32_t length = 0; // of a string or an array
    std::optional<CNumericRange> range;

    constexpr DataType Within(double lower, double upper) const { return {code, 0, CNumericRange{lower, upper}}; }
};

namespace Type {
template <class T>
constexpr DataType Number(EValueType code)
{
    return DataType{code}.Within(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

constexpr DataType kUInt8 = Number<uint8_t>(EValueType::EUInt8);
constexpr DataType kUInt16 = Number<uint16_t>(EValueType::EUInt16);
constexpr DataType kUInt32 = Number<uint32_t>(EValueType::EUInt32);
constexpr DataType kInt8 = Number<int8_t>(EValueType::EInt8);
constexpr DataType kInt16 = Number<int16_t>(EValueType::EInt16);
constexpr DataType kInt32 = Number<int32_t>(EValueType::EInt32);
constexpr DataType kFloat = Number<float>(EValueType::EFloat);
constexpr DataType kEnum8{EValueType::EEnum8};
constexpr DataType kEnum16{EValueType::EEnum16};
constexpr DataType kEnum32{EValueType::EEnum32};
constexpr DataType kBits8{EValueType::EBitEnum8};
constexpr DataType kBits16{EValueType::EBitEnum16};
constexpr DataType kBits32{EValueType::EBitEnum32};
constexpr DataType kVisible32{EValueType::EFFVisible, 32};
constexpr DataType kTimeValue{EValueType::EFFTimeValue};

constexpr DataType Octets(uint32_t count)
{
    return {EValueType::EOctetString, count};
}
} // namespace Type

enum class ERowAccess
{
    Read,
    ReadWrite,
    Unstated // keeps the read-and-write handling of a new parameter, but gets no write command
};

struct ParameterRow
{
    // The keys start as NAME_Label, NAME_Help and the unit "blank".
    ParameterRow(std::wstring name, DataType type, ERowAccess access);

    // The help key is the label key with "_help" in place of a final "_label", or else behind it.
    ParameterRow&& Label(std::wstring_view key) &&;
    // As Label, for the name in lower case with the ending.
    ParameterRow&& LowerCaseLabel(std::wstring_view ending) &&;
    ParameterRow&& Keys(CSharedText labelKey, CSharedText helpKey) &&;
    // STEM_Label and STEM_Help.
    ParameterRow&& KeyStem(const std::wstring& stem) &&;

    ParameterRow&& Unit(CSharedText key) &&;
    // NAME_ConstantUnit.
    ParameterRow&& OwnUnit() &&;
    // An empty key, which documents tell apart from "blank".
    ParameterRow&& NoUnit() &&;

    ParameterRow&& Entries(EntryList list) &&;
    // One entry for each bit from the first to the last, upwards or downwards, with keys made of the name.
    ParameterRow&& OwnBits(uint32_t first, uint32_t last) &&;
    ParameterRow&& DisplayFormat(std::wstring_view printfFormat) &&;
    ParameterRow&& Default(std::optional<uint32_t> value) &&;
    // The full name lacks the block's prefix.
    ParameterRow&& Unprefixed() &&;

    std::wstring name;
    DataType type;
    ERowAccess access;
    CSharedText label;
    CSharedText help;
    CSharedText unit;
    EntryList entries;
    std::wstring_view format;
    // A number takes it at once; a bit enumeration only keeps it for a reset.
    std::optional<uint32_t> defaultValue;
    bool prefixed = true;
};

enum class EObjectKind
{
    Simple,     // one row, which is member 0
    Array,      // the row of its element (member 1), then its own (member 0); transferred like a simple object
    Record,     // the rows of members 1 to n
    BlockRecord // a record at the block's first dictionary index that cannot be written as a whole
};

struct ObjectRow
{
    // Takes the index from either kind of constant.
    struct Index
    {
        Index(BlockItem item) : value(item.index) {}
        Index(ParameterId id) : value(id.Index()) {}
        uint32_t value;
    };

    ObjectRow(Index place, ParameterRow simple);
    ObjectRow(Index place, std::wstring recordName, std::vector<ParameterRow> members,
              EObjectKind kind = EObjectKind::Record);

    bool IsRecord() const { return kind == EObjectKind::Record || kind == EObjectKind::BlockRecord; }
    uint32_t GetMember(size_t row) const;
    std::wstring GetFullName(std::wstring_view blockPrefix, size_t row) const;
    // The parameters that a transfer of the whole object carries, in order.
    std::vector<ParameterId> GetItems(uint32_t block) const;

    uint32_t index;
    EObjectKind kind;
    std::wstring name;
    std::vector<ParameterRow> rows;
};

// In the order of creation, which is the order of the values in a stored data set.
using BlockTable = std::vector<ObjectRow>;

void operator+=(BlockTable& table, std::initializer_list<ObjectRow> objects);
