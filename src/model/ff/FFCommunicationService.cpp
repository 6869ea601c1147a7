#include "model/ff/FFCommunicationService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "dtm/h1/FFH1AccessSynchron.h"
#include "model/commands/CommunicationOptimizer.h"
#include "model/ff/FFBaseLibraryInterfaces.h"
#include "model/ff/FFCommand.h"
#include "model/ff/FFCommandData.h"
#include "model/ff/FmsErrorReport.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"

namespace {

using Access = CFFH1AccessSynchron;

// Until the frame sets the communication, which brings the configured ones.
constexpr std::chrono::seconds kInitialTimeout{5};

std::wstring DescribeFailure(const CFFCommand& command)
{
    std::wstring text =
        Format(L"Error during %s object index %u",
               command.GetAccess() == ECommandAccess::Read ? L"reading from" : L"writing to", command.GetObjectIndex());
    if (const auto subIndex = command.GetRequestSubIndex())
        text += Format(L", subindex %u", *subIndex);
    return text + L".\n";
}

// The old values stay, but must not pass for the answer. Some views name parameters that the model does not have.
void MarkNotAvailable(const CFFCommand& command, const IVirtualMemory& memory)
{
    for (const CTransactionItem& item : command.GetItems()) {
        if (item.kind == EItemKind::Value && memory.HasParameter(item.parameter))
            memory.GetPrimitiveParameter(item.parameter).SetValueAvailable(false);
    }
}

} // namespace

CFFCommunicationService::CFFCommunicationService(IParameters& parameters, IDtmContext& dtm, ICommonServices& services)
    : CCommunicationService(parameters, dtm, services)
{
    SetCommandAssembler(
        std::make_unique<CCommandAssembler>(std::make_unique<CFFCommandDataAssembler>(parameters),
                                            std::make_unique<CFFCommandDataDisassembler>(parameters, *this), services));
    SetCommunicationOptimizer(std::make_unique<CCommunicationOptimizer>(GetCommandSelector(), GetCommandAssembler()));
}

void CFFCommunicationService::SetLibraryInterfaces(CBaseLibraryInterfaces& interfaces)
{
    if (auto* ff = dynamic_cast<CFFBaseLibraryInterfaces*>(&interfaces)) {
        m_h1Access = &ff->h1Access;
        m_h1Access->SetTimeouts(kInitialTimeout, kInitialTimeout, kInitialTimeout);
    }
}

auto CFFCommunicationService::Request(const auto& send)
{
    if (!m_h1Access)
        throw CBaseException(EError::NotInitialized);
    const CAutoFFH1AccessRelease ownership(*m_h1Access);
    return send(*m_h1Access);
}

auto CFFCommunicationService::RequestConnected(const auto& send)
{
    return Request([&](Access& h1) {
        if (!h1.IsConnected())
            h1.Connect();
        return send(h1);
    });
}

// The frame of a read or write: the user interfaces see that it runs, and every error takes the same way out.
bool CFFCommunicationService::Transfer(const std::function<bool()>& body, const CFFCommand* command)
{
    SetIsCommunicating(true);
    bool transferred = false;
    if (!m_h1Access) {
        ResetCommunicationOptimizer();
    } else if (const CBaseException error = GuardKeep([&] { transferred = body(); }); error.HasError()) {
        if (command)
            GetCommonServices().GetLogger().LogError(L"Error reading from device.", DescribeFailure(*command));
        SignalSyncronizerCommunicationError(error);
    }
    SetIsCommunicating(false);
    return transferred;
}

std::shared_ptr<CFFCommand> CFFCommunicationService::FindCommand(CCommandIdentifier identifier)
{
    return std::dynamic_pointer_cast<CFFCommand>(
        GetCommandAssembler().GetCommandStore().GetCommand(identifier.command));
}

