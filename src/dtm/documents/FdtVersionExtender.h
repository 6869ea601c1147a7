// What differs between frames of FDT 1.2 and FDT 1.2.1: the form of the documents, and in which states the DTM may call
// the frame. An adapter never changes, so any thread may call it.
#pragma once

#include "base/text/FdtEnums.h"
#include "dtm/documents/XMLTagFilter.h"
#include "dtm/lifecycle/Condition.h"

#include <memory>

class CFdtVersionExtenderBase
{
public:
    virtual ~CFdtVersionExtenderBase() = default;

    virtual FdtVersionId GetVersion() const = 0;
    // Lives as long as the adapter.
    virtual const CXMLTagFilterBase& GetTagFilter() const = 0;
    // Whether the DTM may make this call in its present state.
    virtual bool IsConditionAllowed(EOutgoingCondition condition) const = 0;
    static std::wstring_view GetConditionName(EOutgoingCondition condition);
};

class CFdtVersionExtender_1_2 : public CFdtVersionExtenderBase
{
public:
    explicit CFdtVersionExtender_1_2(const IDTMStatus& status) : m_filter(status) {}

    FdtVersionId GetVersion() const override { return FdtVersionId::Fdt12; }
    const CXMLTagFilterBase& GetTagFilter() const override { return m_filter; }
    bool IsConditionAllowed(EOutgoingCondition) const override { return true; }

private:
    CXMLTagFilter_1_2 m_filter;
};

class CFdtVersionExtender_1_2_1 : public CFdtVersionExtenderBase
{
public:
    explicit CFdtVersionExtender_1_2_1(const IDTMStatus& status) : m_status(status) {}

    FdtVersionId GetVersion() const override { return FdtVersionId::Fdt121; }
    const CXMLTagFilterBase& GetTagFilter() const override { return m_filter; }
    bool IsConditionAllowed(EOutgoingCondition condition) const override;

private:
    const IDTMStatus& m_status;
    CXMLTagFilter_1_2_1 m_filter;
};

// An unknown version is logged as a warning and served as FDT 1.2. The status must outlive the adapter.
std::unique_ptr<CFdtVersionExtenderBase> CreateFdtVersionExtender(FdtVersionId version, const IDTMStatus& status);
