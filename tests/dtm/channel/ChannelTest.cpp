/*
 * Tests the channel object through its COM interfaces: how it is set up, stores its parameters,
 * offers interfaces by mode and passes calls on. Create() makes a channel on a fake DTM; Get() and
 * Set() then play the frame, while the configuration interface plays the DTM's own side. Set-up
 * has an order, as parameters are refused until the channel has its id. A channel without handlers
 * answers from its own document, and one with handlers checks the state, protocol and child first
 * and then lets them decide.
 */
#include "dtm/channel/Channel.h"
#include "base/xml/XmlLoader.h"
#include "dtm/h1/H1Protocol.h"
#include "tests/support/ChildDtm.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::wstring>;

// The texts go into the XML unescaped, which lets a test pass invalid ones. The defaults describe
// an unprotected channel with the id that Create() gives.
CBstr Parameters(const std::wstring& tag, const std::wstring& isProtected = L"0", const std::wstring& id = L"PV_Id")
{
    return ToBstr(L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><FDTChannel fdt:tag='" + tag + L"' fdt:id='" + id +
                  L"' protectedByChannelAssignment='" + isProtected + L"'/></FDT>");
}

// Stands in for the function and parameter handlers at once and records the calls that get
// through, so that a call stopped by the channel is missing from the list.
struct Handlers : IChannelFunctionHandler, IChannelParameterHandler
{
    using Text = const std::wstring&;

    bool ConnectRequest(IFdtCommunicationEvents*, Text id, Text, Text request, void*) override
    {
        // Id and request are recorded together, to tell which of several connect requests arrived.
        return Heard(L"connect " + id + request);
    }
    bool DisconnectRequest(Text, Text, void*) override { return Heard(L"disconnect"); }
    // Answers true just when the context given to MakeChannel comes back unchanged. The call is
    // recorded first and so appears in the list either way.
    bool TransactionRequest(Text, Text, void* context) override { return Heard(L"transaction") && context == this; }
    bool SubTopologyScanRequest(Text, void*) override { return Heard(L"scan"); }
    bool ChannelScanRequest(Text, Text, void*) override { return Heard(L"channel scan"); }
    bool CancelAction(Text, void*) override { return Heard(L"cancel"); }
    void Abort(Text, void*) override { Heard(L"abort"); }
    std::wstring GetChannelParameters(Text, Text) override { return L"unsupported"; }
    bool SetChannelParameters(Text, Text, Text) override { return false; }
    void OnChildChanged(Text id, CDTMProxy&, bool added) override { Heard(id + (added ? L" added" : L" removed")); }
    bool ValidateChild(Text, CDTMProxy&, bool) override { return Heard(L"validate"); }
    void SetChildrenAddresses(Text id, CDtmDeviceList&) override { Heard(id + L" addresses"); }

    // Returns true so that an override can record and accept in one expression.
    bool Heard(Text call)
    {
        calls.push_back(call);
        return true;
    }

    Texts calls;
};

struct Channel : testing::Test
{
    // May be called again within a test. The new channel replaces the old one on the same DTM, so
    // whatever the DTM has stored is still there.
    void Create(uint32_t modes = kChannelModeProcessValue, Handlers* handlers = nullptr)
    {
        // The one object is passed as both handlers and as the context, which is what
        // TransactionRequest compares with.
        channel = MakeChannel(modes, *dtm, handlers, handlers, handlers);
        configuration = channel;
        // Without an id the parameters have no channel to belong to and are refused; the same kind
        // of call succeeds once the id is set.
        EXPECT_EQ(configuration->SetParameterXML(Parameters(L"EARLY")), static_cast<HRESULT>(0x80040210));
        configuration->SetChannelId(ToBstr(L"PV_Id"));
        configuration->AddSupportedProtocol(ToBstr(kH1ProtocolId), ToBstr(L"FF H1"));
    }

    // The element, id and tag of the channel in the document that the frame gets.
    std::wstring Get(std::wstring_view protocol = L"036d1691-387b-11d4-86e1-00e0987270b9") const
    {
        // An empty result means that the channel gave no document, since a document yields at
        // least the separating blanks. The default protocol is in lower case and the child test
        // uses upper case, so both have to match regardless of case.
        CBstr text;
        EXPECT_EQ(channel->GetChannelParameters(nullptr, ToBstr(protocol), text.Out()), S_OK);
        if (text.Text().empty())
            return {};
        const CXMLNode element = GetXMLLoader().LoadFromString(text.Text()).Select(L"/FDT/*[@fdt:id]");
        return element.Name() + L' ' + element.Attribute(L"id") + L' ' + element.Attribute(L"tag");
    }

    bool Set(BSTR parameters, std::wstring_view protocol = kH1ProtocolId) const
    {
        // Starts as true, so the channel has to write false itself to refuse; the call returns
        // S_OK in either case.
        VARIANT_BOOL accepted = VARIANT_TRUE;
        EXPECT_EQ(channel->SetChannelParameters(nullptr, ToBstr(protocol), parameters, &accepted), S_OK);
        return accepted;
    }

