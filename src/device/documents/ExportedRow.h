// One row of a page as an export file holds it, taken from the online values or from such a file. For the thread that
// has the reader or the document.
#pragma once

#include "device/views/ModuleReader.h"

#include <optional>

class CXMLNode;

struct ExportedRow
{
    static ExportedRow FromModule(const CModuleReader& module, const AlarmRecord& record);
    static ExportedRow FromElement(const CXMLNode& parameter);

    // The name of a limit's attribute. It is a language text.
    static std::wstring LimitName(size_t role);

    bool HasLimits() const;

    std::wstring label;
    std::wstring unit;
    std::wstring value;
    PerLimit<std::optional<std::wstring>> limits{};
    std::optional<std::wstring> alertStatus{};
};
