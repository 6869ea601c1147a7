// Writes the controls of one menu item into its GenericView. It serves one request, on that request's thread.
#pragma once

#include "base/xml/XmlNode.h"
#include "model/menus/MenuItem.h"

class CBrandingManager;
class CPrimitiveParameter;
class INameLookup;
class IOperations;

class CControlWriter
{
public:
    struct Sources
    {
        IVirtualMemory& memory;
        const INameLookup& names;
        // Either may be null.
        const IOperations* operations;
        const CBrandingManager* branding;
    };

    CControlWriter(const Sources& sources, const IMenuItem& item, CXMLNode view)
        : m_sources(sources), m_item(item), m_view(std::move(view))
    {}

    // An item without controls shows the device's picture. An unknown parameter or method name raises an error.
    void WriteControls();

private:
    // Each answers the element that it appended, or an empty handle.
    CXMLNode WriteControl(const CMenuControl& control);
    CXMLNode WriteParameter(const CMenuControl& control);
    CXMLNode WriteTypedControl(const CPrimitiveParameter& parameter, const CMenuControl& control);
    CXMLNode WriteFloatBar(const CMenuControl& control);
    CXMLNode WriteMethod(const std::wstring& name);
    CXMLNode WriteImage(std::wstring_view tag, std::wstring_view path);
    CXMLNode Append(std::wstring_view element, std::wstring_view attribute, std::wstring_view value);

    void Place(const CXMLNode& element);

    Sources m_sources;
    const IMenuItem& m_item;
    CXMLNode m_view;
    bool m_newRow = true;
    int m_column = 0;
};