    // Optional, so that a test can destroy the DTM while the channel lives on. Declared before the
    // channel, it otherwise outlives it.
    std::optional<CFakeDtm> dtm{std::in_place};
    ComPtr<IFdtChannel> channel;
    ComPtr<IChannelConfiguration> configuration;
    LogCapture log;
};

TEST_F(Channel, KeepsItsFirstIdAndAnswersWithItsDocumentOrTheBasicOne)
{
    Create();
    // The first id wins, and a second one is logged and ignored without an error.
    configuration->SetChannelId(ToBstr(L"Other"));
    EXPECT_TRUE(log.Has(L"Channel ID ignored. Already set!"));
    CBstr path;
    channel->GetChannelPath(path.Out());
    EXPECT_EQ(path.Text(), L"system-tag/PV_Id");
    EXPECT_EQ(channel->GetChannelPath(nullptr), E_POINTER);

    EXPECT_EQ(Get(), L"FDTBasicChannel PV_Id CHANNEL_TAG");
    // The id inside the document does not have to match here and is replaced by the channel's own.
    // The frame gets no such freedom: Set() refuses a foreign id.
    EXPECT_EQ(configuration->SetParameterXML(Parameters(L"PV", L"0", L"any")), S_OK);
    EXPECT_EQ(Get(), L"FDTChannel PV_Id PV");
    // For a protocol that the channel does not support it falls back to the basic element, which
    // still carries the new tag.
    EXPECT_EQ(Get(L"another protocol"), L"FDTBasicChannel PV_Id PV");
    EXPECT_EQ(ToText(dtm->repository.GetItem(L"ChannelProperty::PV_Id::tag").bstrVal), L"PV");
}

TEST_F(Channel, ARefusalChangesNothing)
{
    Create();
    configuration->SetParameterXML(Parameters(L"PV"));
    // A slash in the tag, a flag that is no boolean and XML that does not close: both ways of
    // setting parameters refuse them.
    for (const CBstr& bad : {Parameters(L"A/B"), Parameters(L"NEW", L"yes"), ToBstr(L"<FDT")}) {
        EXPECT_EQ(configuration->SetParameterXML(bad), static_cast<HRESULT>(0x8004020E));
        EXPECT_FALSE(Set(bad));
    }
    EXPECT_FALSE(Set(Parameters(L"NEW", L"0", L"Other")));
    EXPECT_FALSE(Set(Parameters(L"NEW"), L"another protocol"));
    dtm->grantsLock = false;
    EXPECT_FALSE(Set(Parameters(L"NEW")));

    EXPECT_EQ(Get(), L"FDTChannel PV_Id PV");
    // Six refusals of Set() are reported: three in the loop, then the foreign id, the foreign
    // protocol and the lock that was not granted. Those of SetParameterXML are not among them.
    EXPECT_EQ(dtm->Errors(), Texts(6, L"Channel parameters not accepted"));
    EXPECT_EQ(dtm->lockCount, 0);
}

TEST_F(Channel, WhatTheFrameAssignedProtectsItAndSurvivesBeingSetUpAgain)
{
    Create();
    configuration->SetParameterXML(Parameters(L"PV"));
    EXPECT_TRUE(Set(Parameters(L"ASSIGNED", L"true")));
    // The data set has to be locked before the change and released after the save request.
    EXPECT_EQ(dtm->Calls(), (Texts{L"LockDataSet", L"SaveRequest", L"UnlockDataSet"}));
    EXPECT_EQ(configuration->SetParameterXML(Parameters(L"PV")), static_cast<HRESULT>(0x80040241));

    Create();
    // The first call on a recreated channel is the DTM's normal set-up, so it succeeds but does
    // not replace the assigned tag. From the second call on it is refused as before.
    EXPECT_EQ(configuration->SetParameterXML(Parameters(L"PV")), S_OK);
    EXPECT_EQ(Get(), L"FDTChannel PV_Id ASSIGNED");
    EXPECT_EQ(configuration->SetParameterXML(Parameters(L"PV")), static_cast<HRESULT>(0x80040241));
}

TEST_F(Channel, WithoutProtocolsOffersNone)
{
    channel = MakeChannel(kChannelModeCommunication, *dtm);
    configuration = channel;
    configuration->SetChannelId(ToBstr(L"PV_Id"));
    dtm->state = EDtmState::Online;
    CBstr text;
    // The two interfaces answer the same lack differently: the configuration reports an error, the
    // communication interface succeeds with an empty text.
    EXPECT_EQ(configuration->GetSupportedProtocolsXML(text.Out()), static_cast<HRESULT>(0x80040210));
    EXPECT_EQ(ComPtr<IFdtCommunication>(channel)->GetSupportedProtocols(text.Out()), S_OK);
    EXPECT_STREQ(text, L"");
    // Counted first, because earlier steps may have logged errors already; asking for parameters
    // has to add exactly one.
    const size_t logged = log.Messages(ELogLevel::Error).size();
    EXPECT_EQ(Get(), L"");
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), logged + 1);
}

