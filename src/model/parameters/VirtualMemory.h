// The parameter memory; IVirtualMemory.h describes its operations and their threads.
#pragma once

#include "model/parameters/IVirtualMemory.h"

#include <unordered_map>

class ICommonServices;

// Owns its parameters, but only borrows the services, the parameter set, the user-interface
// manager, the filter and a buffer passed in from outside; these have to outlive their use here.
// The mutex member rules out copying and moving, which keeps a pointer to m_ownBuffer valid.
class CVirtualMemory : public IVirtualMemory, public IParameterBufferAdministration
{
public:
    // Without a buffer the memory makes its own; without services it logs nothing.
    CVirtualMemory(CBinaryBuffer* buffer, ICommonServices* services, std::wstring name, bool online);
    ~CVirtualMemory() override;

    using IVirtualMemory::Notify;
    CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;
    bool HasParameter(ParameterId id) const override { return m_parameters.contains(id); }
    // Counts replaced parameters as well: adding two under identifier 5 gives 2, although only the
    // later one can be looked up.
    size_t GetParameterCount() const override { return m_parameters.size() + m_replaced.size(); }
    CParameterBase* GetParameter(ParameterId id) const override;
    CParameterBase* GetParameterAt(uint32_t index) const override;
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) const override;
    CPrimitiveParameter& GetNumericParameter(ParameterId id) const override;
    CBinaryBuffer& GetBuffer(EBuffer which) const override;
    void SetBuffer(CBinaryBuffer& buffer) override;
    IParameterBufferAdministration& GetBufferAdministration() override { return *this; }
    std::recursive_mutex& GetLock() const override;
    // Runs the parameter's own handler and notifies the controls only if that returns true. An
    // unknown identifier is logged and otherwise ignored.
    void OnValueChanged(ParameterId id) override;
    void SetReceivedValue(ParameterId id, std::span<const uint8_t> bytes) override;
    std::vector<ParameterId> GetModifiedParameterIds() const override;
    std::vector<ParameterId> GetDifferingParameterIds(const IVirtualMemory& other) const override;
    std::vector<ParameterId> GetParameterIdsWithActions() const override;
    std::vector<ParameterId> GetReadableParameterIds() const override;
    void InitializeAttachedActions(CMenuBuilder* context) override;
    void RunAllAttachedActions() override;
    const std::wstring& GetMemoryName() const override { return m_name; }
    bool IsOnlineMemory() const override { return m_online; }
    EMemoryId GetMemoryId() const override { return m_id; }
    void SetMemoryId(EMemoryId id) override { m_id = id; }
    void SetParameterSet(IParameters* set) override { m_set = set; }
    void Notify(ENotification kind, ParameterId id) override;
    IUIManager* GetUIManager() const override { return m_uiManager; }
    void SetUIManager(IUIManager* manager) override { m_uiManager = manager; }
    // Duplicates are kept, so a control added twice is notified twice.
    void AddUIControl(std::wstring progId) override { m_uiControls.push_back(std::move(progId)); }
    const std::vector<std::wstring>& GetUIControls() const override { return m_uiControls; }
    void SetNotificationFilter(INotificationFilter* filter) override { m_filter = filter; }

    void BeginEdit() override;
    bool DiscardEdit() override;
    bool CommitEdit() override;
    bool IsModified() const override;
    CBinaryBuffer GetData() const override;
    void SetData(const CBinaryBuffer& data) override;
    bool HasCommittedChanges() const override { return m_committedChanges; }
    // The only way to clear the flag, since CommitEdit just sets it.
    void SetCommittedChanges(bool changed) override { m_committedChanges = changed; }

private:
    CParameterBase* Lookup(ParameterId id) const;
    void LogDuplicate(ParameterId id) const;
    void LogNotFound(std::wstring_view caption, ParameterId id) const;
    std::vector<ParameterId> SelectIds(const std::function<bool(CPrimitiveParameter&)>& wanted) const;

    std::unordered_map<ParameterId, std::unique_ptr<CParameterBase>> m_parameters;
    // Parameters displaced by a later one with the same identifier, kept alive until the memory is
    // destroyed.
    std::vector<std::unique_ptr<CParameterBase>> m_replaced;
    CBinaryBuffer m_ownBuffer;
    // Never null: it points to the buffer from the constructor or SetBuffer, or else to
    // m_ownBuffer.
    CBinaryBuffer* m_buffer;
    // Null until the first BeginEdit. Neither CommitEdit nor DiscardEdit resets it, so IsModified
    // compares contents instead of testing only for its presence.
    std::unique_ptr<CBinaryBuffer> m_editCopy;
    // Atomic because its two accessors take no lock.
    std::atomic<bool> m_committedChanges = false;
    // Used only while m_set is null. It is mutable so that const readers can lock it.
    mutable std::recursive_mutex m_ownLock;

    ICommonServices* m_services;
    std::wstring m_name;
    bool m_online;
    EMemoryId m_id = EMemoryId::None;
    IParameters* m_set = nullptr;

    IUIManager* m_uiManager = nullptr;
    std::vector<std::wstring> m_uiControls;
    INotificationFilter* m_filter = nullptr;
};
