// The entries of the standard fieldbus enumerations that more than one kind of block uses, and two ways to write such a
// list. Any thread.
#pragma once

#include "model/parameters/EnumParameter.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

using EntryList = std::vector<CPossibleEnumValue>;

// "x_label" and "x" both have the help key "x_help".
std::wstring HelpKeyOf(std::wstring_view labelKey);

struct EntryKeys
{
    EntryKeys(const wchar_t* labelKey) : label(labelKey), help(HelpKeyOf(labelKey)) {}
    EntryKeys(CSharedText labelKey, CSharedText helpKey) : label(labelKey), help(helpKey) {}

    CSharedText label;
    CSharedText help;
};

// The values first, first + 1, first + 2 ...
EntryList Values(const std::vector<EntryKeys>& keys, uint32_t first = 0);
// The values 1, 2, 4 ...
EntryList Bits(const std::vector<EntryKeys>& keys);

EntryList ModeBits();
EntryList PermittedModeBits();
EntryList BlockErrorBits();
EntryList SubCodes();
EntryList AcknowledgementStates();
EntryList UpdateStates();
EntryList AlarmStates();
EntryList DiscreteStates();
EntryList TransducerTypes();
EntryList TransducerErrors();
EntryList StatusValues();
