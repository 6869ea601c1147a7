// The memories of one device model by their id, with the one lock that they share. As an IVirtualMemory
// the set stands for the memory that is selected at the time. Any thread.
#pragma once

#include "model/parameters/IVirtualMemory.h"

#include <map>

// Where there is no such memory these throw the text of "UNKNOWN_VIRTUAL_MEMORY".
class IParameters : public IVirtualMemory
{
public:
    // The memory is not owned. False when the id is taken.
    virtual bool AddMemory(IVirtualMemory& memory, EMemoryId id) = 0;
    virtual IVirtualMemory& GetMemory(EMemoryId id) const = 0;

    virtual void SelectMemory(EMemoryId id) = 0;

    // Selects the memory of the same name.
    virtual void SelectMemoryLike(const IVirtualMemory& memory) = 0;
    virtual IVirtualMemory& GetCurrentMemory() const = 0;
    virtual EMemoryId GetCurrentMemoryId() const = 0;

    virtual bool HasCommittedChangesOf(EMemoryId id) const = 0;
};

class CParameters final : public IParameters
{
public:
    bool AddMemory(IVirtualMemory& memory, EMemoryId id) override;
    IVirtualMemory& GetMemory(EMemoryId id) const override;
    void SelectMemory(EMemoryId id) override;
    void SelectMemoryLike(const IVirtualMemory& memory) override;
    IVirtualMemory& GetCurrentMemory() const override;
    EMemoryId GetCurrentMemoryId() const override;
    bool HasCommittedChangesOf(EMemoryId id) const override;

    std::recursive_mutex& GetLock() const override { return m_lock; }
    void SetParameterSet(IParameters*) override {}

    using IVirtualMemory::Notify;
    CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override
    {
        return GetCurrentMemory().AddParameter(std::move(parameter), id);
    }
    bool HasParameter(ParameterId id) const override { return GetCurrentMemory().HasParameter(id); }
    size_t GetParameterCount() const override { return GetCurrentMemory().GetParameterCount(); }
    CParameterBase* GetParameter(ParameterId id) const override { return GetCurrentMemory().GetParameter(id); }
    CParameterBase* GetParameterAt(uint32_t index) const override { return GetCurrentMemory().GetParameter(index); }
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) const override
    {
        return GetCurrentMemory().GetPrimitiveParameter(id);
    }
    CPrimitiveParameter& GetNumericParameter(ParameterId id) const override
    {
        return GetCurrentMemory().GetNumericParameter(id);
    }
    CBinaryBuffer& GetBuffer(EBuffer which) const override { return GetCurrentMemory().GetBuffer(which); }
    void SetBuffer(CBinaryBuffer& buffer) override { GetCurrentMemory().SetBuffer(buffer); }
    IParameterBufferAdministration& GetBufferAdministration() override
    {
        return GetCurrentMemory().GetBufferAdministration();
    }
    void OnValueChanged(ParameterId id) override { GetCurrentMemory().OnValueChanged(id); }
    void SetReceivedValue(ParameterId id, std::span<const uint8_t> bytes) override
    {
        GetCurrentMemory().SetReceivedValue(id, bytes);
    }
    std::vector<ParameterId> GetModifiedParameterIds() const override
    {
        return GetCurrentMemory().GetModifiedParameterIds();
    }
    std::vector<ParameterId> GetDifferingParameterIds(const IVirtualMemory& other) const override
    {
        return GetCurrentMemory().GetDifferingParameterIds(other);
    }
    std::vector<ParameterId> GetParameterIdsWithActions() const override
    {
        return GetCurrentMemory().GetParameterIdsWithActions();
    }
    std::vector<ParameterId> GetReadableParameterIds() const override
    {
        return GetCurrentMemory().GetReadableParameterIds();
    }
    void InitializeAttachedActions(CMenuBuilder* context) override
    {
        GetCurrentMemory().InitializeAttachedActions(context);
    }
    void RunAllAttachedActions() override { GetCurrentMemory().RunAllAttachedActions(); }
    const std::wstring& GetMemoryName() const override { return GetCurrentMemory().GetMemoryName(); }
    bool IsOnlineMemory() const override { return GetCurrentMemory().IsOnlineMemory(); }
    EMemoryId GetMemoryId() const override { return GetCurrentMemory().GetMemoryId(); }
    void SetMemoryId(EMemoryId id) override { GetCurrentMemory().SetMemoryId(id); }
    void Notify(ENotification kind, ParameterId id) override { GetCurrentMemory().Notify(kind, id); }
    IUIManager* GetUIManager() const override { return GetCurrentMemory().GetUIManager(); }
    void SetUIManager(IUIManager* manager) override { GetCurrentMemory().SetUIManager(manager); }
    void AddUIControl(std::wstring progId) override { GetCurrentMemory().AddUIControl(std::move(progId)); }
    const std::vector<std::wstring>& GetUIControls() const override { return GetCurrentMemory().GetUIControls(); }
    void SetNotificationFilter(INotificationFilter* filter) override
    {
        GetCurrentMemory().SetNotificationFilter(filter);
    }

private:
    EMemoryId FindByName(const std::wstring& name) const;

    std::map<EMemoryId, IVirtualMemory*> m_memories;
    std::atomic<IVirtualMemory*> m_current = nullptr;
    mutable std::recursive_mutex m_lock;
};
