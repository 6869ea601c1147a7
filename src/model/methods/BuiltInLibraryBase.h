// The functions through which a method body talks to the user. They run on the thread of the method and block it;
// SetResponse and Cancel come from any other.
//
// Each page throws cancel_exception when the user or Cancel ends it, and invalid_message_exception when its message
// cannot be expanded. Messages are translated by the caller.
#pragma once

#include "model/methods/BuiltInPages.h"

#include <condition_variable>
#include <mutex>
#include <optional>

class CBinaryBuffer;
class IVirtualMemory;

// What a library works on while its method runs.
struct MethodRun
{
    std::wstring uiKey;
    IVirtualMemory* workingMemory = nullptr;
    IVirtualMemory* modelMemory = nullptr;
    const ILocalVariableAccess* variables = nullptr;
    // What the working memory held before the body ran.
    const CBinaryBuffer* startValues = nullptr;

    bool UsesWorkingCopy() const { return workingMemory != modelMemory; }
};

class CBuiltInLibraryBase
{
public:
    CBuiltInLibraryBase(std::wstring_view titleKey, CMethodEnvironment& environment)
        : m_titleKey(titleKey), m_environment(environment)
    {}
    virtual ~CBuiltInLibraryBase() = default;

    void Acknowledge(std::wstring_view message, IdentifierList ids = {});
    // True when the variable took the entered value.
    bool GetLocalVarValue(std::wstring_view message, IdentifierList ids, std::wstring_view variableName);

    // An answer while no page is shown is dropped. One that is no XML raises an error, and the page goes on waiting.
    void SetResponse(std::wstring_view answer);
    void Cancel();
    void DiscardCancel();

    // For the method that owns the library.
    const std::wstring& GetTitleKey() const { return m_titleKey; }
    void SetTitleKey(std::wstring_view key) { m_titleKey = key; }
    void SetRun(MethodRun run) { m_run = std::move(run); }
    // After a body that ended normally.
    virtual void OnMethodFinished() {}

protected:
    const MethodRun& GetRun() const { return m_run; }
    CMethodEnvironment& GetEnvironment() const { return m_environment; }
    PageContext GetPageContext() const;
    // Shows the page until it is answered or, if it needs no answer, until its time is over.
    PageResponse WaitForUserResponse(const CBuiltInUIBase& page);

private:
    void Publish(const CBuiltInUIBase& page);

    std::wstring m_titleKey;
    CMethodEnvironment& m_environment;
    MethodRun m_run;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelPending = false;
    std::optional<PageResponse> m_response;
};
