// A parameter memory: parameters by identifier, and the byte buffers in which their values lie. Any
// thread may use values and buffers; parameters are added only while the model is built.
#pragma once

#include "base/buffers/BinaryBuffer.h"
#include "interfaces/Notification.h"
#include "model/parameters/PrimitiveParameter.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class CMenuBuilder;
class IParameters;
class IUIManager;

// These numbers also name the memory in the requests of user interfaces.
enum class EMemoryId : uint32_t
{
    None = 0,
    Offline = 1,
    Online = 2,
    Mib = 4,
};

enum class EBuffer
{
    Primary = 0, // the applied values: what is stored, and what is sent to the device
    Edit = 1,    // the current values: the edit copy while there is one, else the primary buffer
};

class INotificationFilter
{
public:
    virtual ~INotificationFilter() = default;

    virtual bool Accepts(ParameterId id, std::wstring_view progId) = 0;
};

// The edit copy of a memory. Each call takes the memory's lock.
class IParameterBufferAdministration
{
public:
    virtual ~IParameterBufferAdministration() = default;

    // Makes a new edit copy of the primary buffer.
    virtual void BeginEdit() = 0;

    // False when there is no edit copy.
    virtual bool DiscardEdit() = 0;

    // Copies the edit copy, which stays, over the primary buffer; true when they differed.
    virtual bool CommitEdit() = 0;
    virtual bool IsModified() const = 0;

    // The current values (EBuffer::Edit).
    virtual CBinaryBuffer GetData() const = 0;
    virtual void SetData(const CBinaryBuffer& data) = 0;

    // Whether a commit changed anything since the flag was cleared.
    virtual bool HasCommittedChanges() const = 0;
    virtual void SetCommittedChanges(bool changed) = 0;
    void ClearCommittedChanges() { SetCommittedChanges(false); }
};

class IVirtualMemory
{
public:
    virtual ~IVirtualMemory() = default;

    // Answers the parameter that the caller is to use from now on. A taken identifier is logged and
    // passes to the new parameter; the old one lives on, since others may point to it.
    virtual CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) = 0;
    virtual bool HasParameter(ParameterId id) const = 0;
    virtual size_t GetParameterCount() const = 0;

    // Logs an unknown identifier and answers null.
    virtual CParameterBase* GetParameter(ParameterId id) const = 0;
    virtual CParameterBase* GetParameterAt(uint32_t index) const = 0;

    // Logs and throws for an unknown identifier or another kind of parameter.
    virtual CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) const = 0;

    // A parameter whose wrapper holds a number, which includes enumerations; throws for any other.
    virtual CPrimitiveParameter& GetNumericParameter(ParameterId id) const = 0;

    // The parameter as its own class; throws when it is unknown or of another class.
    template <class Parameter>
    Parameter& Get(ParameterId id) const
    {
        return dynamic_cast<Parameter&>(GetPrimitiveParameter(id));
    }

    // Null when it is unknown or of another class.
    template <class Parameter>
    Parameter* Find(ParameterId id) const
    {
        return dynamic_cast<Parameter*>(GetParameter(id));
    }

    // Hold GetLock() while using a buffer directly. A buffer that is set is not owned.
    virtual CBinaryBuffer& GetBuffer(EBuffer which) const = 0;
    virtual void SetBuffer(CBinaryBuffer& buffer) = 0;
    virtual IParameterBufferAdministration& GetBufferAdministration() = 0;

    // The lock of the memory's parameter set; a memory outside any set has one of its own.
    virtual std::recursive_mutex& GetLock() const = 0;

    // Called by the value wrappers.
    virtual void OnValueChanged(ParameterId id) = 0;

    // Stores and time-stamps a value from the device, and tells the user interfaces.
    virtual void SetReceivedValue(ParameterId id, std::span<const uint8_t> bytes) = 0;

    // Primitive parameters, in ascending order.
    virtual std::vector<ParameterId> GetModifiedParameterIds() const = 0;
    virtual std::vector<ParameterId> GetDifferingParameterIds(const IVirtualMemory& other) const = 0;
    virtual std::vector<ParameterId> GetParameterIdsWithActions() const = 0;
    virtual std::vector<ParameterId> GetReadableParameterIds() const = 0;

    virtual void InitializeAttachedActions(CMenuBuilder* context) = 0;
    virtual void RunAllAttachedActions() = 0;

    virtual const std::wstring& GetMemoryName() const = 0;
    virtual bool IsOnlineMemory() const = 0;
    virtual EMemoryId GetMemoryId() const = 0;
    virtual void SetMemoryId(EMemoryId id) = 0;
    virtual void SetParameterSet(IParameters* set) = 0;

    // Notifications are queued for the user interfaces with the added ProgIDs; the value is the
    // identifier in decimal.
    virtual void Notify(ENotification kind, ParameterId id) = 0;
    void Notify(ENotification kind, std::wstring_view decimalId);
    virtual IUIManager* GetUIManager() const = 0;
    virtual void SetUIManager(IUIManager* manager) = 0;
    virtual void AddUIControl(std::wstring progId) = 0;
    virtual const std::vector<std::wstring>& GetUIControls() const = 0;
    virtual void SetNotificationFilter(INotificationFilter* filter) = 0;
};
