// Answers one request for the current data of some controls: a ViewData document with a ControlData element for each.
// A control's tag is a parameter's identifier or a method's name. Any thread may make and use one.
#pragma once

#include "model/parameters/ParameterDescriptionBuilder.h"

#include <optional>

class CXMLNode;
class IOperations;

// The controls of a ListOfControls document. Raises an error for a text that is no XML.
std::vector<CXMLNode> SelectListedControls(std::wstring_view request);
// One view of a UILayoutDescription; empty when it has no such view.
CXMLNode FindView(const CXMLNode& layout, uint32_t viewId);
// The elements with a tag at any depth of the view, in document order; none for an empty handle.
std::vector<CXMLNode> SelectViewControls(const CXMLNode& view);
// Nothing for a control whose tag is no number.
std::optional<ParameterId> GetParameterOfControl(const CXMLNode& control);

class CViewBuilder
{
public:
    // The answer to a request that failed; the error is logged.
    static constexpr const wchar_t* kEmptyViewData = L"<ViewData />";

    CViewBuilder(const IVirtualMemory& memory, const CParameterDescriptionBuilder& descriptions,
                 const IOperations* operations)
        : m_memory(memory), m_descriptions(descriptions), m_operations(operations)
    {}

    std::wstring GetViewData(std::wstring_view request) const;
    std::wstring GetViewData(std::wstring_view layout, uint32_t viewId) const;

private:
    void WriteControl(const CXMLNode& control, bool enabled, CXMLWriter& xml) const;
    void WriteMethod(const std::wstring& name, CXMLWriter& xml) const;
    bool HasPreEditAction(const CXMLNode& control) const;

    const IVirtualMemory& m_memory;
    const CParameterDescriptionBuilder& m_descriptions;
    const IOperations* m_operations;
};
