/*
 * Completes the channel with the calls that concern what lies below it: connections, transactions,
 * scans and changes of children. The bodies run inside Run of the base class, which logs an error
 * and leaves FALSE or an empty text as the answer. Handler and Child check the DTM's state before
 * a handler is reached. Traffic and scans go to the function handler, children and their addresses
 * to the parameter handler. The modes given at creation decide which of these interfaces a caller
 * can get.
 */
#include "dtm/channel/Channel.h"

#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/channel/ChannelBase.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "dtm/topology/DTMProxy.h"
#include "dtm/topology/DtmDeviceList.h"

namespace {

// Adds the interfaces that need work below the channel. It checks each call and hands it to the handlers.
class CChannel final : public CChannelBase
{
public:
    // Neither handler is owned. Both may be null: Handler turns a missing function handler into an
    // error, while each use of the parameter handler tests for null itself.
    CChannel(uint32_t modes, IDtmContext& dtm, IChannelFunctionHandler* functionHandler,
             IChannelParameterHandler* parameterHandler, void* context)
        : CChannelBase(modes, dtm, parameterHandler), m_functionHandler(functionHandler), m_context(context)
    {}

    // IFdtCommunication

    STDMETHODIMP Abort(BSTR request) override
    {
        // An abort has no result to report, so a failure shows up in the log alone and the caller
        // still gets S_OK.
        return Run([&] { Handler(ECondition::Abort).Abort(ToText(request), m_context); });
    }

    STDMETHODIMP ConnectRequest(IFdtCommunicationEvents* events, BSTR invokeId, BSTR protocolId, BSTR request,
                                VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            // Fetched first, so that a call in the wrong state is reported as such and not as an
            // unsupported protocol.
            IChannelFunctionHandler& handler = Handler(ECondition::ConnectRequest);
            RequireProtocol(ToText(protocolId));
            return handler.ConnectRequest(events, ToText(invokeId), ToText(protocolId), ToText(request), m_context);
        });
    }

    STDMETHODIMP DisconnectRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            return Handler(ECondition::DisconnectRequest)
                .DisconnectRequest(ToText(invokeId), ToText(request), m_context);
        });
    }

    STDMETHODIMP TransactionRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            return Handler(ECondition::TransactionRequest)
                .TransactionRequest(ToText(invokeId), ToText(request), m_context);
        });
    }

    STDMETHODIMP GetSupportedProtocols(BSTR* protocols) override
    {
        return Run(protocols, [&] {
            Verify(ECondition::GetSupportedProtocols);
            // A channel without protocols answers with an empty text here, whereas
            // GetSupportedProtocolsXML returns NotInitialized for it.
            return m_data.HasProtocols() ? ValidatedProtocols() : std::wstring();
        });
    }

    // Sequences are not offered. The three calls answer S_OK with FALSE in any state, as Decline
    // makes no state check.
    STDMETHODIMP SequenceBegin(BSTR, VARIANT_BOOL* result) override { return Decline(result); }
    STDMETHODIMP SequenceStart(BSTR, VARIANT_BOOL* result) override { return Decline(result); }
    STDMETHODIMP SequenceEnd(BSTR, VARIANT_BOOL* result) override { return Decline(result); }

    // IFdtFunctionBlockData

    STDMETHODIMP SelectFBInstance(BSTR, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            // The answer is FALSE either way; the check makes a call in the wrong state appear in
            // the log.
            Verify(ECondition::FunctionBlockData);
            return false;
        });
    }

    STDMETHODIMP GetFBInstanceData(BSTR, BSTR* data) override
    {
        return Run(data, [&] {
            Verify(ECondition::FunctionBlockData);
            // A document with the root element alone, which says that there is no function block
            // data.
            return LR"(<FDT xmlns="x-schema:FDTFailSafeDataSchema.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml"/>)";
        });
    }

    // IFdtChannelSubTopology and IFdtChannelSubTopology2

    STDMETHODIMP ScanRequest(BSTR invokeId, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            return Handler(ECondition::SubTopologyScanRequest).SubTopologyScanRequest(ToText(invokeId), m_context);
        });
    }

    STDMETHODIMP ValidateAddChild(BSTR systemTag, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            CDTMProxy child = Child(ECondition::ValidateAddChild, systemTag);
            // Asked before the handler, which therefore sees only children that share a protocol
            // with the channel. The error ends up as a log entry and FALSE.
            if (!CanServe(child))
                throw CBaseException(EError::ProtocolNotSupported);
            // Without a parameter handler nobody can agree to the child, so the answer is FALSE.
            // The same holds for removal.
            return m_parameterHandler && m_parameterHandler->ValidateChild(m_data.GetId(), child, true);
        });
    }

    STDMETHODIMP ValidateRemoveChild(BSTR systemTag, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            CDTMProxy child = Child(ECondition::ValidateRemoveChild, systemTag);
            return m_parameterHandler && m_parameterHandler->ValidateChild(m_data.GetId(), child, false);
        });
    }

    STDMETHODIMP OnAddChild(BSTR systemTag) override
    {
        return Run([&] { OnChildChanged(Child(ECondition::OnAddChild, systemTag), true); });
    }

    STDMETHODIMP OnRemoveChild(BSTR systemTag) override
    {
        return Run([&] { OnChildChanged(Child(ECondition::OnRemoveChild, systemTag), false); });
    }

    STDMETHODIMP SetChildrenAdresses(BSTR deviceList, BSTR* result) override
    {
        return Run(result, [&] {
            Verify(ECondition::SetChildrenAddresses);
            // An empty text, because without a handler no address could have changed.
            if (!m_parameterHandler)
                return std::wstring();
            CDtmDeviceList devices;
            devices.LoadFromXML(ToText(deviceList));
            // The handler edits the list in place, and the same list is then written back as the
            // answer.
            m_parameterHandler->SetChildrenAddresses(m_data.GetId(), devices);
            const std::wstring changed = devices.GetXML();
            // If this throws, the frame gets an empty text, unlike ValidatedProtocols, which
            // returns its text even then.
            GetXMLLoader().Validate(L"CChannel::SetChildrenAdresses", changed);
            return changed;
        });
    }

    // IFdtChannelScan

    STDMETHODIMP ScanRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            return Handler(ECondition::ChannelScanRequest)
                .ChannelScanRequest(ToText(invokeId), ToText(request), m_context);
        });
    }

    STDMETHODIMP CancelAction(BSTR invokeId, VARIANT_BOOL* result) override
    {
        return Run(result, [&] {
            return Handler(ECondition::ChannelScanCancelAction).CancelAction(ToText(invokeId), m_context);
        });
    }

