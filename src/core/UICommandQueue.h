// Takes the commands of the user interfaces on the frame's thread: answers some at once and hands the rest to the
// worker. The device model must be initialized.
#pragma once

#include "core/StandardPrint.h"
#include "core/UICommandProcessor.h"

struct FunctionControl;

enum class ECommandAnswer
{
    Accepted,
    Refused,
    Failed,
};

class CUICommandQueue
{
public:
    CUICommandQueue(IDtmContext& dtm, CKWZFFDeviceModel& model, CCommandWorker& worker, CUICommandProcessor& processor,
                    CDeviceIdentity& identity, CTransfers& transfers, CStandardPrint& print)
        : m_dtm(dtm), m_model(model), m_worker(worker), m_processor(processor), m_identity(identity),
          m_transfers(transfers), m_print(print)
    {}

    ECommandAnswer ExecuteCommand(const UICommand& command);
    // A read that an earlier request covers already is not queued again, and counts as accepted.
    bool RequestParameterRead(EViewType viewType, const std::wstring& key, ParameterId id);
    // Takes back the queued reads or writes of one user interface or, without a key, of all.
    void CancelRequests(EUICommand code, const std::optional<std::wstring>& key);
    // No read counts as being on its way any more.
    void ResetCommunicationListener();

    // Commands are refused while so many requests wait.
    void SetMaximumQueued(size_t count) { m_maximumQueued = count; }

private:
    bool OpenControl(const FunctionControl& control);
    bool Accept(const UICommand& command);
    bool RequestPrint(std::wstring_view functionId);
    bool HasEditAction(const UICommand& command);
    bool QueueEditAction(const UICommand& command);
    CommandRequest MakeRequest(const UICommand& command);

    IDtmContext& m_dtm;
    CKWZFFDeviceModel& m_model;
    CCommandWorker& m_worker;
    CUICommandProcessor& m_processor;
    CDeviceIdentity& m_identity;
    CTransfers& m_transfers;
    CStandardPrint& m_print;
    size_t m_maximumQueued = 100;
};
