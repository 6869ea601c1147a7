// Stands in for the DTM object in tests of what lives inside it. It is every one of the DTM's inner interfaces at
// once, checks states and conditions as the real one does, and records what it is told. Any thread may call it; set
// the public fields before other threads run.
#pragma once

#include "base/errors/BaseException.h"
#include "base/streams/Repository.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "platform/com/GlobalInterface.h"

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

class CFakeDtm : public IDtmContext,
                 public IDTMStatus,
                 public IDTMNotification,
                 public IContainerServices,
                 public IFdtInterfaceAccess,
                 public IChannelAdministration,
                 public IUIManager,
                 public IFunctionManager,
                 public IPersistenceManager
{
public:
    using Texts = std::vector<std::wstring>;

    struct Notification
    {
        std::wstring progId; // empty when it went to all
        ENotification kind;
        std::wstring data;
    };

    CFakeDtm() { user.SetRights({FdtUserLevel::PlanningEngineer}); }

    // How the DTM and its frame are.
    std::atomic<EDtmState> state = EDtmState::Configured;
    std::atomic<FdtDataSetState> dataSetState = FdtDataSetState::Default;
    std::atomic<bool> modifiedInDevice = false;
    std::atomic<bool> communicating = false;
    std::atomic<bool> dirty = false;
    std::atomic<int> lockCount = 0;
    bool grantsLock = true;
    bool grantsAuditTrail = true;
    bool privateDialogs = true;
    FdtVersionId fdtVersion = FdtVersionId::Fdt12;
    std::wstring tag = L"TAG";
    std::wstring systemTag = L"system-tag";
    CUserInfo user;
    CRepository repository;
    CDeviceType* deviceType = nullptr;
    CGlobalInterface<IFdtCommunication> communication;
    CGlobalInterface<IFdtContainer> container;
    // Buttons to press, one for each message, such as "buttonNo"; after them it is "buttonOk".
    std::deque<std::wstring> answers;
    // The ProgID by function, empty for one without a control. Other functions are not available.
    std::map<int32_t, std::wstring> functions;
    std::map<std::wstring, ComPtr<IDtm>, std::less<>> children;
    std::function<ComPtr<IFdtChannel>(uint32_t modes)> createChannel;
    ComPtr<IFdtChannelCollection> channels;
    std::vector<std::pair<std::wstring, ComPtr<IFdtChannel>>> addedChannels;
    // Hears each notification at once, on the sender's thread.
    std::function<void(const Notification&)> onNotify;

    // Every signal and request to the frame and every change of state, as a name and its arguments with blanks
    // between them: "Progress Reading 40 1", "State Online".
    Texts Calls() const { return Copy(m_calls); }
    // The arguments of the calls with this name.
    Texts Calls(std::wstring_view name) const
    {
        Texts found;
        for (const std::wstring& call : Calls()) {
            if (call.substr(0, call.find(L' ')) == name)
                found.push_back(call.substr(std::min(call.size(), name.size() + 1)));
        }
        return found;
    }
    Texts Errors() const { return Calls(L"Error"); }
    std::vector<Notification> Notifications() const { return Copy(m_notifications); }
    // The values of the notifications of this kind.
    Texts Notified(ENotification kind) const
    {
        Texts found;
        for (const Notification& notification : Notifications()) {
            if (notification.kind == kind)
                found.push_back(notification.data);
        }
        return found;
    }
    void Forget()
    {
        const std::scoped_lock lock(m_mutex);
        m_calls.clear();
        m_notifications.clear();
    }

    // IDtmContext
    IDTMStatus& GetStatus() override { return *this; }
    IDTMNotification& GetNotification() override { return *this; }
    IContainerServices& GetContainerServices() override { return *this; }
    IFdtInterfaceAccess& GetInterfaceAccess() override { return *this; }
    IChannelAdministration& GetChannelAdministration() override { return *this; }
    IUIManager& GetUIManager() override { return *this; }
    IFunctionManager& GetFunctionManager() override { return *this; }
    IPersistenceManager& GetPersistenceManager() override { return *this; }
    const CUserInfo& GetUserInfo() override { return user; }
    CDeviceType& GetDeviceType() override
    {
        if (!deviceType)
            throw CBaseException(EError::NotInitialized);
        return *deviceType;
    }

    // IDTMStatus
    void SetState(EDtmState next, bool force = false, std::wstring_view argument = {}) override
    {
        if (next == state)
            return;
        if (!force && !IsTransitionAllowed(state, next))
            throw CBaseException(EError::InvalidStateTransition);
        state = next;
        argument.empty() ? Record(L"State", GetStateName(next)) : Record(L"State", GetStateName(next), argument);
    }
    EDtmState GetState() const override { return state; }
    void VerifyCondition(ECondition condition) const override
    {
        if (!IsConditionAllowed(condition, state))
            throw CBaseException(EError::RejectedByStateMachine, GetConditionName(condition));
    }
    void VerifyOutgoingCondition(EOutgoingCondition) const override {}
    void SetDataSetState(FdtDataSetState value) override { dataSetState = value; }
    FdtDataSetState GetDataSetState() const override { return dataSetState; }
    void SetIsModifiedInDevice(bool value) override { modifiedInDevice = value; }
    bool IsModifiedInDevice() const override { return modifiedInDevice; }
    void SetIsCommunicating(bool value) override { communicating = value; }
    bool IsPrivateDialogEnabled() const override { return privateDialogs; }
    FdtVersionId GetFdtVersion() const override { return fdtVersion; }
    std::wstring GetLogSource() const override { return tag; }
    std::wstring GetSystemTag() const override { return systemTag; }
    std::wstring GetLanguage() const override { return L"1033"; }

    // IDTMNotification
    void SignalError(std::wstring_view message) override { Record(L"Error", message); }
    void SignalProgress(std::wstring_view title, int percent, bool show) override
    {
        Record(L"Progress", title, percent, show);
    }
    void SignalParameterChanged() override { Record(L"ParameterChanged"); }
    bool SignalSaveRequest() override { return Record(L"SaveRequest"); }
    void SignalFunctionChanged() override { Record(L"FunctionChanged"); }
    void SignalFunctionFinished(std::wstring_view id, bool ok) override { Record(L"FunctionFinished", id, ok); }
    void SingalApplicationClosed(std::wstring_view id) override { Record(L"ApplicationClosed", id); }
    void SignalPrint(int32_t functionId, bool check) override { Record(L"Print", functionId, check); }
    void SignalUploadFinished(std::wstring_view id, bool ok) override { Record(L"UploadFinished", id, ok); }
    void SignalDownloadFinished(std::wstring_view id, bool ok) override { Record(L"DownloadFinished", id, ok); }
    void SignalOnlineStateChanged(bool online) override { Record(L"OnlineStateChanged", online); }
    void SignalScanResponse(std::wstring_view id, std::wstring_view text) override
    {
        Record(L"ScanResponse", id, text);
    }
    void SignalPreparedToRelease() override { Record(L"PreparedToRelease"); }
    void SignalPreparedToReleaseCommunication() override { Record(L"PreparedToReleaseCommunication"); }
    bool SignalAuditTrailTransaction(bool start) override
    {
        return Record(L"AuditTrailTransaction", start) && grantsAuditTrail;
    }
    void SignalAuditTrailEvent(std::wstring_view document) override { Record(L"AuditTrailEvent", document); }
    void SignalExplorerView1(std::wstring_view id, std::wstring_view text) override { Record(L"ItemList", id, text); }
    void SignalExplorerView2(std::wstring_view id, std::wstring_view text) override { Record(L"Write", id, text); }
    void SignalExplorerView3(std::wstring_view id, std::wstring_view text) override { Record(L"Read", id, text); }

    // IContainerServices; the lock is also that of IPersistenceManager
    bool OpenActiveXRequest(std::wstring_view call) override { return Record(L"OpenActiveX", call); }
    bool CloseActiveXRequest(std::wstring_view id, bool) override { return Record(L"CloseActiveX", id); }
    bool LockDataSet() override { return Record(L"LockDataSet") && grantsLock && ++lockCount; }
    bool UnlockDataSet() override { return Record(L"UnlockDataSet") && lockCount > 0 && lockCount--; }
    std::wstring UserDialog(std::wstring_view message) override
    {
        Record(L"UserDialog", message);
        const std::scoped_lock lock(m_mutex);
        const std::wstring button = answers.empty() ? L"buttonOk" : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return L"<FDT><FDTUserMessage resultMessage='" + button + L"'/></FDT>";
    }
    ComPtr<IDtm> GetDTMForSystemTag(std::wstring_view child) override
    {
        Record(L"GetDTM", child);
        const auto found = children.find(child);
        return found != children.end() ? found->second : nullptr;
    }
    bool ReleaseDTMForSystemTag(std::wstring_view child) override { return Record(L"ReleaseDTM", child); }
    bool IsProtocolRequired(std::wstring_view child, std::wstring_view) override { return children.contains(child); }
    Texts GetLinkedDTMs(std::wstring_view, std::wstring_view channel) override { return GetChildren(channel); }
    Texts GetChildren(std::wstring_view) override
    {
        Texts tags;
        for (const auto& child : children)
            tags.push_back(child.first);
        return tags;
    }
    void DeleteChild(std::wstring_view channel, std::wstring_view child) override
    {
        Record(L"DeleteChild", channel, child);
    }
    std::wstring CreateChild(std::wstring_view channel, std::wstring_view type) override
    {
        Record(L"CreateChild", channel, type);
        return L"new-child";
    }

    // IFdtInterfaceAccess
    ComPtr<IFdtCommunication> GetCommunication() const override { return communication.Get(); }
    ComPtr<IFdtContainer> GetContainer() const override { return container.Get(); }

    // IChannelAdministration
    ComPtr<IFdtChannel> CreateChannel(uint32_t modes, IChannelFunctionHandler* = nullptr,
                                      IChannelParameterHandler* = nullptr, void* = nullptr) override
    {
        return createChannel(modes);
    }
    void AddChannel(std::wstring_view id, IFdtChannel& channel) override { addedChannels.emplace_back(id, &channel); }
    ComPtr<IFdtChannelCollection> GetChannels() const override { return channels; }
    void RemoveAllChannels() override { addedChannels.clear(); }

    // IUIManager
    void NotifyAll(ENotification kind, std::wstring_view data = {}) override { NotifyControl({}, kind, data); }
    void NotifyControl(std::wstring_view progId, ENotification kind, std::wstring_view data = {}) override
    {
        const Notification notification{std::wstring(progId), kind, std::wstring(data)};
        {
            const std::scoped_lock lock(m_mutex);
            m_notifications.push_back(notification);
        }
        if (onNotify)
            onNotify(notification);
    }
    bool IsControlOpen(std::wstring_view, int32_t = kNoFunction) const override { return false; }

    // IFunctionManager; a function call is just the identifier in decimal
    void CheckFunctionAvailable(int32_t functionId, bool) const override
    {
        if (!functions.contains(functionId))
            throw CBaseException(EError::FunctionNotFound);
    }
    std::wstring GetFunctionCall(int32_t functionId, bool check, FdtOperationPhase = {},
                                 FdtApplicationId = {}) const override
    {
        if (check)
            CheckFunctionAvailable(functionId, false);
        return std::to_wstring(functionId);
    }
    std::wstring FindActiveXProgId(std::wstring_view functionCall) const override
    {
        const auto found = functions.find(std::stoi(std::wstring(functionCall)));
        if (found == functions.end() || found->second.empty())
            throw CBaseException(EError::FunctionNotFound);
        return found->second;
    }

    // IPersistenceManager
    bool IsDirty() const override { return dirty; }
    void SetDirty() override { dirty = true; }
    void RequestSaveIfDirty() override
    {
        if (dirty)
            SignalSaveRequest();
    }
    CRepository& GetRepository() override { return repository; }

private:
    static std::wstring Word(std::wstring_view text) { return L" " + std::wstring(text); }
    static std::wstring Word(int number) { return L" " + std::to_wstring(number); }

    bool Record(std::wstring call, const auto&... arguments)
    {
        ((call += Word(arguments)), ...);
        const std::scoped_lock lock(m_mutex);
        m_calls.push_back(std::move(call));
        return true;
    }

    template <class List>
    List Copy(const List& list) const
    {
        const std::scoped_lock lock(m_mutex);
        return list;
    }

    mutable std::mutex m_mutex;
    Texts m_calls;
    std::vector<Notification> m_notifications;
};
