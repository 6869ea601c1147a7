// The entry points of CDTMBase through which the frame gets and sets the DTM's data.
#include "dtm/lifecycle/DTMBase.h"

#include "base/log/Logger.h"
#include "base/system/Paths.h"
#include "base/xml/XmlLoader.h"
#include "dtm/documents/DTMInformationDocument.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/documents/XMLTagFilter.h"

// The new state is set inside Enter, so a failure in SetState comes back as an HRESULT and no
// exception reaches the frame.
HRESULT CDTMBase::_PersistInitNew()
{
    return OkOrFail(Enter(ECondition::PersistInitNew, [&] { m_impl.GetStatus().SetState(EDtmState::NewCreated); }));
}

HRESULT CDTMBase::_Load(IStream* stream)
{
    // The state changes only after Load has returned. A stream that fails to load throws past
    // SetState, and the DTM stays in the state it was in.
    return OkOrFail(Enter(ECondition::PersistLoad, [&] {
        m_impl.GetPersistenceManager().Load(stream);
        m_impl.GetStatus().SetState(EDtmState::ExistingCreated);
    }));
}

HRESULT CDTMBase::_Save(IStream* stream, BOOL clearDirty)
{
    return OkOrFail(Enter(ECondition::PersistSave, [&] { m_impl.GetPersistenceManager().Save(stream, clearDirty); }));
}

HRESULT CDTMBase::_GetClassID(CLSID* classId)
{
    if (!classId)
        return E_POINTER;
    return OkOrFail(Enter({}, [&] { *classId = Callback_GetClassID(); }));
}

HRESULT CDTMBase::_GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    // Set before Enter so that the caller reads 0, not an undefined number, when the calculation
    // fails.
    size->QuadPart = 0;
    return OkOrFail(Enter({}, [&] { size->QuadPart = m_impl.GetPersistenceManager().CalculatePersistSize(); }));
}

HRESULT CDTMBase::_IsDirty()
{
    // A failure inside Enter leaves this false, so the frame then gets S_FALSE, the same answer as
    // for an unchanged data set.
    bool dirty = false;
    Enter({}, [&] { dirty = m_impl.GetPersistenceManager().IsDirty(); });
    return dirty ? S_OK : S_FALSE;
}

// The frame gets the document even when it does not validate: it may be able to read it all the same.
HRESULT CDTMBase::EnterForDocument(ECondition condition, BSTR* result, const std::function<std::wstring()>& produce,
                                   Filter filter, std::wstring_view traceMessage, Location where)
{
    if (!result)
        return E_POINTER;
    // Lives outside the lambda so that the text outlasts an exception thrown in it.
    std::wstring document;
    // The assignment is evaluated as an argument, before FitToFrame runs. If FitToFrame throws,
    // the document is therefore already stored and is still handed out. If produce throws, the
    // text stays empty. The error that Enter returns is dropped here, and the HRESULT depends on
    // HandOut alone.
    Enter(
        condition, [&] { FitToFrame(document = produce(), filter, where); }, where);
    Log(ELogLevel::LibraryTrace, Callback_GetTag(), traceMessage, document, where);
    return HandOut(document, result);
}

HRESULT CDTMBase::_GetParameters(BSTR* document)
{
    // Runs later, inside Enter, so an exception from the device's callback is caught there.
    const auto produce = [&] {
        CDTMParameterDocument parameters;
        parameters.Initialize(&m_impl);
        return parameters.GetParameters([&](CDTMParameterDocument& filled) { Callback_GetParameterDocument(filled); });
    };
    return EnterForDocument(ECondition::Parameter, document, produce, &CXMLTagFilterBase::FilterParameterDocument,
                            L"Returned parameter document");
}

// Takes over a parameter document from the frame. Once the result pointer is accepted the call
// returns S_OK, and success or refusal is told through *result, which is false until the device
// has taken the document.
HRESULT CDTMBase::_SetParameters(BSTR document, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    const std::wstring text = ToText(document);
    Log(ELogLevel::LibraryTrace, Callback_GetTag(), text);

    CPersistenceManager& dataSet = m_impl.GetPersistenceManager();
    // Declared outside the lambda so that the data set stays locked until this method returns,
    // through the save request and the error messages. It is optional because it may be taken only
    // after the user level has been checked.
    std::optional<CDataSetLock> lock;
    const CBaseException error = Enter(ECondition::Parameter, [&] {
        if (m_impl.GetUserInfo().GetUserLevel() == FdtUserLevel::Observer)
            throw CBaseException(EError::PermissionDenied);
        CDTMParameterDocument parameters;
        parameters.Initialize(nullptr, text);
        // Without the lock nothing is changed: *result stays false, and the device is not called.
        if (!lock.emplace(dataSet))
            return;

        CXMLLoader& loader = GetXMLLoader();
        // Has to come before the device's callback, so that a document of another namespace is
        // refused before it can alter device data.
        loader.CheckNamespace(loader.LoadFromString(text, true, GetFdtCommonNamespaceManager()), kParameterNamespace);
        const bool changed = Callback_SetParameterDocument(parameters);
        *result = VARIANT_TRUE;
        // An accepted document that changes nothing gives a true result but neither marks the data
        // set nor asks for a save.
        if (changed) {
            m_impl.GetStatus().SetDataSetState(FdtDataSetState::ValidModified);
            // Needed besides SetDataSetState, which returns early when the state is already
            // ValidModified. A second change in a row would otherwise not mark the data set as
            // dirty. The save request comes last because it depends on that mark.
            dataSet.SetDirty();
            dataSet.RequestSaveIfDirty();
        }
    });
    // Two messages go out: first the cause, then the general one that the document was not
    // accepted.
    if (error.HasError()) {
        m_impl.GetNotification().SignalError(error.GetMessage());
        SignalErrorText(EError::ParameterDocumentNotAccepted);
    }
    return S_OK;
}

