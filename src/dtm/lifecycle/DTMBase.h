// The side of a DTM that faces the frame: one entry point for each FDT method that is the same for every device, and
// for IDTMBaseServices. A device derives from it and overrides the hooks it needs. Everything here runs on the frame's
// thread, and no error leaves an entry point: each is logged, and shows in the result as its interface prescribes.
//
// It must be owned by a shared_ptr, because it outlives its COM object while one of its tasks or threads still runs.
// Whoever calls an entry point keeps it alive until that returns.
#pragma once

#include "dtm/lifecycle/DTMBaseImpl.h"
#include "platform/com/Module.h"

#include <optional>
#include <source_location>

class CXMLTagFilterBase;

inline constexpr std::wstring_view kDefaultLanguage = L"1033";

class CDTMBase : public IDTMBaseCallback, public std::enable_shared_from_this<CDTMBase>
{
public:
    ~CDTMBase() override;

    // The second half of construction. False, with the reason logged, when the DTM cannot work.
    virtual bool InitializeWithDecoupler();
    // The frame has released the COM object, in whatever state: ends all work, and tells the frame nothing more.
    void FinalRelease() noexcept;

    // IDtm. A refusal or failure is S_OK with a false result.
    HRESULT _Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result);
    HRESULT _InitNew(BSTR deviceType, VARIANT_BOOL* result);
    HRESULT _Config(BSTR userInfo, VARIANT_BOOL* result);
    HRESULT _SetCommunication(IFdtCommunication* communication, VARIANT_BOOL* result);
    HRESULT _PrepareToRelease(VARIANT_BOOL* result);
    HRESULT _PrepareToReleaseCommunication(VARIANT_BOOL* result);
    HRESULT _ReleaseCommunication(VARIANT_BOOL* result);
    HRESULT _PrepareToDelete(VARIANT_BOOL* result);
    HRESULT _SetLanguage(LONG languageId, VARIANT_BOOL* result);
    HRESULT _GetFunctions(BSTR operationState, BSTR* functions);
    HRESULT _InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result);
    HRESULT _PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result);

    // IPersistStreamInit. A refusal or failure is E_FAIL.
    HRESULT _PersistInitNew();
    HRESULT _Load(IStream* stream);
    HRESULT _Save(IStream* stream, BOOL clearDirty);
    HRESULT _GetClassID(CLSID* classId);
    HRESULT _GetSizeMax(ULARGE_INTEGER* size);
    HRESULT _IsDirty();

    // The FDT documents and events. A refusal or failure is S_OK with what there is.
    HRESULT _GetParameters(BSTR* document);
    HRESULT _SetParameters(BSTR document, VARIANT_BOOL* result);
    HRESULT _GetChannels(IFdtChannelCollection** channels);
    HRESULT _GetActiveXGuid(BSTR functionCall, BSTR* guid);
    HRESULT _GetActiveXProgId(BSTR functionCall, BSTR* progId);
    HRESULT _GetInformation(BSTR* information);
    HRESULT _GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId, BSTR* information);
    HRESULT _OnChildParameterChanged(BSTR systemTag);
    HRESULT _OnParameterChanged();
    HRESULT _OnLockDataSet();
    HRESULT _OnUnlockDataSet(VARIANT_BOOL* result);

    // IDTMBaseServices. GetDTMInfo, GetItem and SetItem fail with the error's code; the others as IDtm does.
    HRESULT _CloseRequest(BSTR invokeId);
    HRESULT _GetLanguageText(BSTR key, BSTR* text);
    HRESULT _LockDataSet(VARIANT_BOOL* locked);
    HRESULT _UnlockDataSet(VARIANT_BOOL* unlocked);
    HRESULT _GetVersionInfo(BSTR* information);
    HRESULT _GetDTMInfo(BSTR* information);
    HRESULT _GetItem(BSTR key, VARIANT* value);
    HRESULT _SetItem(BSTR key, const VARIANT& value, VARIANT_BOOL* accepted);
    HRESULT _RegisterActiveXControl(BSTR progId, BSTR invokeId, IDtmActiveXControl* control, VARIANT_BOOL lock,
                                    VARIANT_BOOL* result);
    HRESULT _UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result);

protected:
    using Location = std::source_location;
    // What the state machine must allow for an entry point to run, if anything.
    using Precondition = std::optional<ECondition>;

    CDTMBaseImpl& Dtm() { return m_impl; }

    // The frame of every entry point: writes the trace line, checks that the DTM may work, runs the work, and logs and
    // returns what it threw.
    CBaseException Enter(Precondition condition, const std::function<void()>& work,
                         Location where = Location::current());
    // These answer E_POINTER without a place for the result. Otherwise it is S_OK, with false or an empty text after
    // an error.
    HRESULT EnterForFlag(Precondition condition, VARIANT_BOOL* result, const std::function<bool()>& work,
                         Location where = Location::current());
    HRESULT EnterForText(Precondition condition, BSTR* result, const std::function<std::wstring()>& work,
                         Location where = Location::current());
    static HRESULT OkOrFail(const CBaseException& error) { return error.HasError() ? E_FAIL : S_OK; }

private:
    using Filter = std::wstring (CXMLTagFilterBase::*)(std::wstring_view) const;

    static HRESULT HandOut(std::wstring_view text, BSTR* result);
    void RejectWhileBusy();
    void SignalErrorText(EError code);
    void AsynchronousReleaseDTM();
    bool HaveThreadsEnded();
    void FitToFrame(std::wstring& document, Filter filter, Location where);
    HRESULT EnterForDocument(ECondition condition, BSTR* result, const std::function<std::wstring()>& produce,
                             Filter filter, std::wstring_view traceMessage, Location where = Location::current());
    std::wstring GetInformationDocument();
    std::wstring GetStateDocument();

    CModuleLock m_moduleLock;
    CMessageDecoupler m_decoupler;
    CDTMBaseImpl m_impl{*this, m_decoupler};
};
