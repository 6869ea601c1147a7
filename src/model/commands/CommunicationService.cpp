#include "model/commands/CommunicationService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/methods/IOperations.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"

#include <set>

namespace {

constexpr wchar_t kActionFailed[] = L"Error executing action";
constexpr wchar_t kCommunicationFailed[] = L"Error during communication with synchronizer!";

} // namespace

CCommunicationService::CCommunicationService(IParameters& parameters, IDtmContext& dtm, ICommonServices& services)
    : m_parameters(parameters), m_dtm(dtm), m_services(services), m_selector(services)
{}

bool CCommunicationService::ReadParameter(ParameterId id)
{
    try {
        const bool readable = IsReadable(id);
        const bool done = !readable || ExecuteReadCommand(GetReadCommandIdentifier(id));
        if (m_optimizer) {
            // What a refused or short reply did not bring must not count as on its way for ever.
            if (readable)
                m_optimizer->UnmarkCommand(id);
            m_optimizer->Unmark(id);
        }
        return done;
    } catch (...) {
        FailTransfer(id, L"COMMUNICATION_SERVICE_ERROR_READING_PARAM");
    }
}

bool CCommunicationService::IsReadable(ParameterId id)
{
    const bool hasCommand = m_selector.HasReadCommand(id);
    // A whole record has a command but is no parameter.
    if (hasCommand && !m_parameters.HasParameter(id))
        return true;
    const CPrimitiveParameter& parameter = m_parameters.GetPrimitiveParameter(id);
    return hasCommand && parameter.IsVisible() && parameter.IsReadable();
}

bool CCommunicationService::WriteParameter(ParameterId id, bool rereadDependents)
{
    try {
        if (m_selector.HasWriteCommand(id) && !m_parameters.HasParameter(id))
            return ExecuteWriteCommand(GetWriteCommandIdentifier(id));

        const CPrimitiveParameter& parameter = m_parameters.GetPrimitiveParameter(id);
        if (!parameter.IsVisible() || !parameter.IsWritable())
            return true;
        const bool done = ExecuteWriteCommand(GetWriteCommandIdentifier(id));
        if (rereadDependents)
            RereadDependents(parameter);
        return done;
    } catch (...) {
        FailTransfer(id, L"ERROR_WRITING_PARAM");
    }
}

void CCommunicationService::RereadDependents(const CPrimitiveParameter& parameter)
{
    std::set<ParameterId> reads;
    for (const CParameterBase* dependent : parameter.GetDependentParameters()) {
        const auto* primitive = dynamic_cast<const CPrimitiveParameter*>(dependent);
        if (primitive && primitive->GetValueState() == EValueState::Edited)
            continue;
        const ParameterId id = dependent->GetIdentifier();
        if (!m_optimizer) {
            ReadParameter(id);
        } else if (m_optimizer->NeedsRead(id)) {
            m_optimizer->Mark(id);
            reads.insert(id);
        }
    }
    for (const ParameterId id : reads)
        ReadParameter(id);
}

// Only for use inside a catch block.
void CCommunicationService::FailTransfer(ParameterId id, std::wstring_view messageKey, std::source_location where)
{
    const CBaseException error = CBaseException::FromCurrentException(where);
    const std::wstring message =
        m_parameters.HasParameter(id)
            ? Format(TranslateText(messageKey), TranslateText(m_parameters.GetParameter(id)->GetLabel()))
            : Format(TranslateText(L"COMMUNICATION_SERVICE_PARAM_NOT_EXIST"), id.value);
    m_services.GetLogger().LogError(L"Error reading parameter", message);
    m_dtm.GetNotification().SignalError(message);
    ResetCommunicationOptimizer();
    throw error;
}

bool CCommunicationService::HandleCommunicationRequest(const CommunicationRequest& request)
{
    switch (request.kind) {
    case ETransferKind::Read:
        return ReadParameter(request.parameter);
    case ETransferKind::Write:
        return WriteParameter(request.parameter, true);
    }
    m_services.GetLogger().LogError(L"Unknown request", L"CCommunicationService::HandleCommunicationRequest");
    return false;
}

void CCommunicationService::SetCommunicationOptimizer(std::unique_ptr<ICommunicationOptimizer> optimizer)
{
    m_optimizer = std::move(optimizer);
}

void CCommunicationService::ResetCommunicationOptimizer()
{
    if (m_optimizer)
        m_optimizer->Reset();
}

CCommandAssembler& CCommunicationService::GetCommandAssembler()
{
    if (!m_assembler)
        throw CBaseException(EError::NotInitialized);
    return *m_assembler;
}

CCommandIdentifier CCommunicationService::GetReadCommandIdentifier(ParameterId id)
{
    return m_selector.GetCommandIdentifierForParameter(id, ECommandAccess::Read);
}

CCommandIdentifier CCommunicationService::GetWriteCommandIdentifier(ParameterId id)
{
    return m_selector.GetCommandIdentifierForParameter(id, ECommandAccess::Write);
}

void CCommunicationService::SetIsCommunicating(bool communicating)
{
    if (communicating == m_communicating)
        return;
    m_communicating = communicating;
    try {
        m_dtm.GetUIManager().NotifyAll(ENotification::DtmInfo,
                                       Format(L"<DTMInfo isCommunicating='%d' />", communicating));
    } catch (...) {
        m_services.GetLogger().LogError(L"Unknown Error", L"CCommunicationService::SetIsCommunicating");
    }
}

void CCommunicationService::SignalSyncronizerCommunicationError(const CBaseException& error)
{
    m_services.GetLogger().LogError(kCommunicationFailed, error.Format(L"%s %m %d"));
    m_dtm.GetNotification().SignalError(TranslateText(L"DEVICE_COMMUNICATION_ERROR"));
    ResetCommunicationOptimizer();
    SetIsCommunicating(false);
    throw CBaseException(kCommunicationFailed);
}

void CCommunicationService::ExecutePossiblePreReadActions(const CCommand& command)
{
    ExecuteActions(command, EParameterAction::PreRead);
}

void CCommunicationService::ExecutePostReadActions(const CCommand& command)
{
    ExecuteActions(command, EParameterAction::PostRead);
}

void CCommunicationService::ExecutePreWriteActions(const CCommand& command)
{
    ExecuteActions(command, EParameterAction::PreWrite);
}

void CCommunicationService::ExecutePostWriteActions(const CCommand& command)
{
    ExecuteActions(command, EParameterAction::PostWrite);
}

void CCommunicationService::ExecuteActions(const CCommand& command, EParameterAction when)
{
    const CTransaction* transaction = command.GetTransaction(0);
    if (!transaction || !m_operations)
        return;
    const bool reading = when == EParameterAction::PreRead || when == EParameterAction::PostRead;
    for (const CTransactionItem& item : reading ? transaction->GetReplyItems() : transaction->GetRequestItems()) {
        if (item.kind == EItemKind::Value && !ExecuteAction(item.parameter, when))
            throw CBaseException(kActionFailed);
    }
}

bool CCommunicationService::ExecuteAction(ParameterId id, EParameterAction when)
{
    const auto* parameter = m_parameters.Find<CPrimitiveParameter>(id);
    const uint32_t methodId = parameter ? parameter->GetAction(when) : 0;
    if (methodId == 0)
        return true;
    try {
        return m_operations->ExecuteMethod(methodId, {});
    } catch (...) {
        m_services.GetLogger().LogError(kActionFailed, CBaseException::FromCurrentException().GetMessage());
        return false;
    }
}
