#include "dtm/frame/OnlineStateObserver.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

namespace {

using enum EDtmState;

std::wstring_view GetOnlineStateName(EDtmState state)
{
    constexpr std::pair<EDtmState, std::wstring_view> kNames[] = {{Online, L"online"},
                                                                  {GoingOnline, L"goingOnline"},
                                                                  {GoingOffline, L"goingOffline"},
                                                                  {CommunicationSet, L"communicationSet"}};
    for (const auto& [named, name] : kNames) {
        if (named == state)
            return name;
    }
    return {};
}

// The element as text, whichever prefix the document gives it; empty when there is none.
std::wstring FindCommunicationError(std::wstring_view document)
{
    for (const CXMLNode& element : GetXMLLoader().LoadFromString(document).SelectAll(L"//*")) {
        if (element.BaseName() == L"CommunicationError" && element.NamespaceUri() == kFdtDataTypesNamespace)
            return element.Xml();
    }
    return {};
}

std::wstring MakeTransitionDocument(EDtmState previous, EDtmState current, std::wstring_view argument)
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:DTMStateSchema.xml").SetAttribute(L"xmlns:fdt", kFdtDataTypesNamespace);
    xml.AddElement(L"DtmStateTransition");
    xml.AddElement(L"PreviousState").SetAttribute(L"fdt:dtmStateMachine", GetOnlineStateName(previous)).MoveToParent();
    xml.AddElement(L"CurrentState").SetAttribute(L"fdt:dtmStateMachine", GetOnlineStateName(current)).MoveToParent();
    if (!argument.empty())
        GuardLog([&] { xml.AddXml(FindCommunicationError(argument)); });

    std::wstring document = xml.GetXml();
    Log(ELogLevel::LibraryTrace, {}, document);
    return document;
}

} // namespace

void COnlineStateObserver::Initialize(CStateTracker& tracker)
{
    for (const EDtmState state : {Online, CommunicationSet, GoingOffline, GoingOnline, Configured})
        tracker.Register(state, *this);
}

void COnlineStateObserver::OnStateChanged(EDtmState previous, EDtmState current, std::wstring_view argument)
{
    // The frame knows of the changes to and from Configured: it made them.
    if (previous != Configured && current != Configured) {
        const HRESULT result = m_dtm.GetStatus().GetFdtVersion() == FdtVersionId::Fdt12
                                   ? UseIDtmEvents(previous, current)
                                   : UseIDtmEvents2(previous, current, argument);
        if (FAILED(result))
            Log(ELogLevel::Error, m_dtm.GetStatus().GetLogSource(), L"Failed!", std::to_wstring(result));
    }

    const auto publish = [&](std::wstring_view name) {
        m_dtm.GetUIManager().NotifyAll(ENotification::DtmInfo, Format(L"<DTMInfo state='%s' />", name));
    };
    publish(current == CommunicationSet && !argument.empty() ? L"Aborted" : GetStateName(current));
    // The frame may have changed the state again from inside its event, and the controls must end with the latest.
    if (const EDtmState latest = m_dtm.GetStatus().GetState(); latest != current)
        publish(GetStateName(latest));
}

HRESULT COnlineStateObserver::UseIDtmEvents(EDtmState previous, EDtmState current) const
{
    const bool connected = previous == GoingOnline && current == Online;
    const bool disconnected = (previous == GoingOffline || previous == Online) && current == CommunicationSet;
    if (!connected && !disconnected)
        return S_OK;
    const ComPtr<IDtmEvents> frame = m_dtm.GetInterfaceAccess().GetContainer();
    return frame ? frame->OnOnlineStateChanged(ToBstr(m_dtm.GetStatus().GetSystemTag()), ToVariantBool(connected))
                 : E_FAIL;
}

HRESULT COnlineStateObserver::UseIDtmEvents2(EDtmState previous, EDtmState current, std::wstring_view argument) const
{
    const ComPtr<IDtmEvents2> frame = m_dtm.GetInterfaceAccess().GetContainer();
    return frame ? frame->OnStateChanged(ToBstr(m_dtm.GetStatus().GetSystemTag()),
                                         ToBstr(MakeTransitionDocument(previous, current, argument)))
                 : E_FAIL;
}
