/*
 * Serves the DTM, which sets the channel up, and the frame, which reads and changes its
 * parameters. The values are kept by CChannelData in the repository of the DTM's data set, which
 * is fetched anew for each use. The id has to be set before a parameter document is taken or given
 * out, and the protocols have to be added before a protocol can be checked. The DTM is held
 * weakly: once it is gone, Dtm throws and the entry points turn that into their failure answers.
 */
#include "dtm/channel/ChannelBase.h"

#include "base/log/Logger.h"
#include "base/system/Paths.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "dtm/channel/Channel.h"

// The process-value bit becomes a flag: modes 5 gives true, modes 3 gives false. The weak
// reference keeps a frame that holds the channel from keeping the DTM alive.
CChannelBase::CChannelBase(uint32_t modes, IDtmContext& dtm, IChannelParameterHandler* parameterHandler)
    : m_modes(modes), m_parameterHandler(parameterHandler), m_data(modes & kChannelModeProcessValue),
      m_dtm(dtm.GetWeakReference())
{}

STDMETHODIMP CChannelBase::SetParameterXML(BSTR xml)
{
    // The repository keys contain the id, so nothing can be stored without one.
    if (m_data.GetId().empty())
        return ToResult(EError::NotInitialized);
    VARIANT_BOOL isProtected = VARIANT_FALSE;
    IsChannelProtected(&isProtected);
    // A protected channel refuses a new document, except for the first one after loading. That one
    // leaves the restored values as they are, so it cannot undo the assignment.
    if (isProtected && !m_data.IsBeingRestored())
        return ToResult(EError::ChannelProtected);
    // The reason for a failure goes to the log; the caller gets InvalidXml for each of them, a tag
    // with a slash included.
    const bool taken = GuardLog(
        LogSource(), [&] { m_data.SetParameters(Repository(), CChannelData::LoadParameters(ToText(xml), false)); });
    return taken ? S_OK : ToResult(EError::InvalidXml);
}

STDMETHODIMP CChannelBase::GetParameterXML(BSTR* xml)
{
    // A null pointer is let through to Run, which answers E_POINTER.
    if (xml && m_data.GetId().empty())
        return ToResult(EError::NotInitialized);
    return Run(xml, [&] { return m_data.GetParameters(Repository()); });
}

STDMETHODIMP CChannelBase::IsChannelProtected(VARIANT_BOOL* isProtected)
{
    // If the flag was not stored, the read throws and the answer stays FALSE. SetParameterXML
    // counts on this for an unassigned channel.
    return Run(isProtected, [&] { return m_data.IsProtected(Repository()); });
}

STDMETHODIMP CChannelBase::GetChannelModes(ULONG* modes)
{
    if (!modes)
        return E_POINTER;
    *modes = m_modes;
    return S_OK;
}

STDMETHODIMP CChannelBase::GetChannelId(BSTR* channelId)
{
    return Run(channelId, [&] { return m_data.GetId(); });
}

STDMETHODIMP CChannelBase::SetChannelId(BSTR channelId)
{
    return Run([&] { m_data.SetId(Repository(), ToText(channelId)); });
}

STDMETHODIMP CChannelBase::GetChannelTag(BSTR* tag)
{
    return Run(tag, [&] { return m_data.GetTag(Repository()); });
}

STDMETHODIMP CChannelBase::SetChannelTag(BSTR tag)
{
    return Run([&] { m_data.SetTag(Repository(), ToText(tag)); });
}

STDMETHODIMP CChannelBase::GetSupportedProtocolsXML(BSTR* xml)
{
    if (xml && !m_data.HasProtocols())
        return ToResult(EError::NotInitialized);
    return Run(xml, [&] { return ValidatedProtocols(); });
}

STDMETHODIMP CChannelBase::AddSupportedProtocol(BSTR protocolId, BSTR protocolName)
{
    return Run([&] { m_data.AddProtocol(ToText(protocolId), ToText(protocolName)); });
}

STDMETHODIMP CChannelBase::GetChannelPath(BSTR* path)
{
    return Run(path, [&] {
        Verify(ECondition::FdtChannel);
        // The slash separates the parts of the path, which is why LoadParameters refuses it in a
        // tag.
        return JoinWithSlash(Dtm().GetStatus().GetSystemTag(), m_data.GetId());
    });
}

