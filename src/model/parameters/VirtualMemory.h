// The parameter memory; IVirtualMemory.h describes its operations and their threads.
#pragma once

#include "model/parameters/IVirtualMemory.h"

#include <unordered_map>

class ICommonServices;

class CVirtualMemory : public IVirtualMemory, public IParameterBufferAdministration
{
public:
    // Without a buffer the memory makes its own; without services it logs nothing.
    CVirtualMemory(CBinaryBuffer* buffer, ICommonServices* services, std::wstring name, bool online);
    ~CVirtualMemory() override;

    using IVirtualMemory::Notify;
    CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;
    bool HasParameter(ParameterId id) const override;
    size_t GetParameterCount() const override;
    CParameterBase* GetParameter(ParameterId id) const override;
    CParameterBase* GetParameterAt(uint32_t index) const override;
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) const override;
    CPrimitiveParameter& GetNumericParameter(ParameterId id) const override;
    CBinaryBuffer& GetBuffer(EBuffer which) const override;
    void SetBuffer(CBinaryBuffer& buffer) override;
    IParameterBufferAdministration& GetBufferAdministration() override;
    std::recursive_mutex& GetLock() const override;
    void OnValueChanged(ParameterId id) override;
    void SetReceivedValue(ParameterId id, std::span<const uint8_t> bytes) override;
    std::vector<ParameterId> GetModifiedParameterIds() const override;
    std::vector<ParameterId> GetDifferingParameterIds(const IVirtualMemory& other) const override;
    std::vector<ParameterId> GetParameterIdsWithActions() const override;
    std::vector<ParameterId> GetReadableParameterIds() const override;
    void InitializeAttachedActions(CMenuBuilder* context) override;
    void RunAllAttachedActions() override;
    const std::wstring& GetMemoryName() const override;
    bool IsOnlineMemory() const override;
    EMemoryId GetMemoryId() const override;
    void SetMemoryId(EMemoryId id) override;
    void SetParameterSet(IParameters* set) override;
    void Notify(ENotification kind, ParameterId id) override;
    IUIManager* GetUIManager() const override;
    void SetUIManager(IUIManager* manager) override;
    void AddUIControl(std::wstring progId) override;
    const std::vector<std::wstring>& GetUIControls() const override;
    void SetNotificationFilter(INotificationFilter* filter) override;

    void BeginEdit() override;
    bool DiscardEdit() override;
    bool CommitEdit() override;
    bool IsModified() const override;
    CBinaryBuffer GetData() const override;
    void SetData(const CBinaryBuffer& data) override;
    bool HasCommittedChanges() const override;
    void SetCommittedChanges(bool changed) override;

private:
    CParameterBase* Lookup(ParameterId id) const;
    void LogNotFound(std::wstring_view caption, ParameterId id) const;
    std::vector<ParameterId> SelectIds(const std::function<bool(CPrimitiveParameter&)>& wanted) const;

    std::unordered_map<ParameterId, std::unique_ptr<CParameterBase>> m_parameters;
    std::vector<std::unique_ptr<CParameterBase>> m_replaced;
    CBinaryBuffer m_ownBuffer;
    CBinaryBuffer* m_buffer;
    std::unique_ptr<CBinaryBuffer> m_editCopy;
    bool m_committedChanges = false;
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
