// The run around a method's body: working copy, local variables, start page, abort methods and end notification.
// IMethod.h tells the threads; the properties are set before the first run.
#pragma once

#include "model/methods/IMethod.h"
#include "model/methods/MethodVariableVM.h"

#include <atomic>
#include <optional>

class CBuiltInLibraryBase;
class CMethodEnvironment;

class CMethodBase : public IMethod
{
public:
    static constexpr size_t kMaxAbortMethods = 20;

    std::wstring Execute(std::wstring_view argument, std::wstring_view uiKey, IMethod* caller) override;
    void Cancel() override;
    void DiscardCancel() override;
    void SetResponse(std::wstring_view answer) override;

    uint32_t GetId() const override { return m_id; }
    const std::wstring& GetName() const override { return m_name; }
    const std::wstring& GetLabel() const override { return m_label; }
    // The label is also the title of the pages.
    void SetLabel(std::wstring_view key);
    const std::wstring& GetHelp() const override { return m_help; }
    void SetHelp(std::wstring_view key) { m_help = key; }

    bool GetUserFlag() const override { return m_userFlag; }
    void SetUserFlag(bool flag) { m_userFlag = flag; }
    bool HasInfoText() const override { return m_hasInfoText; }
    const std::wstring& GetInfoText() const override { return m_infoText; }
    void SetInfoText(std::wstring_view text);
    const std::wstring& GetStartKey() const override { return m_startKey; }
    void SetStartKey(std::wstring_view key) { m_startKey = key; }
    bool GetShowStartScreen() const { return m_showStartScreen; }
    void SetShowStartScreen(bool show) { m_showStartScreen = show; }
    // Without a choice a run uses the memory that is current at its start.
    void SetMemory(std::optional<EMemoryId> memory) { m_memoryChoice = memory; }

    const std::wstring& GetUIKey() const override { return m_uiKey; }
    IMethod* GetCallingMethod() const { return m_caller; }

    // Abort methods run in this order when the body does not end normally; the list is emptied after every run.
    // False when it is full.
    bool AddAbortMethod(IMethod& method);
    bool HasAbortMethods() const override { return m_hasAbortMethods; }
    IMethod* GetRunningAbortMethod() const { return m_runningAbortMethod; }
    bool IsAbortRun() const { return m_abortRun; }
    void SetAbortRun(bool abortRun) override { m_abortRun = abortRun; }

protected:
    // With a working copy the body changes nothing in the model, and only what it sends reaches the device.
    CMethodBase(CMethodEnvironment& environment, uint32_t id, std::wstring_view name, std::wstring_view labelKey,
                std::wstring_view helpKey, bool useWorkingCopy);

    // The derived constructor hands in the library that it owns.
    void SetBuiltInLibrary(CBuiltInLibraryBase& library) { m_library = &library; }

    virtual std::wstring ExecuteBody(std::wstring_view argument, IMethod* caller) = 0;

    // For the body.
    CMethodEnvironment& GetEnvironment() const { return m_environment; }
    IVirtualMemory& GetWorkingMemory() const { return m_workingCopy ? *m_workingCopy : *m_modelMemory; }
    IVirtualMemory& GetModelMemory() const { return *m_modelMemory; }
    CMethodVariableVM& GetLocalVariables() const { return *m_localVariables; }

private:
    enum class EEnd
    {
        Normal,
        Abnormal,
        EndOfAbortList,
    };

    EEnd Run(std::wstring_view argument, std::wstring& result);
    EEnd RunBody(std::wstring_view argument, bool abortRun, std::wstring& result);
    void SetUpMemories();
    std::unique_ptr<CVirtualMemory> CreateWorkingMemory() const;
    void ShowStartScreen();
    void RunAbortMethods();
    void EndRun();

    CMethodEnvironment& m_environment;
    const uint32_t m_id;
    const std::wstring m_name;
    std::wstring m_label;
    std::wstring m_help;
    std::wstring m_infoText;
    std::wstring m_startKey = L"METHOD_START";
    const bool m_useWorkingCopy;
    bool m_userFlag = true;
    bool m_hasInfoText = false;
    bool m_showStartScreen = true;
    bool m_abortRun = false;
    std::optional<EMemoryId> m_memoryChoice;
    CBuiltInLibraryBase* m_library = nullptr;

    std::wstring m_uiKey;
    IMethod* m_caller = nullptr;
    IVirtualMemory* m_modelMemory = nullptr;
    std::unique_ptr<CVirtualMemory> m_workingCopy;
    std::unique_ptr<CMethodVariableVM> m_localVariables;
    std::vector<IMethod*> m_abortMethods;
    std::atomic<bool> m_hasAbortMethods = false;
    std::atomic<IMethod*> m_runningAbortMethod = nullptr;
};
