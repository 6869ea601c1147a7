// Builds the FDT documentation document, which the frame prints: a tree of named lists of variables. One thread at a
// time may use a builder. A step that has nothing to add to yet throws NotInitialized.
#pragma once

#include "base/text/FdtEnums.h"
#include "base/xml/XmlNode.h"

class CDocumentation
{
public:
    // Starts a new document, with its top list as the current list.
    void Create(std::wstring_view title, std::wstring_view name, std::wstring_view vendor, std::wstring_view version,
                std::wstring_view date, std::wstring_view topListName);
    void SetTopListName(std::wstring_view name);

    // The schema puts nested lists before the variables of their list, even before those added earlier.
    void PushVariableList(std::wstring_view name);
    // Never leaves the top list.
    void PopVariableList();

    void AddDocumentVariable(std::wstring_view name, std::wstring_view display,
                             FdtStatusFlag status = FdtStatusFlag::None);
    // Both belong to the variable just added. An empty unit, or two empty bounds, add nothing.
    void AddUnit(std::wstring_view unit);
    void AddRange(std::wstring_view lower, std::wstring_view upper);

    // Empty before Create.
    std::wstring GetXML() const;

private:
    CXMLNode m_topList;
    CXMLNode m_currentList;
    CXMLNode m_lastVariable;
};
