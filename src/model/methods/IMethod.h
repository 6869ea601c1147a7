// A method of the device description. It runs on the worker; Cancel and SetResponse come from any thread meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class IMethod
{
public:
    virtual ~IMethod() = default;

    // The UI key is the ProgID of the user interface that gets the pages and the end notification. Without one, as for
    // a parameter's action, all get the pages. A calling method passes on its own. Returns the body's result, which is
    // empty when the body did not end normally.
    virtual std::wstring Execute(std::wstring_view argument, std::wstring_view uiKey, IMethod* caller) = 0;
    // Ends the page that waits for an answer, or else the next such page of this run.
    virtual void Cancel() = 0;
    // Forgets a cancel that came too late for the run that it was meant for.
    virtual void DiscardCancel() = 0;
    // Raises an error for a text that is no XML; the page then goes on waiting.
    virtual void SetResponse(std::wstring_view answer) = 0;

    virtual uint32_t GetId() const = 0;
    virtual const std::wstring& GetName() const = 0;
    // Text keys.
    virtual const std::wstring& GetLabel() const = 0;
    virtual const std::wstring& GetHelp() const = 0;

    // For menus: whether the method gets a button, and the keys of its icon's path and of its caption.
    virtual bool GetUserFlag() const = 0;
    virtual bool HasInfoText() const = 0;
    virtual const std::wstring& GetInfoText() const = 0;
    virtual const std::wstring& GetStartKey() const = 0;
    bool HasStartKey() const { return !GetStartKey().empty(); }

    virtual const std::wstring& GetUIKey() const = 0;
    virtual bool HasAbortMethods() const = 0;
    // Marks the next run as the clean-up after another method.
    virtual void SetAbortRun(bool abortRun) = 0;
};
