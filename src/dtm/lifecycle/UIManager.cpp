#include "dtm/lifecycle/UIManager.h"

#include "base/log/Logger.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "dtm/frame/FrameInterfaces.h"
#include "dtm/lifecycle/FunctionCall.h"

using namespace std::chrono_literals;

namespace {

// Every wait for a control is bounded: it may be showing a dialog, from whose message loop we were called.
constexpr auto kControlWait = 100ms;
constexpr auto kLastDeliveryWait = 1s;

constexpr std::wstring_view kFunctionSuffix = L"=FunctionId";

} // namespace

void CUIManager::Shutdown()
{
    {
        const std::scoped_lock lock(m_mutex);
        if (m_shutDown.exchange(true))
            return;
    }
    RemoveNotifications(nullptr);
    CloseAll();
    m_queue.Stop(kLastDeliveryWait);
}

void CUIManager::ReleaseControls()
{
    for (const auto& control : GetControls()) {
        TakeControl(control->invokeId);
        control->object.Reset();
    }
}

void CUIManager::RegisterActiveXControl(std::wstring_view progId, std::wstring_view invokeId,
                                        IDtmActiveXControl* control)
{
    const auto entry = std::make_shared<Control>(std::wstring(progId), std::wstring(invokeId));
    HoldGlobally(entry->object, control);
    {
        const std::scoped_lock lock(m_mutex);
        m_controls.push_back(entry);
    }
    m_dtm.GetNotification().SignalFunctionChanged();
}

void CUIManager::UnregisterActiveXControl(std::wstring_view invokeId)
{
    const std::shared_ptr<Control> control = TakeControl(invokeId);
    if (!control)
        return;
    control->object.Reset();
    RemoveNotifications(control.get());
    m_dtm.GetNotification().SingalApplicationClosed(control->invokeId);
    Log(ELogLevel::LibraryTrace, {}, L"ActiveX is released");
    if (!m_shutDown)
        m_dtm.GetNotification().SignalFunctionChanged();
}

std::shared_ptr<CUIManager::Control> CUIManager::TakeControl(std::wstring_view invokeId)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find_if(
        m_controls, [&](const auto& control) { return CStringUtilities::IsEqual(control->invokeId, invokeId, true); });
    if (found == m_controls.end())
        return nullptr;
    std::shared_ptr<Control> control = *found;
    m_controls.erase(found);
    return control;
}

// Of one control, or with null of all. The thread is given a moment to end a delivery and to let go of its proxies.
void CUIManager::RemoveNotifications(const Control* control)
{
    m_queue.RemoveIf([&](const Notification& queued) { return !control || queued.control.get() == control; });
    const unsigned releases = m_proxyReleases;
    if (m_queue.AddFront({}))
        PumpUntil([&] { return m_proxyReleases != releases; }, kControlWait, EPump::AllButInput);
}

CUIManager::Controls CUIManager::GetControls() const
{
    const std::scoped_lock lock(m_mutex);
    return m_controls;
}

bool CUIManager::HasOpenControls() const
{
    return !GetControls().empty();
}

bool CUIManager::IsControlOpen(std::wstring_view progId, int32_t functionId) const
{
    const std::scoped_lock lock(m_mutex);
    return FindControl(progId, functionId) != nullptr;
}

std::shared_ptr<CUIManager::Control> CUIManager::FindControl(std::wstring_view progId, int32_t functionId) const
{
    for (const auto& control : m_controls) {
        const bool matches = control->progId.ends_with(kFunctionSuffix)
                                 ? control->progId == Format(L"%s.%d%s", progId, functionId, kFunctionSuffix)
                                 : control->progId == progId;
        if (matches)
            return control;
    }
    return nullptr;
}

void CUIManager::NotifyAll(ENotification kind, std::wstring_view data)
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& control : m_controls)
        Enqueue(control, kind, data);
}

void CUIManager::NotifyControl(std::wstring_view progId, ENotification kind, std::wstring_view data)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto control = FindControl(progId, kNoFunction))
        Enqueue(control, kind, data);
}

void CUIManager::Enqueue(std::shared_ptr<const Control> control, ENotification kind, std::wstring_view data)
{
    if (!m_shutDown)
        (void)m_queue.AddBack({std::move(control), kind, std::wstring(data)});
}

void CUIManager::Deliver(const Notification& notification)
{
    const auto& [control, kind, data] = notification;
    if (!control) {
        m_proxies.clear();
        ++m_proxyReleases;
    } else if (control->object) {
        ComPtr<IUpdateUI>& proxy = m_proxies[control];
        if (!proxy)
            proxy = control->object.Get();
        if (proxy)
            proxy->UpdateUI(static_cast<LONG>(kind), ToVariant(data));
    }
}

bool CUIManager::OpenFunctionUI(int32_t functionId)
{
    return m_dtm.GetContainerServices().OpenActiveXRequest(BuildFunctionCall(functionId));
}

bool CUIManager::CloseRequest(std::wstring_view invokeId)
{
    return m_closeRequests.Invoke(
        [this, id = std::wstring(invokeId)] { m_dtm.GetContainerServices().CloseActiveXRequest(id, false); });
}

void CUIManager::CloseAll()
{
    const Controls controls = GetControls();
    if (controls.empty())
        Log(ELogLevel::LibraryTrace, {}, L"No ActiveX control is left open!");
    for (const auto& control : controls)
        m_dtm.GetContainerServices().CloseActiveXRequest(control->invokeId, false);
    PumpUntil([this] { return !HasOpenControls(); }, kControlWait, EPump::AllButInput);
}
