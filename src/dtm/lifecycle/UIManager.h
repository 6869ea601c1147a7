// The user-interface controls that are open on the DTM, and the thread that delivers notifications to them.
// Registering and shutting down belong to the frame's thread; any thread may call the rest.
#pragma once

#include "dtm/frame/InvokeDecoupler.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "dtm/lifecycle/WorkerQueue.h"
#include "platform/com/GlobalInterface.h"

#include <map>

class CUIManager : public IUIManager
{
public:
    explicit CUIManager(IDtmContext& dtm) : m_dtm(dtm) {}

    void Start() { m_queue.Start(); }
    // Drops what is undelivered, asks the frame to close every control and ends the delivery thread. Acts once.
    void Shutdown();
    // Lets go of the controls that never unregistered, without telling the frame.
    void ReleaseControls();
    bool HasRunningThreads() const { return m_queue.IsRunning() || m_closeRequests.IsBusy(); }

    // A ProgID of the form "Name.7=FunctionId" stands for "Name" serving function 7 only.
    void RegisterActiveXControl(std::wstring_view progId, std::wstring_view invokeId, IDtmActiveXControl* control);
    void UnregisterActiveXControl(std::wstring_view invokeId);
    bool HasOpenControls() const;
    bool IsControlOpen(std::wstring_view progId, int32_t functionId = kNoFunction) const override;

    void NotifyAll(ENotification kind, std::wstring_view data = {}) override;
    void NotifyControl(std::wstring_view progId, ENotification kind, std::wstring_view data = {}) override;

    bool OpenFunctionUI(int32_t functionId);
    // The frame is asked after this has returned, so a control may ask for its own end.
    bool CloseRequest(std::wstring_view invokeId);
    void CloseAll();

private:
    struct Control
    {
        std::wstring progId;
        std::wstring invokeId;
        CGlobalInterface<IDtmActiveXControl> object;
    };
    using Controls = std::vector<std::shared_ptr<Control>>;

    struct Notification
    {
        std::shared_ptr<const Control> control; // null only makes the thread let go of its proxies
        ENotification kind;
        std::wstring data;
    };

    void Deliver(const Notification& notification);
    // Both need the lock.
    std::shared_ptr<Control> FindControl(std::wstring_view progId, int32_t functionId) const;
    void Enqueue(std::shared_ptr<const Control> control, ENotification kind, std::wstring_view data);

    Controls GetControls() const;
    std::shared_ptr<Control> TakeControl(std::wstring_view invokeId);
    void RemoveNotifications(const Control* control);

    IDtmContext& m_dtm;
    mutable std::mutex m_mutex;
    Controls m_controls;
    std::atomic<bool> m_shutDown = false;
    // An upload sends thousands of notifications, and making a proxy costs a hundred times more than calling it. So
    // the delivery thread, which alone touches these, keeps them until a control goes.
    std::map<std::shared_ptr<const Control>, ComPtr<IUpdateUI>> m_proxies;
    std::atomic<unsigned> m_proxyReleases = 0;
    CWorkerQueue<Notification> m_queue{[this](const Notification& notification) { Deliver(notification); }};
    CInvokeDecoupler m_closeRequests;
};
