// Filters that make the DTM's documents fit for the FDT version of the frame. Each takes a document's text and returns
// the filtered text. They keep no state: any thread that has entered COM may call them.
#pragma once

#include "base/xml/XmlNode.h"

class IDTMStatus;

// Leaves every document as it is.
class CXMLTagFilterBase
{
public:
    virtual ~CXMLTagFilterBase() = default;

    virtual std::wstring FilterParameterDocument(std::wstring_view text) const { return std::wstring(text); }
    virtual std::wstring FilterInformationDocument(std::wstring_view text) const { return std::wstring(text); }
    virtual std::wstring FilterFunctionsDocument(std::wstring_view text) const { return std::wstring(text); }
};

// The DTM writes FDT 1.2.1, so that version needs no changes.
using CXMLTagFilterDummy = CXMLTagFilterBase;
using CXMLTagFilter_1_2_1 = CXMLTagFilterDummy;

// Takes out what FDT 1.2.1 added, and logs every change under the DTM's tag.
class CXMLTagFilter_1_2 : public CXMLTagFilterBase
{
public:
    explicit CXMLTagFilter_1_2(const IDTMStatus& status) : m_status(status) {}

    std::wstring FilterParameterDocument(std::wstring_view text) const override;
    std::wstring FilterInformationDocument(std::wstring_view text) const override;
    std::wstring FilterFunctionsDocument(std::wstring_view text) const override;
    // Changes an fdt:DtmDeviceType element in place; does nothing for an empty handle.
    void FilterDeviceType(const CXMLNode& deviceType) const;

private:
    const IDTMStatus& m_status;
};
