// The COM object that a frame creates for one module. It has no logic of its own: every method goes to the entry point
// of the same name. It lives in the frame's single-threaded apartment.
#pragma once

#include "core/DTMCoreImpl.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

#include <KWZT563ZDTM.h>

inline constexpr TypeLibrary kDtmLibrary{&LIBID_KWZT563ZDTMLib};

template <class I>
using FdtDual = Dual<I, kFdtLibrary>;

// The interfaces share one object and one m_impl, which exists from construction to the last
// release. IPersistStreamInit stands without Dual because it does not derive from IDispatch. A new
// method needs an entry point whose name is not overloaded, since Forward deduces its type from
// the member pointer, and it must go through Forward, where lifetime and exceptions are looked
// after. Arguments that the entry point does not get are left unnamed.
class CDTMCore
    : public CComObject<Dual<IDTMCore, kDtmLibrary>, FdtDual<IDtm>, FdtDual<IDtmActiveXInformation>,
                        Dual<IDTMBaseServices, kHolmiraLibrary>, FdtDual<IDtmInformation>, FdtDual<IDtmParameter>,
                        FdtDual<IFdtEvents>, IPersistStreamInit, FdtDual<IDtmChannel>, FdtDual<IDtmOnlineParameter>,
                        FdtDual<IDtmDocumentation>, FdtDual<IFdtCommunicationEvents>, FdtDual<IDtmInformation2>,
                        Dual<IParameterAccess, kVestoriaLibrary>, Dual<IUserInteraction, kVestoriaLibrary>,
                        Dual<IMethodInteraction, kVestoriaLibrary>, Dual<IKWZT563ZDTMAccess, kDtmAccessLibrary>>
{
public:
    // IDtm
    STDMETHODIMP Environment(BSTR tag, IFdtContainer* container, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_Environment, tag, container, result);
    }
    STDMETHODIMP InitNew(BSTR deviceType, VARIANT_BOOL* result) override
    {
        // Two methods have this name: this one belongs to IDtm, the one without arguments to
        // IPersistStreamInit. Their entry points are named apart because the type of a pointer to
        // an overloaded _InitNew could not be deduced.
        return Forward(&Impl::_InitNew, deviceType, result);
    }
    STDMETHODIMP Config(BSTR userInfo, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_Config, userInfo, result);
    }
    // By the COM rules the channel is lent for the call; code that keeps it longer must hold a
    // reference of its own.
    STDMETHODIMP SetCommunication(IFdtCommunication* channel, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_SetCommunication, channel, result);
    }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) override { return Forward(&Impl::_PrepareToRelease, result); }
    STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_PrepareToReleaseCommunication, result);
    }
    STDMETHODIMP ReleaseCommunication(VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_ReleaseCommunication, result);
    }
    STDMETHODIMP PrepareToDelete(VARIANT_BOOL* result) override { return Forward(&Impl::_PrepareToDelete, result); }
    STDMETHODIMP SetLanguage(LONG id, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_SetLanguage, id, result);
    }
    // As COM has it, a returned string passes to the caller, who frees it, so the entry point must
    // allocate it as a BSTR. The other BSTR* results work alike.
    STDMETHODIMP GetFunctions(BSTR state, BSTR* functions) override
    {
        return Forward(&Impl::_GetFunctions, state, functions);
    }
    STDMETHODIMP InvokeFunctionRequest(BSTR invokeId, BSTR call, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_InvokeFunctionRequest, invokeId, call, result);
    }
    // VARIANT_BOOL true is -1, so a comparison of enabled with 1 or with a C++ true would fail.
    STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_PrivateDialogEnabled, enabled, result);
    }

    // IPersistStreamInit
    STDMETHODIMP InitNew() override { return Forward(&Impl::_PersistInitNew); }
    STDMETHODIMP Load(IStream* stream) override { return Forward(&Impl::_Load, stream); }
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override { return Forward(&Impl::_Save, stream, clearDirty); }
    // The answer is the HRESULT itself: S_OK for changed, S_FALSE for unchanged. Both count as
    // success, so a SUCCEEDED test cannot tell them apart, and Forward must let S_FALSE through.
    STDMETHODIMP IsDirty() override { return Forward(&Impl::_IsDirty); }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override { return Forward(&Impl::_GetSizeMax, size); }
    STDMETHODIMP GetClassID(CLSID* classId) override { return Forward(&Impl::_GetClassID, classId); }

    // IDtmInformation, IDtmInformation2, IDtmActiveXInformation
    STDMETHODIMP GetInformation(BSTR* information) override { return Forward(&Impl::_GetInformation, information); }
    STDMETHODIMP GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId, BSTR* information) override
    {
        return Forward(&Impl::_GetDeviceIdentificationInformation, deviceType, protocolId, information);
    }
    STDMETHODIMP GetActiveXGuid(BSTR call, BSTR* guid) override { return Forward(&Impl::_GetActiveXGuid, call, guid); }
    STDMETHODIMP GetActiveXProgId(BSTR call, BSTR* progId) override
    {
        return Forward(&Impl::_GetActiveXProgId, call, progId);
    }

    // IDtmParameter, IDtmChannel, IDtmDocumentation
    STDMETHODIMP GetParameters(BSTR, BSTR* document) override { return Forward(&Impl::_GetParameters, document); }
    STDMETHODIMP SetParameters(BSTR, BSTR document, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_SetParameters, document, result);
    }
    STDMETHODIMP GetChannels(IFdtChannelCollection** channels) override
    {
        return Forward(&Impl::_GetChannels, channels);
    }
    STDMETHODIMP GetDocumentation(BSTR call, BSTR* document) override
    {
        return Forward(&Impl::_GetDocumentation, call, document);
    }

    // IDtmOnlineParameter
    STDMETHODIMP UploadRequest(BSTR invokeId, BSTR, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_UploadRequest, invokeId, result);
    }
    // The work runs later on the worker, so result tells that the request was accepted and nothing
    // about how the transfer ends.
    STDMETHODIMP DownloadRequest(BSTR invokeId, BSTR, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_DownloadRequest, invokeId, result);
    }
    STDMETHODIMP CancelAction(BSTR invokeId, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_CancelAction, invokeId, result);
    }

    // IFdtEvents
    STDMETHODIMP OnChildParameterChanged(BSTR tag) override { return Forward(&Impl::_OnChildParameterChanged, tag); }
    // This method and the two below drop both strings, so their entry points learn that something
    // happened but not to which device.
    STDMETHODIMP OnParameterChanged(BSTR, BSTR) override { return Forward(&Impl::_OnParameterChanged); }
    STDMETHODIMP OnLockDataSet(BSTR, BSTR) override { return Forward(&Impl::_OnLockDataSet); }
    STDMETHODIMP OnUnlockDataSet(BSTR, BSTR, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_OnUnlockDataSet, result);
    }

    // IFdtCommunicationEvents: the channel answers to an object of the communication provider, not to this one
    STDMETHODIMP OnAbort(BSTR) override { return S_OK; }
    STDMETHODIMP OnConnectResponse(BSTR, BSTR) override { return S_OK; }
    STDMETHODIMP OnDisconnectResponse(BSTR, BSTR) override { return S_OK; }
    STDMETHODIMP OnTransactionResponse(BSTR, BSTR) override { return S_OK; }

    // IDTMBaseServices
    STDMETHODIMP CloseRequest(BSTR invokeId) override { return Forward(&Impl::_CloseRequest, invokeId); }
    STDMETHODIMP GetLanguageText(BSTR key, BSTR* text) override { return Forward(&Impl::_GetLanguageText, key, text); }
    STDMETHODIMP LockDataSet(VARIANT_BOOL* locked) override { return Forward(&Impl::_LockDataSet, locked); }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL* unlocked) override { return Forward(&Impl::_UnlockDataSet, unlocked); }
    STDMETHODIMP GetVersionInfo(BSTR* information) override { return Forward(&Impl::_GetVersionInfo, information); }
    STDMETHODIMP GetDTMInfo(BSTR* information) override { return Forward(&Impl::_GetDTMInfo, information); }
    STDMETHODIMP GetItem(BSTR key, VARIANT* value) override { return Forward(&Impl::_GetItem, key, value); }
    // The VARIANT is a plain copy of the structure, and what it points to still belongs to the
    // caller. An entry point that keeps it must take a deep copy, as VariantCopy does. In GetItem
    // it is the caller who clears what comes back.
    STDMETHODIMP SetItem(BSTR key, VARIANT value, VARIANT_BOOL* accepted) override
    {
        return Forward(&Impl::_SetItem, key, value, accepted);
    }
    // UnregisterActiveXControl gets the invokeId and no pointer, so the identifier given here is
    // what finds the control again.
    STDMETHODIMP RegisterActiveXControl(BSTR progId, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL lock,
                                        VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_RegisterActiveXControl, progId, invokeId, control, lock, result);
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result) override
    {
        return Forward(&Impl::_UnregisterActiveXControl, invokeId, unlock, result);
    }

    // IParameterAccess
    STDMETHODIMP GetLayoutDescription(BSTR, LONG option, BSTR* layout) override
    {
        return Forward(&Impl::_GetLayoutDescription, option, layout);
    }
    STDMETHODIMP GetViewDataById(BSTR progId, LONG memoryId, LONG viewId, BSTR* viewData) override
    {
        return Forward(&Impl::_GetViewDataById, progId, memoryId, viewId, viewData);
    }
    STDMETHODIMP GetViewData(LONG viewType, BSTR request, BSTR* viewData) override
    {
        return Forward(&Impl::_GetViewData, viewType, request, viewData);
    }
    // Parameter numbers are unsigned: 2147483649 would arrive as -2147483647 through a LONG.
    STDMETHODIMP GetParameterDescription(LONG memoryId, ULONG parameterId, LONG* category, BSTR* controlData) override
    {
        return Forward(&Impl::_GetParameterDescription, memoryId, parameterId, category, controlData);
    }
    STDMETHODIMP SetEngineeringValue(LONG mode, ULONG parameterId, BSTR value, BSTR* result) override
    {
        return Forward(&Impl::_SetEngineeringValue, mode, parameterId, value, result);
    }
    // There is no result argument, so beyond the HRESULT the caller learns nothing from this call.
    // The key is what the read can later be taken back by, through CancelParameterReads.
    STDMETHODIMP RequestParameterRead(LONG viewType, BSTR key, ULONG parameterId, VARIANT_BOOL, LONG) override
    {
        return Forward(&Impl::_RequestParameterRead, viewType, key, parameterId);
    }
    STDMETHODIMP Reserved(LONG, LONG, LONG, LONG, LONG) override { return E_NOTIMPL; }
    // The choice between one key and all of them comes as a flag, because a BSTR cannot tell "no
    // key" from an empty one; CUICommandQueue::CancelRequests takes an optional key for the same
    // purpose.
    STDMETHODIMP CancelParameterReads(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done) override
    {
        return Forward(&Impl::_CancelParameterReads, key, allKeys, done);
    }
    STDMETHODIMP CancelParameterWrites(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done) override
    {
        return Forward(&Impl::_CancelParameterWrites, key, allKeys, done);
    }
    // The three values make up a UICommand: the kind of page, the code and the data. An accepted
    // command has been taken on, not necessarily carried out.
    STDMETHODIMP ExecuteCommand(LONG viewType, LONG command, BSTR data, VARIANT_BOOL* accepted) override
    {
        return Forward(&Impl::_ExecuteCommand, viewType, command, data, accepted);
    }
    STDMETHODIMP GetViewType(BSTR call, LONG* viewType) override
    {
        return Forward(&Impl::_GetViewType, call, viewType);
    }
    STDMETHODIMP GetMenuLayoutDescription(BSTR progId, LONG memoryId, LONG viewId, BSTR* layout) override
    {
        return Forward(&Impl::_GetMenuLayoutDescription, progId, memoryId, viewId, layout);
    }

    // IMethodInteraction
    STDMETHODIMP ExecuteMethod(BSTR progId, BSTR name, VARIANT_BOOL* accepted) override
    {
        return Forward(&Impl::_ExecuteMethod, progId, name, accepted);
    }
    // The unnamed number goes no further, so the entry point is not told which method is meant.
    STDMETHODIMP CancelMethod(LONG, VARIANT_BOOL* done) override { return Forward(&Impl::_CancelMethod, done); }
    STDMETHODIMP SetMethodResponse(BSTR response, VARIANT_BOOL* done) override
    {
        return Forward(&Impl::_SetMethodResponse, response, done);
    }

    // IUserInteraction
    STDMETHODIMP ShowMessage(LONG type, BSTR title, BSTR text) override
    {
        return Forward(&Impl::_ShowMessage, type, title, text);
    }
    STDMETHODIMP AskUser(LONG type, BSTR title, BSTR text, LONG buttons, LONG defaultButton, LONG* pressed) override
    {
        return Forward(&Impl::_AskUser, type, title, text, buttons, defaultButton, pressed);
    }

    // IKWZT563ZDTMAccess
    STDMETHODIMP OpenOnlineHelp(BSTR contextId) override { return Forward(&Impl::_OpenOnlineHelp, contextId); }
    STDMETHODIMP GetDefaultExportedFileName(BSTR* fileName) override
    {
        return Forward(&Impl::_GetDefaultExportedFileName, fileName);
    }

