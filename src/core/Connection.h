// The DTM's use of the frame's channel, from IDtm::SetCommunication until it is prepared to give the channel back.
// For the frame's thread; the shutdown runs on a thread of its own.
#pragma once

#include "core/Methods.h"
#include "core/Settings.h"
#include "core/Transfers.h"
#include "dtm/channel/CommunicationProvider.h"
#include "dtm/frame/InvokeDecoupler.h"
#include "dtm/h1/FFH1AccessSynchron.h"

// The way to the bus. It is apart from CConnection because it has to outlive the device model.
struct H1Link
{
    CCommunicationProvider provider;
    CFFH1AccessSynchron access;
};

class CConnection
{
public:
    CConnection(IDtmContext& dtm, H1Link& link, CCommandWorker& worker, CTransfers& transfers, CMethods& methods)
        : m_dtm(dtm), m_link(link), m_worker(worker), m_transfers(transfers), m_methods(methods)
    {}

    // Prepares the link and starts the first upload. A link that cannot be prepared is logged, and shows when it is
    // used. False while the shutdown of the channel before is still under way.
    bool Open(const Settings& settings, const std::function<uint16_t()>& nodeAddress);
    // Ends the work with the device and disconnects; the frame is told when that is done. Acts once for each Open.
    bool StartShutdown();
    // Breaks everything off for good, without waiting, and tells whether the threads have ended.
    bool Abort();

private:
    enum class EState
    {
        Open,
        ShuttingDown,
        Closed,
    };

    void ShutdownCommunication();
    void CloseConnection();

    IDtmContext& m_dtm;
    H1Link& m_link;
    CCommandWorker& m_worker;
    CTransfers& m_transfers;
    CMethods& m_methods;
    std::atomic<EState> m_state = EState::Closed;
    CInvokeDecoupler m_shutdown;
};
