// Answers one request for the current data of some controls: a ViewData document with a ControlData element for each.
// A control's tag is a parameter's identifier or a method's name. Any thread may make and use one.
#pragma once

#include "model/parameters/ParameterDescriptionBuilder.h"

class CXMLNode;
class IOperations;

// The controls of a ListOfControls document, and the elements with a tag in one view of a UILayoutDescription, in
// document order. Both raise an error for a text that is no XML.
std::vector<CXMLNode> SelectListedControls(std::wstring_view request);
std::vector<CXMLNode> SelectViewControls(std::wstring_view layout, uint32_t viewId);
// The same for a layout that is loaded; empty when it has no such view.
CXMLNode FindView(const CXMLNode& layout, uint32_t viewId);
std::vector<CXMLNode> SelectViewControls(const CXMLNode& view);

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
    void WriteControl(const std::wstring& tag, bool enabled, CXMLWriter& xml) const;
    void WriteMethod(const std::wstring& name, CXMLWriter& xml) const;
    bool HasPreEditAction(const std::wstring& tag) const;

    const IVirtualMemory& m_memory;
    const CParameterDescriptionBuilder& m_descriptions;
    const IOperations* m_operations;
};