private:
    using Impl = CDTMCoreImpl;

    // An entry point signals the frame and dispatches messages, and the frame may release its last reference there.
    template <class Entry, class... Arguments>
    HRESULT Forward(Entry entry, const Arguments&... arguments) noexcept
    {
        // Taken before the call and given back after the result is worked out, so neither the
        // object nor its hold on m_impl can go while an entry point runs. The cast picks one base,
        // because the conversion to IUnknown would be ambiguous. Once this reference is released,
        // no member may be touched.
        const ComPtr<IDTMCore> keepAlive(static_cast<IDTMCore*>(this));
        // An exception must not cross a COM boundary, and out of a noexcept function it would end
        // the process; CatchAsResult makes an HRESULT of it. The arguments are handed on by
        // reference as they came, so an entry point has to copy what it keeps.
        return CatchAsResult([&] { return std::invoke(entry, *m_impl, arguments...); });
    }

    // Runs after construction, so m_impl exists already; a false answer becomes E_FAIL, and the
    // creation fails.
    HRESULT FinalConstruct() override { return m_impl->InitializeWithDecoupler() ? S_OK : E_FAIL; }
    // The implementation is shared and may outlive this object through another holder, so it is
    // told of the end here instead of learning it from its destructor.
    void FinalRelease() noexcept override { m_impl->FinalRelease(); }
    IUnknown* FindInterface(REFIID id) override
    {
        // Many bases derive from IDispatch, so one must be chosen: a late-bound caller that asks
        // for plain IDispatch gets the methods of IDtm. The other identifiers are left to the base
        // class.
        return id == IID_IDispatch ? static_cast<IDtm*>(this) : CComObject::FindInterface(id);
    }

    const std::shared_ptr<Impl> m_impl = std::make_shared<Impl>();
};
