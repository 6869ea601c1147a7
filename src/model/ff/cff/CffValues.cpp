#include "model/ff/cff/CffValues.h"

#include "base/text/Conversions.h"
#include "base/text/StringUtilities.h"

#include <algorithm>
#include <optional>
#include <ranges>

using CStringUtilities::Contains;
using CStringUtilities::ToLower;
using CStringUtilities::Trim;

namespace CffValues {
namespace {
int RadixOf(std::wstring_view number)
{
    return Contains(number, L"0x") || Contains(number, L"0X") ? 16 : 10;
}

std::optional<uint32_t> Find(CffKeywords::Table table, std::wstring_view keyword)
{
    const auto found = std::ranges::find(table, keyword, &CffKeywords::Keyword::name);
    return found == table.end() ? std::nullopt : std::optional(found->value);
}
} // namespace

KeywordSum AddUp(CffKeywords::Table table, std::wstring_view list)
{
    KeywordSum result;
    for (const auto token : std::views::split(list, L'+')) {
        if (token.empty())
            continue;
        const auto value = Find(table, Trim(std::wstring_view(token.begin(), token.end())));
        result.sum += value.value_or(0);
        result.allKnown &= value.has_value();
    }
    return result;
}

void Number::operator()(uint8_t& field, std::wstring_view value) const
{
    field = CConversions::to_uint8(value, RadixOf(value));
}

void Number::operator()(uint16_t& field, std::wstring_view value) const
{
    field = CConversions::to_uint16(value, RadixOf(value));
}

void Number::operator()(uint32_t& field, std::wstring_view value) const
{
    field = CConversions::to_uint32(value, RadixOf(value));
}

void Text(std::wstring& field, std::wstring_view value)
{
    if (value.starts_with(L'"'))
        value.remove_prefix(1);
    if (value.ends_with(L'"'))
        value.remove_suffix(1);
    field = value;
}

void Verbatim(std::wstring& field, std::wstring_view value)
{
    field = value;
}

void HexDigits(std::wstring& field, std::wstring_view value)
{
    field = CStringUtilities::ToUpper(value);
    if (field.starts_with(L"0X"))
        field.erase(0, 2);
}

void Flag(bool& field, std::wstring_view value)
{
    const std::wstring word = ToLower(value);
    field = word == L"0xff" || word == L"255" || (word != L"0x00" && CConversions::to_bool(word));
}

void FileType(ECffFileType& field, std::wstring_view value)
{
    field = static_cast<ECffFileType>(Find(CffKeywords::kFileTypes, value).value_or(0));
}

void FmsFeatures(FmsFeatureWords& field, std::wstring_view value)
{
    const KeywordsOrNumber read{CffKeywords::kFmsFeatures};
    const size_t comma = value.find(L',');
    field = {};
    read(field[0], Trim(value.substr(0, comma)));
    if (comma != value.npos)
        read(field[1], Trim(value.substr(comma + 1)));
}

void ResidualActivity(uint8_t& field, std::wstring_view value)
{
    if (Contains(value, L"TRUE"))
        field = 1;
    else if (Contains(value, L"NONE") || Contains(value, L"FALSE"))
        field = 0;
    else
        KeywordsOrNumber{CffKeywords::kResidualActivity}(field, value);
}
} // namespace CffValues