private:
    // Hides interfaces that the modes do not cover. With modes 2 a caller gets IFdtCommunication
    // but not IFdtChannelSubTopology; with modes 4 it gets neither, though IFdtChannel is still
    // found by the base class. The modes are constant, so the same question has the same answer
    // for the channel's whole life, as COM demands of QueryInterface.
    IUnknown* FindInterface(REFIID id) override
    {
        const bool carriesTraffic = id == IID_IFdtCommunication || id == IID_IFdtFunctionBlockData;
        const bool hasChildren =
            id == IID_IFdtChannelSubTopology || id == IID_IFdtChannelSubTopology2 || id == IID_IFdtChannelScan;
        // A module slot passes traffic on but has no children of its own to scan or add, so the
        // second test accepts the communication bit alone.
        if ((carriesTraffic && !(m_modes & (kChannelModeCommunication | kChannelModeModuleSlot))) ||
            (hasChildren && !(m_modes & kChannelModeCommunication)))
            return nullptr;
        return CChannelBase::FindInterface(id);
    }

    HRESULT Decline(VARIANT_BOOL* result) const
    {
        return Run(result, [] { return false; });
    }

    // Gives the function handler for one call, after the state check. A null handler throws
    // NotInitialized, so callers can use the reference without a test.
    IChannelFunctionHandler& Handler(ECondition condition) const
    {
        Verify(condition);
        if (!m_functionHandler)
            throw CBaseException(EError::NotInitialized);
        return *m_functionHandler;
    }

    // Stands for the device with this system tag, looked up through the frame's container
    // services. The state check comes first, and Dtm throws if the DTM is gone.
    CDTMProxy Child(ECondition condition, BSTR systemTag) const
    {
        Verify(condition);
        return CDTMProxy(Dtm().GetContainerServices(), ToText(systemTag));
    }

    // Takes an rvalue so that the result of Child can be passed directly; inside, `child` has a
    // name and so binds to the handler's plain reference. The state was already checked in Child,
    // even when there is no handler to tell.
    void OnChildChanged(CDTMProxy&& child, bool added) const
    {
        if (m_parameterHandler)
            m_parameterHandler->OnChildChanged(m_data.GetId(), child, added);
    }

    // Whether the channel speaks one of the protocols that the child requires.
    bool CanServe(CDTMProxy& child) const
    {
        // Must come before the bus information is asked for.
        child.LoadDTM();
        CDTMParameterDocument parameters;
        child.GetBusInformation(parameters);
        // A child that names no buses cannot be matched and is refused.
        if (!parameters.GetDocument())
            return false;
        for (const CXMLNode& category :
             parameters.GetDocument().SelectAll(L"//fdt:DtmDeviceType/fdt:BusCategories/fdt:BusCategory")) {
            const std::wstring type = CXMLUtilities::GetAttributeValue(category, L"./fdt:CommunicationTypeEntry",
                                                                       L"communicationType", false);
            // An empty type counts as required. A category marked "supported" is passed over, even
            // if the channel speaks its protocol. For a channel without protocols SupportsProtocol
            // throws, and ValidateAddChild then answers FALSE.
            if ((type.empty() || type == L"required") && m_data.SupportsProtocol(category.Attribute(L"busCategory")))
                return true;
        }
        return false;
    }

    IChannelFunctionHandler* const m_functionHandler;
    // Handed back to the function handler with each call and not looked at here.
    void* const m_context;
};

} // namespace

ComPtr<IFdtChannel> MakeChannel(uint32_t modes, IDtmContext& dtm, IChannelFunctionHandler* functionHandler,
                                IChannelParameterHandler* parameterHandler, void* handlerContext)
{
    // The object derives from several interfaces, so the cast chooses the one to return; the
    // others are reached through QueryInterface. The returned pointer keeps the channel alive
    // after this local one is gone.
    const auto channel = MakeComObject<CChannel>(modes, dtm, functionHandler, parameterHandler, handlerContext);
    return static_cast<IFdtChannel*>(channel.get());
}
