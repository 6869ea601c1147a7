// A registered compare or export control in a real window, on a fake DTM that has no texts: each is shown as its key
// after "##". The file browser starts in an empty folder.
#pragma once

#include "host/frame/Frame.h"
#include "tests/support/FileTaskUser.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FakeDtmObject.h"

#include <gtest/gtest.h>

// Adds "Command viewType command data", "Message type title|text" and "Help context" to the calls.
class CFakeTaskDtm
    : public CFakeDtmObjectWith<Dual<IParameterAccess, kVestoriaLibrary>, Dual<IUserInteraction, kVestoriaLibrary>,
                                Dual<IKWZT563ZDTMAccess, kDtmAccessLibrary>>
{
public:
    HRESULT commandResult = S_OK;
    // Handed back even when commandResult is an error, so a test can set the two against each
    // other.
    bool accepts = true;
    std::wstring proposedName = L"Tag 20260101120000.xml";
    // The hooks run inside the call from the control, which lets a test act while that call is
    // still on its stack. They start as empty lambdas because calling an unset std::function
    // throws.
    std::function<void()> onCommand = [] {};
    std::function<void()> onMessage = [] {};

    STDMETHODIMP ExecuteCommand(LONG viewType, LONG command, BSTR data, VARIANT_BOOL* accepted) override
    {
        // Recorded before the hook runs, so the request stands ahead of whatever the hook causes.
        calls.push_back(Format(L"Command %d %d %s", viewType, command, data));
        onCommand();
        *accepted = ToVariantBool(accepts);
        // Read after the hook, like accepts, so a hook can still change the outcome of the call
        // that started it.
        return commandResult;
    }
    STDMETHODIMP ShowMessage(LONG type, BSTR title, BSTR text) override
    {
        calls.push_back(Format(L"Message %d %s|%s", type, title, text));
        onMessage();
        return S_OK;
    }
    STDMETHODIMP OpenOnlineHelp(BSTR context) override
    {
        calls.push_back(Format(L"Help %s", context));
        return S_OK;
    }
    // Detach gives the string to the caller, who has to free it, as COM requires of an out
    // parameter.
    STDMETHODIMP GetDefaultExportedFileName(BSTR* name) override
    {
        *name = ToBstr(proposedName).Detach();
        return S_OK;
    }

    // From here on the methods answer E_NOTIMPL and record nothing, so a control that calls one
    // leaves no trace in the calls.
    STDMETHODIMP GetLayoutDescription(BSTR, LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetViewDataById(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetViewData(LONG, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetParameterDescription(LONG, ULONG, LONG*, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetEngineeringValue(LONG, ULONG, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP RequestParameterRead(LONG, BSTR, ULONG, VARIANT_BOOL, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved(LONG, LONG, LONG, LONG, LONG) override { return E_NOTIMPL; }
    STDMETHODIMP CancelParameterReads(BSTR, VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP CancelParameterWrites(BSTR, VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetViewType(BSTR, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMenuLayoutDescription(BSTR, LONG, LONG, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP AskUser(LONG, BSTR, BSTR, LONG, LONG, LONG*) override { return E_NOTIMPL; }
};

class FileTaskFixture : public testing::Test
{
protected:
    static constexpr wchar_t kCompare[] = L"KWZT563ZDTM_CompareUI.UICtrl";
    static constexpr wchar_t kExport[] = L"KWZT563ZDTM_ExportUI.UICtrl";

    // The starting folder must be set before the control is created and initialised, as its
    // browser then reads it. May be called again in one test to open another control. Calls made
    // during Init are dropped, so a test begins with an empty list. The assertion leaves just this
    // function, so a test goes on after a failed Init.
    void Open(const wchar_t* progId, const std::wstring& firstFolder = {})
    {
        StartBrowsingIn(firstFolder.empty() ? folder.Path() : firstFolder);
        ComPtr<IUnknown> control;
        CheckResult(control.CreateInstance(progId));
        container.Create(top.Hwnd(), ClientRect(top.Hwnd()));
        container.Embed(control);
        ASSERT_TRUE(host::CallForFlag(control, &IDtmActiveXControl::Init, L"id", host::FunctionCall(5), dtm.get()));
        user = CFileTaskUser(container.Hwnd());
        dtm->calls.clear();
    }

    // Calls the control directly, as the DTM would, and returns when it has dealt with the
    // notification. What it posts to itself waits until messages are pumped.
    void Push(LONG kind, std::wstring_view data = {})
    {
        EXPECT_EQ(ComPtr<IUpdateUI>(container.GetControl())->UpdateUI(kind, ToVariant(data)), S_OK);
    }

    // Pumps first, because the control puts off some of its calls, such as messages about
    // failures. Use dtm->calls to see what was done at once.
    Texts TakeCalls()
    {
        PumpMessages();
        return std::exchange(dtm->calls, {});
    }

    // The order matters, because members are destroyed from the last to the first: the container
    // lets go of the control while the DTM and the top window still exist, and the folder goes
    // last.
    TempFolder folder;
    CTopWindow top{700, 500};
    std::shared_ptr<CFakeTaskDtm> dtm = MakeComObject<CFakeTaskDtm>();
    CControlHost container;
    CFileTaskUser user;
};