HRESULT CDTMBase::_GetChannels(IFdtChannelCollection** channels)
{
    if (!channels)
        return E_POINTER;
    *channels = nullptr;
    // A failure still ends in S_OK, and the frame recognises it by the null collection. Detach
    // passes the reference to the caller, who has to release it.
    Enter(ECondition::DtmChannel, [&] { *channels = m_impl.GetChannelAdministration().GetChannels().Detach(); });
    return S_OK;
}

HRESULT CDTMBase::_GetActiveXGuid(BSTR functionCall, BSTR* guid)
{
    return EnterForText(ECondition::ActiveXInformation, guid,
                        [&] { return m_impl.GetFunctionManager().FindActiveXClassId(ToText(functionCall)); });
}

HRESULT CDTMBase::_GetActiveXProgId(BSTR functionCall, BSTR* progId)
{
    return EnterForText(ECondition::ActiveXInformation, progId,
                        [&] { return m_impl.GetFunctionManager().FindActiveXProgId(ToText(functionCall)); });
}

HRESULT CDTMBase::_GetInformation(BSTR* information)
{
    return EnterForDocument(
        ECondition::Information, information, [&] { return GetInformationDocument(); },
        &CXMLTagFilterBase::FilterInformationDocument, L"Returned information XML");
}

// The device can supply the information in two ways: as a finished document, or by filling in one
// that already carries the DTM's status. The finished one wins, and Callback_GetDTMInformation is
// then not called.
std::wstring CDTMBase::GetInformationDocument()
{
    if (std::wstring finished = Callback_GetInformation(); !finished.empty())
        return finished;
    CDTMInformationDocument document;
    document.SetDTMStatus(&m_impl.GetStatus());
    Callback_GetDTMInformation(document);
    return document.GetXML();
}

HRESULT CDTMBase::_GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId, BSTR* information)
{
    return EnterForText(ECondition::Information2, information, [&]() -> std::wstring {
        const CDeviceType type(ToText(deviceType), &m_impl.GetStatus());
        const std::wstring protocol = ToText(protocolId);
        // Kept in a variable because it decides twice: a missing protocol spares the device the
        // question in the next line, and it selects which of the two errors is signalled. A known
        // protocol with a refused type gives DeviceTypeNotSupported.
        const bool hasProtocol = type.HasProtocol(protocol);
        if (!hasProtocol || !Callback_AcceptDeviceType(type)) {
            SignalErrorText(hasProtocol ? EError::DeviceTypeNotSupported : EError::ProtocolNotSupported);
            return {};
        }
        std::wstring identification = Callback_GetDeviceIdentificationInformation(type, protocol);
        // A missing schema is reported but does not hold back the identification, which is
        // returned either way.
        if (!FileExists(CombinePath(m_impl.GetSchemaPath(), protocol)))
            SignalErrorText(EError::ProtocolSchemaNotFound);
        return identification;
    });
}

HRESULT CDTMBase::_OnChildParameterChanged(BSTR systemTag)
{
    Enter({}, [&] { Callback_OnChildParameterChanged(ToText(systemTag)); });
    return S_OK;
}

HRESULT CDTMBase::_OnParameterChanged()
{
    // The empty action means that the device is not told. The call does no more than pass through
    // Enter.
    Enter({}, [] {});
    return S_OK;
}

HRESULT CDTMBase::_OnLockDataSet()
{
    // Records that another party holds the data set, until _OnUnlockDataSet clears it.
    Enter({}, [&] { m_impl.GetPersistenceManager().SetLockedByOther(true); });
    return S_OK;
}

HRESULT CDTMBase::_OnUnlockDataSet(VARIANT_BOOL* result)
{
    return EnterForFlag({}, result, [&] {
        m_impl.GetPersistenceManager().SetLockedByOther(false);
        return false; // this DTM does not take over what the other party changed
    });
}
