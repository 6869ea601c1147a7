// Adds views and their controls to the layout description of a page. It lives for the building of one page, on one
// thread. A control written before any view throws the COM error E_POINTER.
#pragma once

#include "base/xml/XmlNode.h"

#include <cstdint>

class MethodPageNodes
{
public:
    enum class ELayout
    {
        SingleColumn = 0,
        Dummy = 1,
    };

    // Uses the document's UILayoutDescription, or creates one as the root of an empty document.
    explicit MethodPageNodes(const CXMLNode& document);

    // Each returns the element it wrote. Controls go into the view written last.
    CXMLNode WriteGenericView(uint32_t viewId, ELayout layout, bool autoSizeLabels, uint32_t helpContextId);
    CXMLNode WriteFdtStaticTextControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label);
    CXMLNode WriteFdtTextControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label,
                                 int32_t stringLength);
    CXMLNode WriteFdtButtonControl(uint32_t controlId, std::wstring_view tag, std::wstring_view label,
                                   uint32_t actionId);
    CXMLNode WriteFdtCaptionControl(uint32_t controlId, std::wstring_view label);

    // Both belong to the control written last and do nothing without one. A size that is not above 0 is left out.
    void WriteControlSize(int32_t width, int32_t height);
    bool WriteGroupType(int32_t groupType);

    std::wstring GetXml() const { return m_document.Xml(); }

private:
    const CXMLNode& AddControl(std::wstring_view kind, uint32_t controlId, std::wstring_view label);

    CXMLNode m_document;
    CXMLNode m_layoutDescription;
    CXMLNode m_applicationArea;
    CXMLNode m_view;
    CXMLNode m_control;
};
