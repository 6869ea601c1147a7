// What every parameter has: identifier, name, text keys, its memory and the age of its value. Values
// may be used from any thread; the properties are set while the model is built and only read later.
#pragma once

#include "model/parameters/InputResult.h"
#include "model/parameters/ParameterId.h"
#include "model/parameters/SharedText.h"
#include "model/parameters/ValueType.h"
#include "model/parameters/ValueWrapper.h"

#include <atomic>

class CPrimitiveParameter;
class IVirtualMemory;

class CParameterBase
{
public:
    virtual ~CParameterBase() = default;
    CParameterBase(const CParameterBase&) = delete;
    CParameterBase& operator=(const CParameterBase&) = delete;

    ParameterId GetIdentifier() const { return m_id; }
    const std::wstring& GetName() const { return m_name.Get(); }
    EParameterType GetParameterType() const { return m_kind; }
    IVirtualMemory& GetMemory() const { return m_memory; }
    std::wstring GetAdditionalDescription() const { return L"<AdditionalDescription/>"; }

    // Null for a parameter without a value of its own.
    virtual CPrimitiveParameter* AsPrimitive() { return nullptr; }

    // Text keys, not yet translated.
    const std::wstring& GetLabel() const { return m_label.Get(); }
    const std::wstring& GetHelp() const { return m_help.Get(); }
    void SetLabel(CSharedText key);
    void SetHelp(CSharedText key);

    // When the value last arrived from the device (see TimeStamp.h); at first the time of creation.
    int64_t GetTimeStamp() const { return m_timeStamp; }
    void SetTimeStamp(int64_t seconds) { m_timeStamp = seconds; }

    // Whether an online value becomes unavailable with age.
    bool HasValidityCheck() const { return m_validityCheck; }
    void SetValidityCheck(bool on) { m_validityCheck = on; }

    // Whether the user interfaces are told when a property changes.
    void SetNotify(bool on) { m_notify = on; }

    // Throws for a parameter that holds no value of its own, as do the two text operations.
    virtual CValueWrapper& GetValueWrapper();
    const CValueWrapper& GetValueWrapper() const { return const_cast<CParameterBase*>(this)->GetValueWrapper(); }

    // The current value as users see and enter it. Refused input leaves the value unchanged.
    virtual std::wstring GetEngineeringValue() const;
    virtual InputResult SetFromEngineeringValue(std::wstring_view text);

    virtual std::wstring GetUnitText() const { return {}; }

protected:
    CParameterBase(IVirtualMemory& memory, CSharedText name, ParameterId id, EParameterType kind);

    void NotifyPropertyChanged();

private:
    IVirtualMemory& m_memory;
    CSharedText m_name;
    CSharedText m_label;
    CSharedText m_help;
    std::atomic<int64_t> m_timeStamp;
    ParameterId m_id;
    EParameterType m_kind;
    bool m_validityCheck = true;
    bool m_notify = false;
};