// The path argument is ignored. A handler's non-empty answer wins, then the channel's own document
// for a supported protocol, then the basic document.
STDMETHODIMP CChannelBase::GetChannelParameters(BSTR, BSTR protocolId, BSTR* document)
{
    return Run(document, [&] {
        Verify(ECondition::FdtChannel);
        const std::wstring protocol = ToText(protocolId);
        if (m_parameterHandler) {
            if (const auto answer = m_parameterHandler->GetChannelParameters(m_data.GetId(), protocol); !answer.empty())
                return CStringUtilities::IsEqual(answer, L"UNSUPPORTED", true) ? std::wstring() : answer;
        }
        // Throws for a channel without protocols, so that the frame gets an empty text and not the
        // basic document.
        if (m_data.SupportsProtocol(protocol))
            return m_data.GetId().empty() ? std::wstring() : m_data.GetParameters(Repository());
        Log(ELogLevel::Warning, LogSource(),
            L"Protocol is not supported. Did you forget to call AddSupportedProtocol()?", protocol);
        return m_data.GetBasicParameters(Repository());
    });
}

STDMETHODIMP CChannelBase::SetChannelParameters(BSTR, BSTR protocolId, BSTR document, VARIANT_BOOL* result)
{
    return Run(result, [&] {
        // Guarded here as well as in Run, because a refusal must also be signalled to the frame
        // before FALSE is returned.
        const bool accepted = GuardLog(LogSource(), [&] { AcceptParameters(ToText(protocolId), ToText(document)); });
        if (!accepted)
            Dtm().GetNotification().SignalError(CBaseException(EError::ChannelParametersNotAccepted).GetMessage());
        return accepted;
    });
}

// Locks the weak reference at each use, so a call that comes after the DTM's end throws here.
IDtmContext& CChannelBase::Dtm() const
{
    if (const auto dtm = m_dtm.lock())
        return *dtm;
    throw CBaseException(EError::RejectedByStateMachine, L"The DTM no longer exists.");
}

void CChannelBase::Verify(ECondition condition) const
{
    Dtm().GetStatus().VerifyCondition(condition);
}

void CChannelBase::RequireProtocol(std::wstring_view protocolId) const
{
    if (!m_data.SupportsProtocol(protocolId))
        throw CBaseException(EError::ProtocolNotSupported, protocolId);
}

std::wstring CChannelBase::ValidatedProtocols() const
{
    const std::wstring protocols = m_data.GetProtocols();
    // Has a guard of its own: a document that fails validation is logged and still returned.
    Run([&] { GetXMLLoader().Validate(L"CChannel::GetSupportedProtocolsXML", protocols); });
    return protocols;
}

std::wstring CChannelBase::LogSource() const
{
    // Run calls this outside its guard, so a DTM that is gone gives an empty source and no
    // exception.
    return m_dtm.expired() ? std::wstring() : Dtm().GetStatus().GetLogSource();
}

CRepository& CChannelBase::Repository() const
{
    return Dtm().GetPersistenceManager().GetRepository();
}

void CChannelBase::AcceptParameters(const std::wstring& protocolId, const std::wstring& text)
{
    Verify(ECondition::FdtChannel);
    // Held to the end of the method, so that it covers the handler's work and the storing.
    const CDataSetLock lock(Dtm().GetPersistenceManager());
    if (!lock)
        throw CBaseException(EError::CannotLockDataSet);
    const CXMLNode parameters = CChannelData::LoadParameters(text, true);
    // A document for another channel must not overwrite the values stored under this id.
    if (CChannelData::IdOf(parameters) != m_data.GetId())
        throw CBaseException(EError::InvalidXml, text);
    // Asked before anything is stored, so a refusal leaves the repository as it was.
    if (m_parameterHandler && !m_parameterHandler->SetChannelParameters(m_data.GetId(), protocolId, text))
        throw CBaseException(EError::ChannelParametersNotAccepted, m_data.GetId());
    RequireProtocol(protocolId);
    // Takes the values but not the document; the frame is then asked to save them.
    m_data.StoreProperties(Repository(), parameters);
    Dtm().GetNotification().SignalSaveRequest();
}
