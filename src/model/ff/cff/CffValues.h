// The forms that a value takes in a capabilities file. Each form stores a value text into a field
// of any fitting width, or raises the error of the conversion.
#pragma once

#include "model/ff/cff/CffKeywords.h"
#include "model/ff/cff/CffRecords.h"

#include <concepts>

namespace CffValues {
struct KeywordSum
{
    uint32_t sum = 0;
    bool allKnown = true;
};

// Adds up "A + B + C". An unknown keyword counts as 0.
KeywordSum AddUp(CffKeywords::Table table, std::wstring_view list);

// Decimal, or hexadecimal after "0x".
struct Number
{
    void operator()(uint8_t& field, std::wstring_view value) const;
    void operator()(uint16_t& field, std::wstring_view value) const;
    void operator()(uint32_t& field, std::wstring_view value) const;
};

// A number, or a word that stands for 0.
struct NumberOr
{
    std::wstring_view zero;

    void operator()(std::unsigned_integral auto& field, std::wstring_view value) const
    {
        Number{}(field, value == zero ? L"0" : value);
    }
};

// A keyword list, added to what the field holds.
struct Keywords
{
    CffKeywords::Table table;

    template <std::unsigned_integral T>
    void operator()(T& field, std::wstring_view value) const
    {
        field += static_cast<T>(AddUp(table, value).sum);
    }
};

// A keyword list, added to what the field holds, or a number that replaces it.
struct KeywordsOrNumber
{
    CffKeywords::Table table;

    template <std::unsigned_integral T>
    void operator()(T& field, std::wstring_view value) const
    {
        const KeywordSum list = AddUp(table, value);
        if (list.allKnown)
            field += static_cast<T>(list.sum);
        else
            Number{}(field, value);
    }
};

void Text(std::wstring& field, std::wstring_view value); // without its quotes
void Verbatim(std::wstring& field, std::wstring_view value);
void HexDigits(std::wstring& field, std::wstring_view value);
void Flag(bool& field, std::wstring_view value);
void FileType(ECffFileType& field, std::wstring_view value);
void FmsFeatures(FmsFeatureWords& field, std::wstring_view value);
void ResidualActivity(uint8_t& field, std::wstring_view value);
} // namespace CffValues
