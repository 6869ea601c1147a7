#include "model/parameters/PrimitiveParameter.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/log/Logger.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/IVirtualMemory.h"

#include <algorithm>
#include <map>

struct CPrimitiveParameter::Extras
{
    std::map<EParameterAction, uint32_t> methodIds;
    IEditActionExecutor* executor = nullptr;

    std::vector<std::unique_ptr<IAttachedAction>> actions;
    bool actionsEnabled = true;

    std::unique_ptr<IValueCheck> check;
    bool checkEnabled = true;
    bool reportRefusedValues = false;

    std::vector<IParameterObserver*> observers;
    std::vector<CParameterBase*> dependents;
    const CPrimitiveParameter* unitParameter = nullptr;
};

CPrimitiveParameter::CPrimitiveParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type,
                                         EWireOrder wireOrder)
    : CParameterBase(memory, name, id, EParameterType::EPrimitive), m_valueType(type), m_wireOrder(wireOrder)
{}

CPrimitiveParameter::~CPrimitiveParameter() = default;

CPrimitiveParameter::Extras& CPrimitiveParameter::GetExtras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

std::vector<uint8_t> CPrimitiveParameter::GetValueData() const
{
    return GetValueWrapper().GetAppliedBytes();
}

std::span<uint8_t> CPrimitiveParameter::GetOwnValueData()
{
    return GetValueWrapper().GetValuePointer();
}

void CPrimitiveParameter::SetTransmittedData(std::span<const uint8_t> bytes)
{
    const std::scoped_lock hold(GetMemory().GetLock());
    CValueWrapper& value = GetValueWrapper();
    if (bytes.size() < value.GetSize() || !std::ranges::equal(value.GetValuePointer(), bytes.first(value.GetSize()))) {
        value.SetValueData(bytes);
        OnValueReceived();
    }
    m_valueState = EValueState::Received;
}

void CPrimitiveParameter::SetUnit(CSharedText key)
{
    m_unit = key;
    NotifyPropertyChanged();
}

void CPrimitiveParameter::SetUnitParameter(const CPrimitiveParameter* parameter)
{
    GetExtras().unitParameter = parameter;
}

std::wstring CPrimitiveParameter::GetUnitText() const
{
    if (!m_unit.IsEmpty())
        return TranslateText(m_unit.Get());
    if (!m_extras || !m_extras->unitParameter)
        return {};
    if (const auto* enumeration = dynamic_cast<const CEnumParameter*>(m_extras->unitParameter))
        return TranslateText(enumeration->GetCurrentValueLabel());
    return m_extras->unitParameter->GetEngineeringValue();
}

void CPrimitiveParameter::SetHandling(EHandling handling)
{
    m_handling = handling;
    NotifyPropertyChanged();
}

uint32_t CPrimitiveParameter::GetAction(EParameterAction when) const
{
    return m_extras && m_extras->methodIds.contains(when) ? m_extras->methodIds.at(when) : 0;
}

void CPrimitiveParameter::SetAction(EParameterAction when, uint32_t methodId)
{
    GetExtras().methodIds[when] = methodId;
}

void CPrimitiveParameter::SetPreEditAction(uint32_t methodId, IEditActionExecutor* executor)
{
    SetAction(EParameterAction::PreEdit, methodId);
    m_extras->executor = executor;
    NotifyPropertyChanged();
}

void CPrimitiveParameter::SetPostEditAction(uint32_t methodId, IEditActionExecutor* executor)
{
    SetAction(EParameterAction::PostEdit, methodId);
    m_extras->executor = executor;
    NotifyPropertyChanged();
}

bool CPrimitiveParameter::ExecuteEditAction(EParameterAction when)
{
    const uint32_t methodId = GetAction(when);
    if (methodId == 0 || !m_extras->executor)
        return true;

    const auto& controls = GetMemory().GetUIControls();
    bool succeeded = false;
    GuardLog([&] { succeeded = m_extras->executor->Execute(methodId, controls.empty() ? L"" : controls.front()); });
    return succeeded;
}

void CPrimitiveParameter::AttachAction(std::unique_ptr<IAttachedAction> action)
{
    if (action)
        GetExtras().actions.push_back(std::move(action));
}

bool CPrimitiveParameter::HasAttachedActions() const
{
    return m_extras && !m_extras->actions.empty();
}

void CPrimitiveParameter::EnableActions(bool enabled)
{
    GetExtras().actionsEnabled = enabled;
}

bool CPrimitiveParameter::RunActions(const std::function<void(IAttachedAction&)>& run)
{
    if (!m_extras)
        return true;
    if (!m_extras->actionsEnabled)
        return false;
    for (const auto& action : m_extras->actions)
        run(*action);
    return true;
}

bool CPrimitiveParameter::RunAttachedActions()
{
    return RunActions(&IAttachedAction::OnValueChanged);
}

bool CPrimitiveParameter::RunAttachedActionsWithArgument(CMenuBuilder* context)
{
    return RunActions([context](IAttachedAction& action) {
        action.SetContext(context);
        action.OnValueChanged();
    });
}

void CPrimitiveParameter::SetValueCheck(std::unique_ptr<IValueCheck> check)
{
    GetExtras().check = std::move(check);
}

void CPrimitiveParameter::EnableValueCheck(bool enabled)
{
    GetExtras().checkEnabled = enabled;
}

void CPrimitiveParameter::SetReportRefusedValues(bool report)
{
    GetExtras().reportRefusedValues = report;
}

InputResult CPrimitiveParameter::ValidateValue()
{
    if (!m_extras || !m_extras->check || !m_extras->checkEnabled)
        return InputResult::Accepted();

    InputResult result = m_extras->check->Check(*this);
    if (!result)
        result.accepted = !m_extras->reportRefusedValues || m_extras->check->OnRefused(*this);
    return result;
}

void CPrimitiveParameter::CheckNewValue(bool logRefusal)
{
    if (const InputResult result = ValidateValue(); !result && logRefusal)
        GetLogger().Write(result.errorText);
}

void CPrimitiveParameter::AddObserver(IParameterObserver& observer)
{
    GetExtras().observers.push_back(&observer);
}

void CPrimitiveParameter::AddDependentParameter(CParameterBase& dependent)
{
    GetExtras().dependents.push_back(&dependent);
}

std::span<CParameterBase* const> CPrimitiveParameter::GetDependentParameters() const
{
    return m_extras ? m_extras->dependents : std::span<CParameterBase* const>();
}

bool CPrimitiveParameter::OnValueChanged()
{
    if (!m_extras)
        return false;
    RunAttachedActions();
    CheckNewValue(GetValueFamily(m_valueType) == EValueFamily::Enum);
    for (IParameterObserver* observer : m_extras->observers)
        observer->OnValueChanged(GetIdentifier(), GetMemory().GetMemoryId());
    return HasAttachedActions();
}

bool CPrimitiveParameter::OnValueReceived()
{
    if (!m_extras)
        return false;
    RunActions(&IAttachedAction::OnValueReceived);
    CheckNewValue(true);
    for (IParameterObserver* observer : m_extras->observers)
        observer->OnValueReceived(GetIdentifier(), GetMemory().GetMemoryId());
    return HasAttachedActions();
}
