// The entry points of CDTMBase that every user interface uses.
#include "dtm/lifecycle/DTMBase.h"

#include "base/language/LanguageSupport.h"
#include "base/xml/XmlWriter.h"

namespace {

// For entry points whose caller can read error details: the exception stores them and supplies the
// HRESULT.
HRESULT OkOrErrorInfo(const CBaseException& error)
{
    return error.HasError() ? error.SetErrorInfo() : S_OK;
}

} // namespace

HRESULT CDTMBase::_CloseRequest(BSTR invokeId)
{
    Enter({}, [&] { m_impl.GetUIManager().CloseRequest(ToText(invokeId)); });
    return S_OK;
}

// A control asks for hundreds of texts, so this writes no trace line.
HRESULT CDTMBase::_GetLanguageText(BSTR key, BSTR* text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    // The text is null on failure, and the caller owns it on success.
    return GuardLog([&] { *text = ToBstr(TranslateText(ToText(key))).Detach(); }) ? S_OK : E_FAIL;
}

HRESULT CDTMBase::_LockDataSet(VARIANT_BOOL* locked)
{
    return EnterForFlag({}, locked, [&] { return m_impl.GetPersistenceManager().LockDataSet(); });
}

HRESULT CDTMBase::_UnlockDataSet(VARIANT_BOOL* unlocked)
{
    return EnterForFlag({}, unlocked, [&] { return m_impl.GetPersistenceManager().UnlockDataSet(); });
}

HRESULT CDTMBase::_GetVersionInfo(BSTR* information)
{
    return EnterForText({}, information, [&] { return Callback_GetVersionInfo(); });
}

HRESULT CDTMBase::_GetDTMInfo(BSTR* information)
{
    if (!information)
        return E_POINTER;
    // The fallback that the caller receives when building the real document throws, since the
    // assignment below then does not happen.
    std::wstring document = L"<DTMInfo/>";
    const CBaseException error = Enter({}, [&] { document = GetStateDocument(); });
    const HRESULT handedOut = HandOut(document, information);
    // A failed handover takes precedence, because the caller then has no document. Otherwise the
    // error from building it is returned, even though the fallback was delivered.
    return FAILED(handedOut) ? handedOut : OkOrErrorInfo(error);
}

// CDTMStatus::Publish later sends changes of dataSetState, modifiedInDevice and
// isPrivateDialogEnabled under these same element and attribute names, so a name has to be changed
// in both places.
std::wstring CDTMBase::GetStateDocument()
{
    const CDTMStatus& status = m_impl.GetStatus();
    return CXMLWriter()
        .AddElement(L"DTMInfo")
        .SetAttribute(L"state", GetStateName(status.GetState()))
        .SetAttribute(L"dataSetState", DataSetStateToString(status.GetDataSetState()))
        .SetAttribute(L"tag", status.GetLogSource())
        .SetAttribute(L"name", m_impl.GetDeviceType().GetVerInfo_Name())
        .SetAttribute(L"userLevel", UserLevelToString(m_impl.GetUserInfo().GetUserLevel()))
        .SetAttribute(L"isPrivateDialogEnabled", status.IsPrivateDialogEnabled())
        .SetAttribute(L"modifiedInDevice", status.IsModifiedInDevice())
        .GetXml();
}

HRESULT CDTMBase::_GetItem(BSTR key, VARIANT* value)
{
    if (!value)
        return E_POINTER;
    // Detach passes the ownership of the value to the caller. When the callback throws, *value is
    // not written.
    return OkOrErrorInfo(Enter({}, [&] { *value = Callback_GetItem(ToText(key)).Detach(); }));
}

HRESULT CDTMBase::_SetItem(BSTR key, const VARIANT& value, VARIANT_BOOL* accepted)
{
    if (!accepted)
        return E_POINTER;
    *accepted = VARIANT_FALSE;
    return OkOrErrorInfo(Enter({}, [&] { *accepted = ToVariantBool(Callback_SetItem(ToText(key), value)); }));
}

HRESULT CDTMBase::_RegisterActiveXControl(BSTR progId, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL lock,
                                          VARIANT_BOOL* result)
{
    // The control is registered before the lock is tried. A refused lock makes the flag false, but
    // the control remains registered and still has to be unregistered.
    return EnterForFlag({}, result, [&] {
        m_impl.GetUIManager().RegisterActiveXControl(ToText(progId), ToText(invokeId), control);
        // Only VARIANT_TRUE, which is -1, asks for the lock. With any other value, 1 included, the
        // result is true without a lock.
        return lock != VARIANT_TRUE || m_impl.GetPersistenceManager().LockDataSet();
    });
}

HRESULT CDTMBase::_UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result)
{
    // Mirrors the registration: the control is taken out first, and the flag then reports whether
    // a requested unlock succeeded.
    return EnterForFlag({}, result, [&] {
        m_impl.GetUIManager().UnregisterActiveXControl(ToText(invokeId));
        return unlock != VARIANT_TRUE || m_impl.GetPersistenceManager().UnlockDataSet();
    });
}