bool CFFCommunicationService::ExecuteCommand(CCommandIdentifier identifier)
{
    const auto command = FindCommand(identifier);
    return command && command->GetAccess() == ECommandAccess::Read ? ExecuteReadCommand(identifier)
                                                                   : ExecuteWriteCommand(identifier);
}

bool CFFCommunicationService::ExecuteReadCommand(CCommandIdentifier identifier)
{
    const auto command = FindCommand(identifier);
    if (!command || command->GetAccess() != ECommandAccess::Read)
        return false;
    ExecutePossiblePreReadActions(*command);
    return Transfer([&] { return Read(*command, identifier); }, command.get());
}

bool CFFCommunicationService::ExecuteWriteCommand(CCommandIdentifier identifier)
{
    const auto command = FindCommand(identifier);
    if (!command || command->GetAccess() != ECommandAccess::Write)
        return false;
    ExecutePreWriteActions(*command);
    return Transfer([&] { return Write(*command, identifier); }, command.get());
}

bool CFFCommunicationService::Read(const CFFCommand& command, CCommandIdentifier identifier)
{
    const auto answer = RequestConnected([&](Access& h1) {
        return h1.FMSRead(command.GetVfdTag(), command.GetObjectIndex(), command.GetRequestSubIndex());
    });
    if (answer && !answer->empty()) {
        const bool complete = GetCommandAssembler().DisassembleReply(identifier, *answer);
        ExecutePostReadActions(command);
        return complete;
    }

    MarkNotAvailable(command, GetParameters());
    if (answer)
        GetCommonServices().GetLogger().LogWarning(L"The reply holds no data.", DescribeFailure(command));
    else
        ReportRefusal(command, answer.Error().errorInfo);
    return false;
}

bool CFFCommunicationService::Write(const CFFCommand& command, CCommandIdentifier identifier)
{
    const std::wstring data = GetCommandAssembler().AssembleRequest(identifier);
    const auto answer = RequestConnected([&](Access& h1) {
        return h1.FMSWrite(command.GetVfdTag(), command.GetObjectIndex(), command.GetRequestSubIndex(), data);
    });
    if (!answer) {
        ReportRefusal(command, answer.Error().errorInfo);
        return false;
    }
    GetDtm().GetStatus().SetIsModifiedInDevice(true);
    ExecutePostWriteActions(command);
    return true;
}

void CFFCommunicationService::ReportRefusal(const CFFCommand& command, const CErrorInfo& error)
{
    const std::wstring message = GetFmsServiceErrorMessage(command, error, GetParameters());
    GetCommonServices().GetLogger().LogError(message);
    GetDtm().GetNotification().SignalError(message);
    GetDtm().GetUIManager().NotifyAll(ENotification::FFError, CreateFFErrorDocument(command, error));
}

std::optional<std::wstring> CFFCommunicationService::FMSReadFromMIB(uint16_t index, std::optional<uint8_t> subIndex)
{
    std::optional<std::wstring> data;
    Transfer([&] {
        const auto answer =
            RequestConnected([&](Access& h1) { return h1.FMSRead(kManagementVfdTag, index, subIndex); });
        if (answer)
            data = *answer;
        else
            GetDtm().GetNotification().SignalError(
                DescribeFmsRefusal(ECommandAccess::Read, answer.Error().errorInfo, index, subIndex));
        return data.has_value();
    });
    return data;
}

// The frame of the single services: the body's result, or none after an error.
auto CFFCommunicationService::Service(const auto& body)
{
    std::optional<decltype(body())> result;
    if (const CBaseException error = GuardKeep([&] { result = body(); }); error.HasError()) {
        GetCommonServices().GetLogger().LogError(L"Error during communication with synchronizer!",
                                                 error.Format(L"%s %m %d"));
        GetDtm().GetNotification().SignalError(TranslateText(L"DEVICE_COMMUNICATION_ERROR"));
    }
    return result;
}

auto CFFCommunicationService::ParsedService(const auto& send)
{
    return Service([&] { return Request(send); });
}

