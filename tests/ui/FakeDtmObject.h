// A DTM as a user interface sees it, through COM. It answers as its public fields say and records the requests.
#pragma once

#include "base/text/Format.h"
#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "tests/support/InertDtm.h"

#include <functional>
#include <map>

// `Further` are more interfaces, which a derived class implements.
template <class... Further>
class CFakeDtmObjectWith : public CComObject<CInertDtm, Dual<IDTMBaseServices, kHolmiraLibrary>, Further...>
{
public:
    std::wstring info = L"<DTMInfo name='DTM_NAME' state='Running' dataSetState='default' userLevel='operator'/>";
    std::map<std::wstring, std::wstring> texts;
    std::map<std::wstring, std::wstring> items;
    HRESULT textResult = S_OK;
    bool grantsLock = true;
    bool offersServices = true;
    std::function<void()> onCloseRequest;

    // "Register progId invokeId lock", "Unregister invokeId unlock" and "Close invokeId", flags as 1 and 0.
    std::vector<std::wstring> calls;

    STDMETHODIMP CloseRequest(BSTR invokeId) override
    {
        // Recorded before the callback runs, because onCloseRequest may release the calling
        // control, whose Unregister entry must come after this one.
        calls.push_back(L"Close " + ToText(invokeId));
        if (onCloseRequest)
            onCloseRequest();
        return S_OK;
    }
    STDMETHODIMP GetLanguageText(BSTR key, BSTR* text) override
    {
        // A key without an entry comes back as "##" plus the key, so a test can spot an
        // untranslated text on the screen. contains() is asked first because operator[] would
        // insert an empty entry. If textResult is a failure, the caller's pointer stays untouched.
        if (SUCCEEDED(textResult))
            *text = ToBstr(texts.contains(key) ? texts[key] : L"##" + ToText(key)).Detach();
        return textResult;
    }
    STDMETHODIMP GetDTMInfo(BSTR* document) override
    {
        *document = ToBstr(info).Detach();
        return S_OK;
    }
    STDMETHODIMP GetItem(BSTR key, VARIANT* value) override
    {
        // An unknown key leaves the caller's VARIANT as it was and still returns S_OK, so the
        // result alone does not tell whether the item exists.
        if (items.contains(key))
            *value = ToVariant(items[key]).Detach();
        return S_OK;
    }
    STDMETHODIMP RegisterActiveXControl(BSTR progId, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL lock,
                                        VARIANT_BOOL* result) override
    {
        // The request is logged whether or not the lock is granted. VARIANT_TRUE is -1, so the
        // comparison is what turns the flag into 1 or 0.
        calls.push_back(Format(L"Register %s %s %d", progId, invokeId, lock == VARIANT_TRUE));
        *result = ToVariantBool(control && grantsLock);
        return S_OK;
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL*) override
    {
        calls.push_back(Format(L"Unregister %s %d", invokeId, unlock == VARIANT_TRUE));
        return S_OK;
    }

    // These calls fail and leave no entry in calls.
    STDMETHODIMP LockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetVersionInfo(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetItem(BSTR, VARIANT, VARIANT_BOOL*) override { return E_NOTIMPL; }

protected:
    // Answers null for IDTMBaseServices while offersServices is false, although the class
    // implements it. The flag is read at each lookup, so a test may change it after the object was
    // made.
    IUnknown* FindInterface(REFIID id) override
    {
        const bool withheld = !offersServices && id == __uuidof(IDTMBaseServices);
        return withheld ? nullptr : CFakeDtmObjectWith::CComObject::FindInterface(id);
    }
};

using CFakeDtmObject = CFakeDtmObjectWith<>;
