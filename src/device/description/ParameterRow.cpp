#include "device/description/ParameterRow.h"

#include "base/text/Format.h"

#include <algorithm>

ParameterRow::ParameterRow(std::wstring rowName, DataType rowType, ERowAccess rowAccess)
    : name(std::move(rowName)), type(rowType), access(rowAccess), label(name + L"_Label"), help(name + L"_Help"),
      unit(L"blank")
{
    // Until a default or the device says otherwise, the module's numbers are 1, which lies in every range.
    if (type.range)
        defaultValue = 1;
}

ParameterRow&& ParameterRow::Label(std::wstring_view key) &&
{
    return std::move(*this).Keys(key, HelpKeyOf(key));
}

ParameterRow&& ParameterRow::LowerCaseLabel(std::wstring_view ending) &&
{
    std::wstring key = name;
    std::ranges::transform(key, key.begin(), [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; });
    return std::move(*this).Label(key.append(ending));
}

ParameterRow&& ParameterRow::Keys(CSharedText labelKey, CSharedText helpKey) &&
{
    label = labelKey;
    help = helpKey;
    return std::move(*this);
}

ParameterRow&& ParameterRow::KeyStem(const std::wstring& stem) &&
{
    return std::move(*this).Keys(stem + L"_Label", stem + L"_Help");
}

ParameterRow&& ParameterRow::Unit(CSharedText key) &&
{
    unit = key;
    return std::move(*this);
}

ParameterRow&& ParameterRow::OwnUnit() &&
{
    return std::move(*this).Unit(name + L"_ConstantUnit");
}

ParameterRow&& ParameterRow::NoUnit() &&
{
    return std::move(*this).Unit({});
}

ParameterRow&& ParameterRow::Entries(EntryList list) &&
{
    entries = std::move(list);
    return std::move(*this);
}

ParameterRow&& ParameterRow::OwnBits(uint32_t first, uint32_t last) &&
{
    for (uint32_t bit = first;; bit = first < last ? bit << 1 : bit >> 1) {
        entries.emplace_back(bit, Format(L"%s_%u_BitEnumDescr", name, bit), Format(L"%s_%u_BitEnumHelp", name, bit));
        if (bit == last)
            return std::move(*this);
    }
}

ParameterRow&& ParameterRow::DisplayFormat(std::wstring_view printfFormat) &&
{
    format = printfFormat;
    return std::move(*this);
}

ParameterRow&& ParameterRow::Default(std::optional<uint32_t> value) &&
{
    defaultValue = value;
    return std::move(*this);
}

ParameterRow&& ParameterRow::Unprefixed() &&
{
    prefixed = false;
    return std::move(*this);
}

ObjectRow::ObjectRow(Index place, ParameterRow simple)
    : index(place.value), kind(EObjectKind::Simple), name(simple.name), rows{std::move(simple)}
{}

ObjectRow::ObjectRow(Index place, std::wstring recordName, std::vector<ParameterRow> members, EObjectKind objectKind)
    : index(place.value), kind(objectKind), name(std::move(recordName)), rows(std::move(members))
{}

uint32_t ObjectRow::GetMember(size_t row) const
{
    const bool isWholeObject = !IsRecord() && row + 1 == rows.size();
    return isWholeObject ? 0 : static_cast<uint32_t>(row + 1);
}

std::wstring ObjectRow::GetFullName(std::wstring_view blockPrefix, size_t row) const
{
    const std::wstring inBlock = IsRecord() ? name + L"__" + rows[row].name : name;
    return rows[row].prefixed ? std::wstring(blockPrefix) + L"__" + inBlock : inBlock;
}

std::vector<ParameterId> ObjectRow::GetItems(uint32_t block) const
{
    if (!IsRecord())
        return {ParameterId{block, index}};
    std::vector<ParameterId> items;
    items.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        items.emplace_back(block, index, GetMember(row));
    return items;
}

void operator+=(BlockTable& table, std::initializer_list<ObjectRow> objects)
{
    table.insert(table.end(), objects);
}
