#include "core/Connection.h"

#include "core/Messages.h"
#include "dtm/frame/ProgressTicker.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kProgressInterval = 500ms;
constexpr int kProgressStep = 10;

} // namespace

bool CConnection::Open(const Settings& settings, const std::function<uint16_t()>& nodeAddress)
{
    if (m_state == EState::ShuttingDown)
        return false;
    GuardLog(m_dtm.GetStatus().GetLogSource(), [&] {
        m_link.provider.Initialize(m_dtm.GetStatus(), m_dtm.GetInterfaceAccess());
        m_link.provider.GetResponseRegistry().SetDispatchMessagesOnWait(settings.dispatchMessagesOnWait);
        m_link.access.SetCommunicationProvider(m_link.provider);
        m_link.access.SetTimeouts(settings.connectTimeout, settings.transactionTimeout, settings.disconnectTimeout);
        m_link.access.SetDeviceNodeId(nodeAddress());
    });
    m_transfers.StartSilentUpload();
    m_state = EState::Open;
    return true;
}

bool CConnection::StartShutdown()
{
    if (m_state != EState::Open)
        return true;
    m_state = EState::ShuttingDown;
    const bool started = m_shutdown.Invoke([this] {
        GuardLog([&] { ShutdownCommunication(); });
        // All is ready for the next channel first: the frame may set it from inside this signal.
        m_worker.Reopen();
        m_state = EState::Closed;
        m_dtm.GetNotification().SignalPreparedToReleaseCommunication();
    });
    if (!started)
        m_state = EState::Open;
    return started;
}

// A download that has begun is allowed to finish: half of it would leave the device's limits inconsistent.
void CConnection::ShutdownCommunication()
{
    // In this order, or the commands behind a cancelled upload could still reach the device.
    m_worker.Close([this] { CloseConnection(); });
    m_transfers.CancelUpload();
    CProgressTicker ticker(m_dtm.GetNotification());
    ticker.RunProgress(kProgressInterval, kProgressStep, TranslateText(L"DTMCOREIMPL_SHUTDOWN_THREAD"));
    m_methods.AwaitWorkerEnd(kForever);
    m_link.provider.Terminate();
}

void CConnection::CloseConnection()
{
    const bool closed = GuardLog([&] {
        if (m_link.access.IsConnected())
            m_link.access.Disconnect();
    });
    if (!closed)
        m_link.access.Abort();
}

bool CConnection::Abort()
{
    m_worker.Close();
    m_transfers.CancelUpload();
    m_transfers.CancelDownload();
    m_link.provider.Terminate();
    return m_methods.AwaitWorkerEnd({}) && !m_shutdown.IsBusy() && m_link.provider.StopEventsThread();
}
