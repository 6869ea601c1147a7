// The DTM's state machine, its status flags and the FDT version it speaks. Any thread may call it.
#pragma once

#include "dtm/lifecycle/IDTMBaseCallback.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "dtm/lifecycle/StateMachine.h"

#include <set>

// A declaration is enough here, because a shared pointer can hold an incomplete type. Code that
// calls the adapter needs the full header.
class CFdtVersionExtenderBase;

class CDTMStatus : public IDTMStatus
{
public:
    // Both references are kept for the whole life of the object, so dtm and device have to outlive
    // it.
    CDTMStatus(IDtmContext& dtm, IDTMBaseCallback& device);

    CStateTracker& GetStateTracker() { return m_stateMachine.GetStateTracker(); }
    void SetState(EDtmState state, bool force = false, std::wstring_view argument = {}) override;
    EDtmState GetState() const override { return m_stateMachine.GetState(); }
    void VerifyCondition(ECondition condition) const override;
    void VerifyOutgoingCondition(EOutgoingCondition condition) const override;

    void SetDataSetState(FdtDataSetState state) override;
    FdtDataSetState GetDataSetState() const override { return m_dataSetState; }
    void SetIsModifiedInDevice(bool modified) override;
    bool IsModifiedInDevice() const override { return m_modifiedInDevice; }
    void SetIsCommunicating(bool communicating) override;
    // A real change is also signalled to the frame, because it can affect the functions on offer.
    void CanOpenPrivateDialog(bool enabled);
    bool IsPrivateDialogEnabled() const override { return m_privateDialogEnabled; }
    // A busy DTM refuses to be released or deleted.
    void SetBusy(bool busy) { m_busy = busy; }
    bool IsBusy() const { return m_busy; }

    // It is FDT 1.2 until this is called.
    void SetFdtVersion(FdtVersionId version);
    FdtVersionId GetFdtVersion() const override;
    // The returned pointer shares ownership, so the adapter stays usable after SetFdtVersion has
    // replaced it. Take it once for several related questions, or the answers may come from two
    // versions.
    std::shared_ptr<CFdtVersionExtenderBase> GetVersionAdapter() const { return Read(m_versionAdapter); }

    // Asks the device at each call and stores nothing, so a changed tag shows at once.
    std::wstring GetLogSource() const override { return m_device.Callback_GetTag(); }
    void SetSystemTag(std::wstring tag) { Write(m_systemTag, std::move(tag)); }
    std::wstring GetSystemTag() const override { return Read(m_systemTag); }
    void SetLanguage(std::wstring languageId) { Write(m_language, std::move(languageId)); }
    std::wstring GetLanguage() const override { return Read(m_language); }
    void SetStatusText(std::wstring text);
    std::wstring GetStatusText() const { return Read(m_statusText); }

    // The device hears of changes of state and status text only when it asks to.
    void RegisterLibraryNotification(ELibraryNotification notification, bool wanted);

private:
    void NotifyLibrary(ELibraryNotification notification);
    void Publish(std::wstring_view attribute, std::wstring_view value);

    // Returns a copy made under the lock. A reference would let the caller read the member while
    // another thread writes it.
    template <class Value>
    Value Read(const Value& member) const
    {
        const std::scoped_lock lock(m_mutex);
        return member;
    }

    // Takes the new value by value, so that any copying is done before the lock is held.
    template <class Value>
    void Write(Value& member, Value value)
    {
        const std::scoped_lock lock(m_mutex);
        member = std::move(value);
    }

    IDtmContext& m_dtm;
    IDTMBaseCallback& m_device;
    CDTMStateMachine m_stateMachine;

    // These flags are atomic one by one and are not covered by m_mutex. Two of them read in
    // succession need not belong to the same moment.
    std::atomic<FdtDataSetState> m_dataSetState = FdtDataSetState::Default;
    std::atomic<bool> m_modifiedInDevice = false;
    std::atomic<bool> m_communicating = false;
    std::atomic<bool> m_privateDialogEnabled = false;
    std::atomic<bool> m_busy = false;

    // Guards the members declared below it. It is mutable because const getters lock it, and it is
    // not recursive, so no callback may run while it is held.
    mutable std::mutex m_mutex;
    std::shared_ptr<CFdtVersionExtenderBase> m_versionAdapter;
    std::wstring m_systemTag;
    std::wstring m_language;
    std::wstring m_statusText;
    std::set<ELibraryNotification> m_wantedNotifications;
};
