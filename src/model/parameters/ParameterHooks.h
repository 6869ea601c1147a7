// What a device description can hang on a primitive parameter. All but the edit-action executor are
// called on the thread that changes the value, possibly under the memory's lock.
#pragma once

#include "model/parameters/InputResult.h"
#include "model/parameters/ParameterId.h"

class CMenuBuilder;
class CPrimitiveParameter;
enum class EMemoryId : uint32_t;

class IAttachedAction
{
public:
    virtual ~IAttachedAction() = default;

    // The menu builder, or null when the model has none.
    virtual void SetContext(CMenuBuilder* context) = 0;
    virtual void OnValueChanged() = 0;
    virtual void OnValueReceived() = 0;
};

class IValueCheck
{
public:
    virtual ~IValueCheck() = default;

    virtual InputResult Check(CPrimitiveParameter& parameter) = 0;

    // True when the refused value is to be accepted after all.
    virtual bool OnRefused(CPrimitiveParameter& parameter) = 0;
};

class IParameterObserver
{
public:
    virtual ~IParameterObserver() = default;

    virtual void OnValueChanged(ParameterId id, EMemoryId memory) = 0;
    virtual void OnValueReceived(ParameterId id, EMemoryId memory) = 0;
};

class IEditActionExecutor
{
public:
    virtual ~IEditActionExecutor() = default;

    // Runs the method for the user interface with that ProgID; true on success.
    virtual bool Execute(uint32_t actionId, std::wstring_view progId) = 0;
};
