/*
 * Writes a page's layout from the outside in and remembers the place reached: layout description,
 * application area, last view and last control. A view has to be written before its controls, and
 * a control before its size or group type. The control writers share AddControl, which appends to
 * the last view and records the new control for those later additions.
 */
#include "dtm/documents/MethodPageNodes.h"

namespace {

// Searches the whole document, not just below the parent, so an element that exists anywhere is
// reused. The parent matters only when a new one is appended.
CXMLNode FindAnywhereOrAppend(const CXMLNode& parent, const std::wstring& name)
{
    const CXMLNode element = parent.Document().Select(L"//" + name);
    return element ? element : parent.AppendElement(name);
}

// The 64-bit parameter keeps large unsigned values positive: a help context of 4000000000 would
// turn negative in 32 bits and be left out.
void SetIfPositive(const CXMLNode& element, std::wstring_view name, int64_t value)
{
    if (value > 0)
        element.SetAttribute(name, std::to_wstring(value));
}

} // namespace

MethodPageNodes::MethodPageNodes(const CXMLNode& document)
    : m_document(document), m_layoutDescription(FindAnywhereOrAppend(document, L"UILayoutDescription"))
{}

CXMLNode MethodPageNodes::WriteGenericView(uint32_t viewId, ELayout layout, bool autoSizeLabels, uint32_t helpContextId)
{
    // Looked up with the first view only; later views go into the same area.
    if (!m_applicationArea)
        m_applicationArea = FindAnywhereOrAppend(m_layoutDescription, L"ApplicationArea");
    // A new view does not reset m_control, so until the next control is written, a size or group
    // type still goes to the last control of the view before.
    m_view = m_applicationArea.AppendElement(L"GenericView");
    m_view.SetAttribute(L"layoutManager", layout == ELayout::Dummy ? L"DummyLayout" : L"SingleColumnLayout");
    if (autoSizeLabels)
        m_view.SetAttribute(L"autoSizeLables", L"1"); // the controls read it under this spelling
    SetIfPositive(m_view, L"helpContextId", helpContextId);
    return m_view.SetAttribute(L"viewId", std::to_wstring(viewId));
}

CXMLNode MethodPageNodes::WriteFdtStaticTextControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label)
{
    const CXMLNode& control = AddControl(L"FdtStaticTextControl", controlId, label);
    // Only static text leaves out an empty tag; text and button controls write the attribute even
    // when it is empty.
    return tag.empty() ? control : control.SetAttribute(L"tag", tag);
}

CXMLNode MethodPageNodes::WriteFdtTextControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label,
                                              int32_t stringLength)
{
    const CXMLNode& control = AddControl(L"FdtTextControl", controlId, label).SetAttribute(L"tag", tag);
    SetIfPositive(control, L"stringLength", stringLength);
    return control;
}

CXMLNode MethodPageNodes::WriteFdtButtonControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label,
                                                uint32_t actionId)
{
    return AddControl(L"FdtButtonControl", controlId, label)
        .SetAttribute(L"tag", tag)
        .SetAttribute(L"actionId", std::to_wstring(actionId));
}

CXMLNode MethodPageNodes::WriteFdtCaptionControl(uint32_t controlId, std::wstring_view label)
{
    return AddControl(L"FdtCaptionControl", controlId, label);
}

void MethodPageNodes::WriteControlSize(int32_t width, int32_t height)
{
    if (!m_control)
        return;
    // The element is added even if neither size is above 0. A width of 120 with a height of 0
    // gives an OverwriteSize with controlWidth alone.
    const CXMLNode size = m_control.AppendElement(L"OverwriteSize");
    SetIfPositive(size, L"controlWidth", width);
    SetIfPositive(size, L"controlHeight", height);
}

bool MethodPageNodes::WriteGroupType(int32_t groupType)
{
    if (m_control)
        m_control.SetAttribute(L"groupType", std::to_wstring(groupType));
    // Tells the caller whether there was a control to take the value. Unlike a size, a group type
    // of 0 or below is written too.
    return static_cast<bool>(m_control);
}

const CXMLNode& MethodPageNodes::AddControl(std::wstring_view kind, uint32_t controlId, std::wstring_view label)
{
    m_control = m_view.AppendElement(kind);
    return m_control.SetAttribute(L"controlId", std::to_wstring(controlId)).SetAttribute(L"label", label);
}
