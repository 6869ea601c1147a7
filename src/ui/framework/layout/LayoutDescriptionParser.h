// Turns a UILayoutDescription into navigation entries and views. Thread of the control.
#pragma once

#include "base/xml/XmlNode.h"
#include "ui/framework/shell/IUIController.h"

class CLayoutDescriptionParser
{
public:
    CLayoutDescriptionParser(IUIController& controller, INavigationArea& navigationArea)
        : m_controller(controller), m_navigationArea(navigationArea)
    {}

    // A text that does not parse changes nothing. A bad attribute throws, and what was built before it stays.
    void Parse(std::wstring_view layout);

private:
    void ParseNavigationArea(const CXMLNode& document);
    void AddNavigationEntry(HTREEITEM parent, const CXMLNode& entry);
    void ParseApplicationArea(const CXMLNode& document);

    IUIController& m_controller;
    INavigationArea& m_navigationArea;
};
