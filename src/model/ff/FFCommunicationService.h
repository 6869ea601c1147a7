// Runs the device model's commands as FMS Reads and Writes, and offers the other FMS and SM services one by one.
// Called on the worker. Each request has the H1 access to itself, and gives it back before anyone is told the outcome.
#pragma once

#include "dtm/h1/FmsRecords.h"
#include "interfaces/Notification.h"
#include "model/commands/CommunicationService.h"

#include <functional>

class CFFCommand;
class CFFH1AccessSynchron;

inline constexpr wchar_t kManagementVfdTag[] = L"MIB";

class CFFCommunicationService final : public CCommunicationService
{
public:
    CFFCommunicationService(IParameters& parameters, IDtmContext& dtm, ICommonServices& services);

    // Until this has supplied an H1 access, nothing is sent and every service fails.
    void SetLibraryInterfaces(CBaseLibraryInterfaces& interfaces) override;

    // These connect if need be. They answer whether the values were transferred: not when the device refuses, which
    // the user is told, nor when a reply is short or there is no such command. What a read does not bring is marked as
    // not available. When the communication fails the user is told as well, and an error is raised.
    bool ExecuteCommand(CCommandIdentifier identifier);
    bool ExecuteReadCommand(CCommandIdentifier identifier) override;
    bool ExecuteWriteCommand(CCommandIdentifier identifier) override;
    // The object as hexadecimal text; none when the device refuses.
    std::optional<std::wstring> FMSReadFromMIB(uint16_t index, std::optional<uint8_t> subIndex = {});

    // These raise nothing. When the communication fails the user is told, and there is no answer.
    std::optional<FmsAnswer<CFmsStatus>> FMSStatus(const std::wstring& vfdTag);
    std::optional<FmsAnswer<CFmsIdentity>> FMSIdentify(const std::wstring& vfdTag);
    std::optional<FmsAnswer<CFmsObjectDescriptions>> FMSGetOd(const std::wstring& vfdTag, bool allAttributes,
                                                              bool startFlag, EOdIndexKind kind, uint32_t index);
    std::optional<SmAnswer<CSmIdentifyResponse>> SMIdentify();
    std::optional<SmAnswer<CSmReplyPhysicalDevice>> SMFindTag(const CSmQueryPhysicalDevice& query);
    std::optional<SmAnswer<CSmReplyVFD>> SMFindTag(const CSmQueryVFD& query);
    std::optional<SmAnswer<CSmReplyFB>> SMFindTag(const CSmQueryFB& query);

    // The same for the user interfaces, which get the response as it came, a negative one too. False when none came.
    bool FMSStatusRaw(const std::wstring& vfdTag);
    bool FMSIdentifyRaw(const std::wstring& vfdTag);
    bool FMSGetOdRaw(const std::wstring& vfdTag, bool allAttributes, bool startFlag, EOdIndexKind kind, uint32_t index);
    bool SMIdentifyRaw();
    bool SMFindTagRaw(const CSmQueryPhysicalDevice& query);
    bool SMFindTagRaw(const CSmQueryVFD& query);
    bool SMFindTagRaw(const CSmQueryFB& query);

private:
    std::shared_ptr<CFFCommand> FindCommand(CCommandIdentifier identifier);
    bool Read(const CFFCommand& command, CCommandIdentifier identifier);
    bool Write(const CFFCommand& command, CCommandIdentifier identifier);
    void ReportRefusal(const CFFCommand& command, const CErrorInfo& error);

    bool Transfer(const std::function<bool()>& body, const CFFCommand* command = nullptr);
    auto Request(const auto& send);
    auto RequestConnected(const auto& send);
    auto Service(const auto& body);
    auto ParsedService(const auto& send);
    bool RawService(ENotification kind, const auto& send);

    CFFH1AccessSynchron* m_h1Access = nullptr;
};
