// A parameter with one typed value, which lives in its memory's buffer. Values may be used from any
// thread; properties and hooks are set while the model is built.
#pragma once

#include "model/parameters/ParameterBase.h"
#include "model/parameters/ParameterHooks.h"

#include <memory>

enum class EHandling : uint8_t
{
    Read = 0,
    Write = 1,
    ReadWrite = 2,
    None = 3,
};

enum class EValueState : uint8_t
{
    Initial = 0,
    Edited = 1, // an 8-bit enumeration that was set from text and not transmitted yet
    Received = 4,
};

// How the bytes of GetValueData and SetTransmittedData relate to those on the wire.
enum class EWireOrder : uint8_t
{
    Reversed = 0,
    AsStored = 1,
};

// When a method of the device description runs for a parameter.
enum class EParameterAction
{
    PreEdit,
    PostEdit,
    PreRead,
    PreWrite,
    PostRead,
    PostWrite,
};

class CPrimitiveParameter : public CParameterBase
{
public:
    ~CPrimitiveParameter() override;

    CPrimitiveParameter* AsPrimitive() final { return this; }
    EValueType GetValueType() const { return m_valueType; }
    EWireOrder GetWireOrder() const { return m_wireOrder; }
    uint32_t GetValueSize() const { return GetValueWrapper().GetSize(); }

    // The applied value (primary buffer) as it goes to the device: the inverse of SetTransmittedData.
    virtual std::vector<uint8_t> GetValueData() const;

    // The stored bytes in place; see CValueWrapper::GetValuePointer.
    virtual std::span<uint8_t> GetOwnValueData();

    // Takes a value from the device into both buffers. Throws for fewer than GetValueSize() bytes.
    virtual void SetTransmittedData(std::span<const uint8_t> bytes);

    virtual void ApplyDefaultValue() {}

    // The unit key, where "blank" means no unit. Without a key the unit parameter names the unit.
    const std::wstring& GetUnit() const { return m_unit.Get(); }
    void SetUnit(CSharedText key);
    void SetUnitParameter(const CPrimitiveParameter* parameter);
    std::wstring GetUnitText() const override;

    EHandling GetHandling() const { return m_handling; }
    void SetHandling(EHandling handling);
    bool IsReadable() const { return m_handling == EHandling::Read || m_handling == EHandling::ReadWrite; }
    bool IsWritable() const { return m_handling == EHandling::Write || m_handling == EHandling::ReadWrite; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsRefreshing() const { return m_refreshing; }
    void SetRefreshing(bool refreshing) { m_refreshing = refreshing; }
    bool IsValueAvailable() const { return m_valueAvailable; }
    void SetValueAvailable(bool available) { m_valueAvailable = available; }
    EValueState GetValueState() const { return m_valueState; }
    void SetValueState(EValueState state) { m_valueState = state; }

    // Method identifiers; 0 is none.
    uint32_t GetAction(EParameterAction when) const;
    uint32_t GetPreEditAction() const { return GetAction(EParameterAction::PreEdit); }
    uint32_t GetPostEditAction() const { return GetAction(EParameterAction::PostEdit); }
    uint32_t GetPreReadAction() const { return GetAction(EParameterAction::PreRead); }
    uint32_t GetPreWriteAction() const { return GetAction(EParameterAction::PreWrite); }
    uint32_t GetPostReadAction() const { return GetAction(EParameterAction::PostRead); }
    uint32_t GetPostWriteAction() const { return GetAction(EParameterAction::PostWrite); }
    void SetPreEditAction(uint32_t methodId, IEditActionExecutor* executor);
    void SetPostEditAction(uint32_t methodId, IEditActionExecutor* executor);
    void SetPreReadAction(uint32_t methodId) { SetAction(EParameterAction::PreRead, methodId); }
    void SetPreWriteAction(uint32_t methodId) { SetAction(EParameterAction::PreWrite, methodId); }
    void SetPostReadAction(uint32_t methodId) { SetAction(EParameterAction::PostRead, methodId); }
    void SetPostWriteAction(uint32_t methodId) { SetAction(EParameterAction::PostWrite, methodId); }

    // True when the method ran or there is none. Errors are logged, not thrown.
    bool ExecutePreEditAction() { return ExecuteEditAction(EParameterAction::PreEdit); }
    bool ExecutePostEditAction() { return ExecuteEditAction(EParameterAction::PostEdit); }

    void AttachAction(std::unique_ptr<IAttachedAction> action);
    bool HasAttachedActions() const;
    void EnableActions(bool enabled);

    // False, with nothing run, while actions are disabled.
    bool RunAttachedActions();
    bool RunAttachedActionsWithArgument(CMenuBuilder* context);

    void SetValueCheck(std::unique_ptr<IValueCheck> check);
    void EnableValueCheck(bool enabled);
    void SetReportRefusedValues(bool report);

    // A value that the check refuses still counts as accepted unless refusals are reported.
    InputResult ValidateValue();

    // Neither is owned. Dependents are announced again whenever this parameter receives a new value.
    void AddObserver(IParameterObserver& observer);
    void AddDependentParameter(CParameterBase& dependent);
    std::span<CParameterBase* const> GetDependentParameters() const;

    // Run the attached actions, the value check and the observers; true when there are attached actions.
    bool OnValueChanged();
    bool OnValueReceived();

protected:
    CPrimitiveParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, EValueType type,
                        EWireOrder wireOrder = EWireOrder::AsStored);

private:
    // Few parameters have any of these, so they are allocated on first use.
    struct Extras;

    Extras& GetExtras();
    void SetAction(EParameterAction when, uint32_t methodId);
    bool ExecuteEditAction(EParameterAction when);
    bool RunActions(const std::function<void(IAttachedAction&)>& run);
    void CheckNewValue(bool logRefusal);

    CSharedText m_unit;
    std::unique_ptr<Extras> m_extras;
    EValueType m_valueType;
    EWireOrder m_wireOrder;
    EHandling m_handling = EHandling::ReadWrite;
    std::atomic<EValueState> m_valueState = EValueState::Initial;
    std::atomic<bool> m_valueAvailable = true;
    std::atomic<bool> m_refreshing = false;
    bool m_visible = true;
};
