#include "dtm/topology/DTMProxy.h"

#include "base/errors/Guard.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/topology/BusInformation.h"

namespace {

constexpr std::wstring_view kWholeDocument = L"FDT";

} // namespace

CDTMProxy::CDTMProxy(IContainerServices& container, std::wstring_view systemTag)
    : m_container(container), m_systemTag(systemTag)
{}

CDTMProxy::~CDTMProxy()
{
    GuardLog([&] { ReleaseDTM(); });
}

ComPtr<IDtm> CDTMProxy::LoadDTM()
{
    if (!m_child)
        m_child = m_container.GetDTMForSystemTag(m_systemTag);
    if (!m_child)
        throw CBaseException(EError::DtmNotInTopology);
    return m_child;
}

void CDTMProxy::ReleaseDTM()
{
    if (!m_child)
        return;
    m_container.ReleaseDTMForSystemTag(m_systemTag);
    m_child = nullptr;
}

void CDTMProxy::GetBusInformation(CDTMParameterDocument& document)
{
    CBstr text;
    // A failed call leaves the text empty, which does not load.
    GetParameterInterface()->GetParameters(ToBstr(kWholeDocument), text.Out());
    document.LoadTemplate(text.Text());
}

void CDTMProxy::SetParameterDocument(const CDTMParameterDocument& document)
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    const HRESULT result =
        GetParameterInterface()->SetParameters(ToBstr(kWholeDocument), ToBstr(document.GetXML()), &accepted);
    if (FAILED(result) || accepted != VARIANT_TRUE)
        throw CBaseException(EError::ParameterDocumentNotAccepted);
}

void CDTMProxy::SetBusInformation(const CBusInformation& information)
{
    CDTMParameterDocument document;
    GetBusInformation(document);
    document.SetBusInformation(information);
    SetParameterDocument(document);

    GetBusInformation(document);
    const auto kept = information.Clone();
    document.GetBusInformation(*kept);
    if (!kept->Equals(information))
        throw CBaseException(EError::ParameterDocumentNotAccepted);
}

ComPtr<IDtmParameter> CDTMProxy::GetParameterInterface(std::source_location caller)
{
    const ComPtr<IDtmParameter> parameters(LoadDTM());
    if (!parameters)
        throw CBaseException(EError::InterfaceNotSupported, L"IDtmParameter", caller);
    return parameters;
}
