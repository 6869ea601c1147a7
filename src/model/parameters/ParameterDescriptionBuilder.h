// Describes one parameter to a user interface as a ControlData element. Any thread: the memory's lock is
// held while the parameter is read.
#pragma once

#include "model/parameters/IVirtualMemory.h"

class CStringParameter;
class CXMLWriter;

// Which kind of control fits a parameter.
enum class EParameterCategory
{
    Numeric = 0,
    Text = 1,
    Choice = 2,
    BitSet = 3,
    NoControl = 4,
    Structured = 5,
    DateTime = 6,
    ValueArray = 7,
};

struct CategorizedDescription
{
    std::wstring description;
    EParameterCategory category;
};

class CParameterDescriptionBuilder
{
public:
    // The answer when there is no such parameter or it cannot be described; errors are logged.
    static constexpr const wchar_t* kEmptyDescription = L"<ControlData />";

    explicit CParameterDescriptionBuilder(IVirtualMemory* source = nullptr) : m_source(source) {}
    virtual ~CParameterDescriptionBuilder() = default;

    void SetParameterSource(IVirtualMemory* source) { m_source = source; }

    // An online value that is older than this is described as not available.
    void SetValueValidityPeriod(uint32_t seconds) { m_validityPeriod = seconds; }

    std::wstring GetParameterDescription(ParameterId id, bool enabled) const;
    CategorizedDescription GetParameterDescription(ParameterId id) const;

    // The same for a memory named by the caller, so that two threads need not share the source.
    std::wstring GetParameterDescription(const IVirtualMemory& memory, ParameterId id, bool enabled) const;
    CategorizedDescription GetParameterDescription(const IVirtualMemory& memory, ParameterId id) const;

    // For a caller that has the parameter; errors are thrown.
    std::wstring Describe(CParameterBase& parameter, bool enabled) const;
    // The same for one that adds to the description: the element is left open.
    void WriteParameterDescription(CParameterBase& parameter, bool enabled, CXMLWriter& xml) const;

    // Whether the value is older than the validity period, and what the attribute "available" says of it.
    bool IsValueExpired(const CParameterBase& parameter) const;
    bool IsAvailable(CParameterBase& parameter) const;

protected:
    // For the value types of EValueFamily::Other. The writer's current element is ControlData.
    virtual void WriteCustomAttributes(CPrimitiveParameter&, CXMLWriter&) const {}
    virtual EParameterCategory GetCustomCategory(const CPrimitiveParameter&) const
    {
        return EParameterCategory::NoControl;
    }

    static void WriteStringAttributes(const CStringParameter& parameter, CXMLWriter& xml);

private:
    static constexpr uint32_t kDefaultValidityPeriod = 10;

    void WriteTypedAttributes(CPrimitiveParameter& parameter, CXMLWriter& xml) const;
    EParameterCategory GetParameterCategory(CParameterBase& parameter) const;

    std::atomic<IVirtualMemory*> m_source;
    std::atomic<uint32_t> m_validityPeriod = kDefaultValidityPeriod;
};

// A value's text as documents carry it: it ends at the first zero, and characters that XML forbids become "?".
std::wstring ToDocumentText(std::wstring_view valueText);
