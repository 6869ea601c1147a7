#include "model/parameters/ParameterBase.h"

#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/TimeStamp.h"

#include <stdexcept>

namespace {

constexpr char kHasNoValue[] = "Parameter is not of type primitive";

} // namespace

CParameterBase::CParameterBase(IVirtualMemory& memory, CSharedText name, ParameterId id, EParameterType kind)
    : m_memory(memory), m_name(name), m_timeStamp(CurrentTimeStamp()), m_id(id), m_kind(kind)
{}

void CParameterBase::SetLabel(CSharedText key)
{
    m_label = key;
    NotifyPropertyChanged();
}

void CParameterBase::SetHelp(CSharedText key)
{
    m_help = key;
    NotifyPropertyChanged();
}

void CParameterBase::NotifyPropertyChanged()
{
    if (m_notify)
        m_memory.Notify(ENotification::PropertyChanged, m_id);
}

CValueWrapper& CParameterBase::GetValueWrapper()
{
    throw std::runtime_error(kHasNoValue);
}

std::wstring CParameterBase::GetEngineeringValue() const
{
    return GetValueWrapper().GetValueText();
}

InputResult CParameterBase::SetFromEngineeringValue(std::wstring_view)
{
    throw std::runtime_error(kHasNoValue);
}
