// The method-call layer, which owns the methods; IOperations.h describes its operations and their threads.
#pragma once

#include "model/methods/IOperations.h"
#include "model/methods/MethodStore.h"

#include <mutex>

class CMethodEnvironment;

class COperations : public IOperations
{
public:
    // Enters its method store in the environment.
    explicit COperations(CMethodEnvironment& environment);

    bool ExecuteMethod(uint32_t id, std::wstring_view uiKey) override;
    bool ExecuteMethodByName(std::wstring_view name, std::wstring_view uiKey) override;
    bool CancelMethod() override;
    bool SetResponse(std::wstring_view answer) override;
    bool CanCancelImmediately() const override;
    bool IsMethodRunning() const override { return GetRunningMethod() != nullptr; }
    IMethod* GetMethod(uint32_t id) const override { return m_store.GetMethod(id); }
    IMethod* GetMethodByName(std::wstring_view name) const override;

private:
    IMethod* BeginRun(uint32_t id, bool isAction);
    void EndRun();
    IMethod* GetRunningMethod() const;

    ICommonServices& m_services;
    CMethodStore m_store;
    mutable std::mutex m_mutex;
    IMethod* m_running = nullptr;
};
