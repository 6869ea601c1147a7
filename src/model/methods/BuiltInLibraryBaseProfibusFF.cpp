#include "model/methods/BuiltInLibraryBaseProfibusFF.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "dtm/frame/IDTMNotification.h"
#include "model/commands/ICommunication.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/MethodExceptions.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/MemorySelection.h"

namespace {

// Puts a parameter's stored bytes back at the end of a scope. Its display text would round them.
class CValueBackup
{
public:
    explicit CValueBackup(CPrimitiveParameter& parameter)
        : m_parameter(parameter), m_applied(parameter.GetValueWrapper().GetAppliedBytes()),
          m_current(parameter.GetValueWrapper().GetCurrentBytes()), m_state(parameter.GetValueState())
    {}
    CValueBackup(const CValueBackup&) = delete;
    CValueBackup& operator=(const CValueBackup&) = delete;
    ~CValueBackup()
    {
        GuardLog([&] { Restore(); });
    }

private:
    void Restore()
    {
        IVirtualMemory& memory = m_parameter.GetMemory();
        CValueWrapper& value = m_parameter.GetValueWrapper();
        const std::scoped_lock lock(memory.GetLock());
        const bool changed = value.GetCurrentBytes() != m_current;
        value.SetValueData(m_applied);
        memory.GetBuffer(EBuffer::Edit).PutBytes(m_current, value.GetOffset());
        m_parameter.SetValueState(m_state);
        if (changed)
            memory.OnValueChanged(m_parameter.GetIdentifier());
    }

    CPrimitiveParameter& m_parameter;
    std::vector<uint8_t> m_applied;
    std::vector<uint8_t> m_current;
    EValueState m_state;
};

// The frame's thread may edit the model while a page waits. The working copy then differs too, but its value is the
// outdated one.
std::vector<ParameterId> GetChangedIds(const MethodRun& run)
{
    std::vector<ParameterId> ids = run.modelMemory->GetDifferingParameterIds(*run.workingMemory);
    std::erase_if(ids, [&](ParameterId id) {
        return run.workingMemory->GetPrimitiveParameter(id).GetValueWrapper().EqualsIn(*run.startValues);
    });
    return ids;
}

// Makes the source's value the target's applied one, which is what travels. Numbers and enumerations pass the target's
// input check; the other types may show a text that they would not take, such as "true" or a padded tag.
InputResult TakeValue(CPrimitiveParameter& target, const CPrimitiveParameter& source)
{
    const EValueType type = target.GetValueType();
    const bool checked = IsNumericValueType(type) || GetValueFamily(type) == EValueFamily::Enum;
    const std::scoped_lock lock(target.GetMemory().GetLock());
    const InputResult result =
        checked ? target.SetFromEngineeringValue(source.GetEngineeringValue()) : InputResult::Accepted();
    if (result)
        target.GetValueWrapper().SetValueData((checked ? target : source).GetValueWrapper().GetCurrentBytes());
    return result;
}

template <class Body>
void AbortOnError(Body body)
{
    if (const CBaseException error = GuardKeep(body); error.HasError())
        throw CBuiltInAbortException(EBuiltInAbort::WriteFailed, error.GetMessage());
}

} // namespace

int32_t CBuiltInLibraryBaseProfibusFF::SelectFromMenu(std::wstring_view message, IdentifierList ids,
                                                      std::wstring_view options)
{
    const CBuiltInSelectFromMenu page(GetPageContext(), message, ids, options);
    return page.GetSelection(WaitForUserResponse(page));
}

void CBuiltInLibraryBaseProfibusFF::SendValue(ParameterId id)
{
    if (GetRun().UsesWorkingCopy())
        AbortOnError([&] { WriteWorkingValue(id); });
}

void CBuiltInLibraryBaseProfibusFF::SendAllValues()
{
    if (!GetRun().UsesWorkingCopy())
        return;
    AbortOnError([&] {
        for (const ParameterId id : GetChangedIds(GetRun()))
            WriteWorkingValue(id);
    });
}

// Requests are built from the model, so its parameter holds the value for the time of the write.
void CBuiltInLibraryBaseProfibusFF::WriteWorkingValue(ParameterId id)
{
    CMethodEnvironment& environment = GetEnvironment();
    const CPrimitiveParameter& working = GetRun().workingMemory->GetPrimitiveParameter(id);
    CPrimitiveParameter& parameter = GetRun().modelMemory->GetPrimitiveParameter(id);

    const CValueBackup backup(parameter);
    if (const InputResult result = TakeValue(parameter, working); !result) {
        // The run ends here, which its user interface cannot tell from a normal end.
        const std::wstring message =
            Format(TranslateText(L"ERROR_WRITING_PARAM"), TranslateText(parameter.GetLabel())) + L" " +
            result.errorText;
        environment.services.GetLogger().LogError(L"A method cannot send " + working.GetEngineeringValue(), message);
        if (environment.frame)
            environment.frame->SignalError(message);
        throw CBaseException(result.errorText);
    }

    const CMemorySelection selection(environment.parameters, GetRun().modelMemory->GetMemoryId());
    environment.communication.WriteParameter(id, true);
}

void CBuiltInLibraryBaseProfibusFF::SaveValues()
{
    const MethodRun& run = GetRun();
    for (const ParameterId id : GetChangedIds(run)) {
        const CValueWrapper& changed = run.workingMemory->GetPrimitiveParameter(id).GetValueWrapper();
        run.modelMemory->GetPrimitiveParameter(id).GetValueWrapper().SetValueData(changed.GetAppliedBytes());
    }
}

void CBuiltInLibraryBaseProfibusFF::OnMethodFinished()
{
    if (m_exitAction == EExitAction::SaveValues && GetRun().UsesWorkingCopy())
        SaveValues();
    else if (m_exitAction == EExitAction::SendAllValues)
        SendAllValues();
}
