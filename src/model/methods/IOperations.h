// The method-call layer: starts one method at a time. Methods are started on the worker; the other operations may be
// called from any thread while one runs.
#pragma once

#include "model/parameters/ParameterHooks.h"

class IMethod;

class IOperations : public IEditActionExecutor
{
public:
    // Both return when the method has ended, and answer true however it did. A call while another method runs is
    // logged and not carried out. An unknown name raises an error.
    virtual bool ExecuteMethod(uint32_t id, std::wstring_view uiKey) = 0;
    virtual bool ExecuteMethodByName(std::wstring_view name, std::wstring_view uiKey) = 0;

    // Both are false when no method runs.
    virtual bool CancelMethod() = 0;
    virtual bool SetResponse(std::wstring_view answer) = 0;
    // False while the running method has abort methods.
    virtual bool CanCancelImmediately() const = 0;
    virtual bool IsMethodRunning() const = 0;

    // Null for an identifier without a method. An unknown name raises an error.
    virtual IMethod* GetMethod(uint32_t id) const = 0;
    virtual IMethod* GetMethodByName(std::wstring_view name) const = 0;

    bool Execute(uint32_t actionId, std::wstring_view progId) final { return ExecuteMethod(actionId, progId); }
};
