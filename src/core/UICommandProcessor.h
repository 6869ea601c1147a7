// Carries out the queued commands of the user interfaces. For the worker.
#pragma once

#include "core/Transfers.h"

class CFFBusInfoBuilder;

// Which kind of page a command comes from. The numbers up to Online also name that page's memory.
enum class EViewType : int32_t
{
    Default = 0,
    Offline = 1,
    Online = 2,
    File = 3, // the compare and export controls
};

struct UICommand
{
    EViewType viewType;
    EUICommand code;
    std::wstring data;

    bool IsFromOnlinePage() const { return viewType == EViewType::Default || viewType == EViewType::Online; }
    bool IsEditAction() const
    {
        return code == EUICommand::ePreEditActionDeviceDisconnect ||
               code == EUICommand::ePostEditActionDeviceDisconnect;
    }
};

class CUICommandProcessor
{
public:
    CUICommandProcessor(IDtmContext& dtm, CKWZFFDeviceModel& model, CFFBusInfoBuilder& busInformation,
                        CDeviceIdentity& identity, const CTransfers& transfers)
        : m_dtm(dtm), m_model(model), m_busInformation(busInformation), m_identity(identity), m_transfers(transfers)
    {}

    // An edit action always ends with EditActionFinished.
    void ProcessUICommand(const UICommand& command);

private:
    void AddUserDocumentation(std::wstring_view data);
    void LogAuditEvent(std::wstring_view event);
    void EditSessionEvent(std::wstring_view data);
    void ProcessOnlineCommand(const UICommand& command);
    void RunEditAction(const UICommand& command);
    bool ExecuteManageEditSessionFromOnlineView(const UICommand& command);
    void RefuseViewRequest(std::wstring_view reasonKey);

    IDtmContext& m_dtm;
    CKWZFFDeviceModel& m_model;
    CFFBusInfoBuilder& m_busInformation;
    CDeviceIdentity& m_identity;
    const CTransfers& m_transfers;
};
