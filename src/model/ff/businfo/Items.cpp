#include "model/ff/businfo/Items.h"

#include "base/text/Conversions.h"
#include "base/text/Format.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr std::wstring_view kVersionNumber = L"fftypes:versionNumber";
constexpr std::wstring_view kIndex = L"fdt:index";

std::wstring AsDigit(std::wstring_view boolean)
{
    return CConversions::to_string(CConversions::to_bool(boolean));
}

struct Spelling
{
    std::wstring_view element;
    std::wstring_view attribute{};
    std::wstring (*format)(std::wstring_view) = nullptr;

    std::wstring_view Name() const { return element.substr(element.find(L':') + 1); }
};

// By default the element has the value's name, the attribute has it with a small first letter, and the text is kept.
constexpr Spelling kExceptions[] = {
    {L"ActiveScheduleOdIndex", kIndex},
    {L"ActiveScheduleStartingTime", {}, PadToEvenLength},
    {L"ActiveScheduleVersion", kVersionNumber, PadToEvenLength},
    {L"FasDllResidualActivitySupported", {}, AsDigit},
    {L"FbObjectIndex", kIndex},
    {L"FmsFeaturesSupported", L"fftypes:fmsFeaturesSupported"},
    {L"IecVersion", kVersionNumber},
    {L"LinkScheduleActivation", L"fftypes:scheduleActivation"},
    {L"ScheduleDomain", L"fftypes:domain", PadToEvenLength},
    {L"TimeLastReceived", {}, PadToEvenLength},
    {L"VcrStaticEntryOdIndex", kIndex},
    {L"Version", kVersionNumber, PadToEvenLength},
    {L"VersionOfNmSpecSupported", kVersionNumber},
    {L"fftypes:CurrentTime", L"timeValue", PadToEvenLength},
    {L"fftypes:DeviceId", L"devID"},
    {L"fftypes:MacrocycleDuration", L"macroCycleDuration"},
    {L"fftypes:OperationalPowerup"},
    {L"fftypes:PdTag", L"fdt:tag"},
    {L"fftypes:SmSupport"},
    {L"fftypes:VfdRef"},
    {L"fftypes:VfdTag"},
};

Spelling SpellingOf(std::wstring_view name)
{
    const auto found = std::ranges::find(kExceptions, name, &Spelling::Name);
    return found != std::end(kExceptions) ? *found : Spelling{name};
}

void SetItem(const CXMLNode& element, std::wstring_view name, const std::wstring& text)
{
    const Spelling spelling = SpellingOf(name);
    std::wstring attribute(spelling.attribute);
    if (attribute.empty()) {
        attribute = name;
        attribute.front() = std::towlower(attribute.front());
    }
    element.SetAttribute(attribute, spelling.format && !text.empty() ? spelling.format(text) : text);
}

bool WriteItem(const CXMLNode& parent, const MibValue& value)
{
    const CXMLNode element = FindItem(parent, value.name);
    if (element && value.text)
        SetItem(element, value.name, *value.text);
    return static_cast<bool>(element);
}

void AppendItem(const CXMLNode& parent, const MibValue& value)
{
    SetItem(parent.AppendElement(SpellingOf(value.name).element), value.name, value.text.value_or(L""));
}

} // namespace

std::wstring ToHexText(uint32_t value, uint32_t byteCount)
{
    return Format(Format(L"%%0%ux", 2 * byteCount), value);
}

std::wstring PadToEvenLength(std::wstring_view text)
{
    return std::wstring(text.size() % 2, L'0').append(text);
}

CXMLNode FindChild(const CXMLNode& parent, std::wstring_view name)
{
    return parent ? parent.Select(name) : CXMLNode();
}

CXMLNode FindItem(const CXMLNode& parent, std::wstring_view name)
{
    return FindChild(parent, SpellingOf(name).element);
}

bool WriteItems(const CXMLNode& parent, const MibValues& values)
{
    return WriteLeadingItems(parent, values).size() == values.size();
}

MibValues WriteLeadingItems(const CXMLNode& parent, MibValues values)
{
    size_t count = 0;
    while (count < values.size() && WriteItem(parent, values[count]))
        ++count;
    values.resize(count);
    return values;
}

void WriteOrAppendItems(const CXMLNode& parent, const MibValues& values)
{
    for (const MibValue& value : values) {
        if (!WriteItem(parent, value))
            AppendItem(parent, value);
    }
}

MibValues Override(MibValues values, const MibValues& overrides)
{
    for (const MibValue& value : overrides)
        std::ranges::replace(values, value.name, value, &MibValue::name);
    return values;
}

void SetListCount(const CXMLNode& list, size_t count)
{
    list.SetAttribute(L"fftypes:listCount", CConversions::to_string(count));
}

// An error ends the list early, so its count grows with it.
void GenerateList(const CXMLNode& list, std::wstring_view entryName, size_t count,
                  const std::function<MibValues(uint16_t)>& valuesOf)
{
    for (const CXMLNode& child : list.ChildNodes())
        child.Remove();
    SetListCount(list, 0);
    for (size_t number = 0; number < count; ++number) {
        const MibValues values = valuesOf(static_cast<uint16_t>(number));
        const CXMLNode entry = entryName.empty() ? list : list.AppendElement(entryName);
        for (const MibValue& value : values)
            AppendItem(entry, value);
        SetListCount(list, number + 1);
    }
}