TEST_F(Channel, OffersInterfacesByItsModes)
{
    // Both lower modes offer communication, mode 1 alone offers the scan, and mode 4 neither.
    for (const uint32_t modes : {1, 2, 4}) {
        Create(modes);
        EXPECT_EQ(ComPtr<IFdtCommunication>(channel) != nullptr, modes != 4);
        EXPECT_EQ(ComPtr<IFdtChannelScan>(channel) != nullptr, modes == 1);
    }
}

TEST_F(Channel, HandsCheckedCallsToItsHandlers)
{
    Handlers handlers;
    Create(kChannelModeCommunication, &handlers);
    const ComPtr<IFdtCommunication> communication(channel);
    const ComPtr<IFdtChannelSubTopology> topology(channel);
    VARIANT_BOOL result = VARIANT_TRUE;
    // Refused for the state before the handler is reached, which is why the list below has a
    // single transaction.
    communication->TransactionRequest(nullptr, nullptr, &result);
    EXPECT_FALSE(result) << "not in this state";

    dtm->state = EDtmState::Online;
    communication->TransactionRequest(nullptr, nullptr, &result);
    EXPECT_TRUE(result);
    // The foreign protocol stops this request in the channel, so just the second connect is
    // recorded.
    communication->ConnectRequest(nullptr, ToBstr(L"1"), ToBstr(L"another protocol"), nullptr, &result);
    communication->ConnectRequest(nullptr, ToBstr(L"2"), ToBstr(kH1ProtocolId), ToBstr(L"<R/>"), &result);
    // An unknown child is refused without asking the handler; no validate call appears in the
    // list.
    topology->ValidateAddChild(ToBstr(L"unknown"), &result);
    EXPECT_FALSE(result);
    topology->OnRemoveChild(ToBstr(L"child"));
    const ComPtr<IFdtChannelSubTopology2> addressing(channel);
    CBstr devices;
    addressing->SetChildrenAdresses(ToBstr(L"<FDT><DeviceList/></FDT>"), devices.Out());
    EXPECT_NE(devices.Text().find(L"<DeviceList/>"), std::wstring::npos);
    // Broken XML gives success with an empty list, and the handler is not told.
    EXPECT_EQ(addressing->SetChildrenAdresses(ToBstr(L"<FDT"), devices.Out()), S_OK);
    EXPECT_STREQ(devices, L"");
    EXPECT_EQ(handlers.calls, (Texts{L"transaction", L"connect 2<R/>", L"PV_Id removed", L"PV_Id addresses"}));
    // The handler's text is no document and is not passed on to the frame; its refusal to set
    // parameters is.
    EXPECT_EQ(Get(), L"");
    EXPECT_FALSE(Set(Parameters(L"NEW")));
}

TEST_F(Channel, TakesOnlyAChildThatRequiresItsProtocol)
{
    Handlers handlers;
    Create(kChannelModeCommunication, &handlers);
    const auto child = MakeComObject<CChildDtm>();
    dtm->children[L"child"] = static_cast<IDtm*>(child.get());
    // Both documents put a foreign bus category first, so the channel has to look past it to find
    // its own. Then the communication type decides: supporting the protocol is not enough.
    for (const std::wstring type : {L"required", L"supported"}) {
        child->parameters = L"<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
                            L"<fdt:DtmDeviceType><fdt:BusCategories><fdt:BusCategory busCategory='other'/>"
                            L"<fdt:BusCategory busCategory='036D1691-387B-11D4-86E1-00E0987270B9'>"
                            L"<fdt:CommunicationTypeEntry communicationType='" +
                            type + L"'/></fdt:BusCategory></fdt:BusCategories></fdt:DtmDeviceType></FDT>";
        VARIANT_BOOL result = VARIANT_FALSE;
        ComPtr<IFdtChannelSubTopology>(channel)->ValidateAddChild(ToBstr(L"child"), &result);
        EXPECT_EQ(result == VARIANT_TRUE, type == L"required");
    }
    // The child is released after a refusal as well as after an acceptance.
    EXPECT_EQ(dtm->Calls(L"ReleaseDTM").size(), 2u);
}

TEST_F(Channel, RefusesEverythingOnceTheDtmIsGone)
{
    Create();
    // The channel still has its pointers here, so it has to notice that the DTM is gone and answer
    // with empty or false results. Both helpers expect S_OK even now.
    dtm.reset();
    EXPECT_EQ(Get(), L"");
    EXPECT_FALSE(Set(Parameters(L"NEW")));
    EXPECT_TRUE(log.Has(L"Operation rejected by the state machine"));
}

} // namespace