bool CFFCommunicationService::RawService(ENotification kind, const auto& send)
{
    const auto forward = [&] {
        // After a failure the text is empty. The user interface that asked is waiting for it all the same.
        const std::wstring response = Request(send);
        GetDtm().GetUIManager().NotifyAll(kind, response);
        if (response.empty())
            throw CBaseException(EError::NoResponse);
        return true;
    };
    return Service(forward).has_value();
}

std::optional<FmsAnswer<CFmsStatus>> CFFCommunicationService::FMSStatus(const std::wstring& vfdTag)
{
    return ParsedService([&](Access& h1) { return h1.FMSStatus(vfdTag); });
}

std::optional<FmsAnswer<CFmsIdentity>> CFFCommunicationService::FMSIdentify(const std::wstring& vfdTag)
{
    return ParsedService([&](Access& h1) { return h1.FMSIdentify(vfdTag); });
}

std::optional<FmsAnswer<CFmsObjectDescriptions>> CFFCommunicationService::FMSGetOd(const std::wstring& vfdTag,
                                                                                   bool allAttributes, bool startFlag,
                                                                                   EOdIndexKind kind, uint32_t index)
{
    return ParsedService([&](Access& h1) { return h1.FMSGetOd(vfdTag, allAttributes, startFlag, kind, index); });
}

std::optional<SmAnswer<CSmIdentifyResponse>> CFFCommunicationService::SMIdentify()
{
    return ParsedService([](Access& h1) { return h1.SMIdentify(); });
}

std::optional<SmAnswer<CSmReplyPhysicalDevice>> CFFCommunicationService::SMFindTag(const CSmQueryPhysicalDevice& query)
{
    return ParsedService([&](Access& h1) { return h1.SMFindTag(query); });
}

std::optional<SmAnswer<CSmReplyVFD>> CFFCommunicationService::SMFindTag(const CSmQueryVFD& query)
{
    return ParsedService([&](Access& h1) { return h1.SMFindTag(query); });
}

std::optional<SmAnswer<CSmReplyFB>> CFFCommunicationService::SMFindTag(const CSmQueryFB& query)
{
    return ParsedService([&](Access& h1) { return h1.SMFindTag(query); });
}

bool CFFCommunicationService::FMSStatusRaw(const std::wstring& vfdTag)
{
    return RawService(ENotification::FmsStatusResponse, [&](Access& h1) { return h1.FMSStatusRaw(vfdTag); });
}

bool CFFCommunicationService::FMSIdentifyRaw(const std::wstring& vfdTag)
{
    return RawService(ENotification::FmsIdentifyResponse, [&](Access& h1) { return h1.FMSIdentifyRaw(vfdTag); });
}

bool CFFCommunicationService::FMSGetOdRaw(const std::wstring& vfdTag, bool allAttributes, bool startFlag,
                                          EOdIndexKind kind, uint32_t index)
{
    return RawService(ENotification::FmsGetOdResponse,
                      [&](Access& h1) { return h1.FMSGetOdRaw(vfdTag, allAttributes, startFlag, kind, index); });
}

bool CFFCommunicationService::SMIdentifyRaw()
{
    return RawService(ENotification::SmIdentifyResponse, [&](Access& h1) { return h1.SMIdentifyRaw(); });
}

bool CFFCommunicationService::SMFindTagRaw(const CSmQueryPhysicalDevice& query)
{
    return RawService(ENotification::SmFindTagResponse, [&](Access& h1) { return h1.SMFindTagRaw(query); });
}

bool CFFCommunicationService::SMFindTagRaw(const CSmQueryVFD& query)
{
    return RawService(ENotification::SmFindTagResponse, [&](Access& h1) { return h1.SMFindTagRaw(query); });
}

bool CFFCommunicationService::SMFindTagRaw(const CSmQueryFB& query)
{
    return RawService(ENotification::SmFindTagResponse, [&](Access& h1) { return h1.SMFindTagRaw(query); });
}
