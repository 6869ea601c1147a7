// From the registry to the release: what a frame sees of the DTM without a device.
#include "tests/system/Fixtures.h"

namespace {

// Plays the frame's part against the DTM's COM interfaces: it checks what is registered, calls the
// DTM in and out of turn, drops it at awkward moments and compares answers, events and saved data.
// The tests of the class, the library and the device type build their own CFrame, so they decide
// how far the DTM gets; the others start from a fixture with a configured DTM and an open client.
// Signals arrive in the frame's event log, whose listener runs while a signal is being delivered,
// so that a test can call or drop the DTM from inside it.
constexpr CLSID kDtmClass{0x2B01B612, 0x623D, 0x4A48, {0xA4, 0xE6, 0x6D, 0xFD, 0x59, 0x84, 0x63, 0xF0}};
constexpr IID kOwnInterface{0x20A03E7B, 0x932B, 0x4E51, {0xB8, 0x94, 0x53, 0x88, 0x5D, 0x9C, 0x18, 0xE9}};
const std::wstring kH1 = L"036D1691-387B-11D4-86E1-00E0987270B9";

// Ends each value with a semicolon, the last one too, so one comparison covers values, number and
// order: two matches give "a;b;", an empty value still leaves its semicolon, and no match gives an
// empty string.
std::wstring Joined(const CXMLNode& document, std::wstring_view query)
{
    std::wstring values;
    for (const CXMLNode& node : document.SelectAll(query))
        values += node.Text() + L';';
    return values;
}

// The count that Release returns is the one from before the AddRef, so the pair reads it without
// changing it.
ULONG ReferencesTo(IFdtContainer* container)
{
    container->AddRef();
    return container->Release();
}

// Passing the last window found back in makes FindWindowExW go on behind it, until null ends the
// loop. Message windows of other threads and processes are found as well, so only those of the
// calling thread are counted.
int HiddenWindows()
{
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, L"Static", nullptr));)
        count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    return count;
}

TEST(Class, IsListedForFramesAndOffersItsInterfaces)
{
    for (const std::wstring category : {L"036D1490", L"036D1491"}) {
        const std::wstring key = L"CLSID\\" + GuidText(kDtmClass) + L"\\Implemented Categories\\{" + category +
                                 L"-387B-11D4-86E1-00E0987270B9}";
        // Only the existence of the key matters, so there is no buffer for its value.
        EXPECT_EQ(RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, nullptr), ERROR_SUCCESS);
    }
    const CFrame frame;
    for (const IID& id :
         {kOwnInterface, IID_IDtmActiveXInformation, IID_IDTMBaseServices, IID_IDtmInformation, IID_IDtmParameter,
          IID_IFdtEvents, IID_IPersistStreamInit, IID_IDtmChannel, IID_IDtmOnlineParameter, IID_IDtmDocumentation,
          IID_IFdtCommunicationEvents, IID_IDtmInformation2, IID_IParameterAccess, IID_IUserInteraction,
          IID_IMethodInteraction, IID_IKWZT563ZDTMAccess}) {
        // Holds the reference that QueryInterface hands out and gives it back at the end of each
        // round.
        ComPtr<IUnknown> found;
        EXPECT_EQ(frame.Dtm()->QueryInterface(id, reinterpret_cast<void**>(&found)), S_OK);
    }
    // A caller that asks for IDispatch must get that of the main interface, so the pointers are
    // compared and not just the success of the query.
    EXPECT_EQ(ComPtr<IDispatch>(static_cast<IUnknown*>(frame.Dtm())).GetInterfacePtr(), frame.Dtm());
    CLSID classId{};
    ComPtr<IPersistStreamInit>(frame.Dtm())->GetClassID(&classId);
    EXPECT_EQ(classId, kDtmClass);
    // The frame still holds its DTM here, which must keep the library loaded.
    EXPECT_FALSE(CanUnloadDtmLibrary());
}

// Each road brings a new frame to another state, and Drop then lets go of the DTM without the
// orderly release. The channel is shared by all roads, so each must leave it disconnected.
TEST(Class, LeavesNothingBehindWhenDroppedInAnyState)
{
    const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    const auto connect = [&](CFrame& frame) {
        frame.OpenNew(L"T563Z");
        frame.SetAddress(kNodeAddress);
        frame.SetCommunication(channel.get());
    };
    const std::function<void(CFrame&)> roads[] = {
        [](CFrame&) {},
        [](CFrame& frame) { frame.Enable(); },
        [](CFrame& frame) { frame.OpenNew(L"T563Z"); },
        [](CFrame& frame) { frame.Enable(), CallForFlag(frame.Dtm(), &IDtm::PrepareToRelease); },
        connect,
        [&](CFrame& frame) { connect(frame), CallForFlag(frame.Dtm(), &IDtm::PrepareToReleaseCommunication); },
        [&](CFrame& frame) {
            // Goes as far as a request under way: the drop comes only after the read of 5102 is in
            // the transcript. The fault stays with the shared channel, so a road placed after this
            // one could meet it too.
            channel->Inject({.kind = EFault::Never, .index = 5102});
            connect(frame);
            PumpUntil([&] { return std::ranges::count(channel->Transcript(), L"FmsReadRequest 5102"); }, kPatience);
        },
    };
    for (const auto& road : roads) {
        // The distance from the start of the array is the index of the road, which names it in a
        // failure.
        SCOPED_TRACE(&road - roads);
        CFrame frame;
        // Taken before the road is run, because the frame may hold references to its container
        // itself. What counts is that the DTM adds none that outlast it.
        const ULONG references = ReferencesTo(&frame.Container());
        road(frame);
        frame.Drop();
        EXPECT_TRUE(CanUnloadDtmLibrary());
        EXPECT_EQ(HiddenWindows(), 0);
        EXPECT_EQ(ReferencesTo(&frame.Container()), references);
        EXPECT_FALSE(channel->IsConnected());
        // Holds even for the road that calls PrepareToRelease: once the DTM is dropped, the signal
        // must not come any more.
        EXPECT_EQ(frame.Events().Of(L"OnPreparedToRelease"), Texts{});
    }
}

// Nests the whole shutdown. The handler of the first signal releases the communication, starts the
// release and waits for the second signal, whose handler drops the DTM. The DTM is thus gone
// before the first handler has returned, and must not touch its own state afterwards.
TEST_F(OnlineDtm, MayBeFreedFromInsideItsLastSignals)
{
    events.listener = [&](const CEventLog::Event& event) {
        if (event.name == L"OnPreparedToReleaseCommunication") {
            EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::ReleaseCommunication));
            EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToRelease));
            events.Await(L"OnPreparedToRelease");
        } else if (event.name == L"OnPreparedToRelease") {
            frame.Drop();
        }
    };
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToReleaseCommunication));
    events.Await(L"OnPreparedToReleaseCommunication");
    EXPECT_FALSE(frame.Dtm());
}

// Calls the DTM from the listener while the test walks through upload, edit, apply, download, a
// lost connection and the release. A DTM that held a lock while signalling could block in one of
// these calls.
TEST_F(OfflineDtm, MayBeCalledBackFromInsideEverySignal)
{
    bool inside = false;
    events.listener = [&](const CEventLog::Event& event) {
        // The calls below can raise signals themselves; the flag makes the listener ignore those,
        // or it would call itself without end. The name is tested first, so the last signal
        // returns without setting the flag.
        if (event.name == L"OnPreparedToRelease" || std::exchange(inside, true))
            return;
        EXPECT_NE(frame.GetFunctions(), L"");
        EXPECT_NE(CallForText(frame.Dtm(), &IDtmParameter::GetParameters, L"FDT"), L"");
        EXPECT_NE(Offline(kSegment1VoltageHigh).Attribute(L"value"), L"");
        // FALSE leaves the DTM's mark for unsaved changes as it is, so this extra save does not
        // hide a change from the frame.
        Call(frame.Dtm(), &IPersistStreamInit::Save, ToStream({}), FALSE);
        CallForFlag(frame.Dtm(), &IDtmOnlineParameter::CancelAction, L"other");
        inside = false;
    };
    GoOnline();
    EXPECT_TRUE(frame.Upload());
    client->Edit(kSegment1VoltageHigh, L"29");
    EXPECT_EQ(client->Apply(), L"Success");
    EXPECT_TRUE(frame.Download());
    // The refresh after this must succeed although the connection has just been lost.
    channel->AbortConnection();
    EXPECT_TRUE(client->Refresh(1));
    frame.Release();
}

// These come from the frame's own thread, the worker, the events thread and the ticker of the shutdown.
TEST(Class, MayBeDroppedFromInsideAnySignal)
{
    for (const std::wstring signal : {L"OnFunctionChanged", L"LockDataSet", L"OnOnlineStateChanged", L"OnProgress"}) {
        SCOPED_TRACE(testing::PrintToString(signal));
        const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
        CFrame frame;
        frame.OpenNew(L"T563Z");
        frame.SetAddress(kNodeAddress);
        frame.Events().listener = [&](const CEventLog::Event& event) {
            // Other signals pass, so the drop happens inside exactly the signal that this round is
            // about.
            if (event.name != signal)
                return;
            frame.Drop();
            // The DTM's own code is still on the stack below the listener, so the library has to
            // stay loaded although the frame has let go.
            EXPECT_FALSE(CanUnloadDtmLibrary()) << "while its call is under way";
        };
        VARIANT_BOOL accepted = VARIANT_FALSE;
        // The drop can come before this call returns. It must still deliver its result, which is
        // why both the HRESULT and the flag are checked.
        EXPECT_EQ(frame.Dtm()->SetCommunication(channel.get(), &accepted), S_OK);
        EXPECT_EQ(accepted, VARIANT_TRUE);
        // Progress is signalled during the shutdown, so this round has to start one; the other
        // signals come from connecting.
        if (signal == L"OnProgress")
            frame.Dtm()->PrepareToReleaseCommunication(&accepted);
        // The signal may come later and from another thread, and threads of the DTM may outlive
        // the drop for a while, so both conditions are awaited.
        EXPECT_TRUE(PumpUntil([&] { return !frame.Dtm() && CanUnloadDtmLibrary(); }, kPatience));
        EXPECT_FALSE(channel->IsConnected());
    }
}

TEST(Class, LibraryLeavesTheProcessWhenNothingHoldsItAndWorksAgain)
{
    // A delay of 0 asks COM to unload at once instead of after its usual waiting time.
    // GetModuleHandleW adds no reference, so asking does not keep the library loaded.
    const auto unloads = [] {
        CoFreeUnusedLibrariesEx(0, 0);
        return GetModuleHandleW(L"KWZT563ZDTM.dll") == nullptr;
    };
    // The second round has to load the library again after it has left the process, which would
    // show state that does not survive a reload.
    for (int round = 0; round < 2; ++round) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(CoGetClassObject(kDtmClass, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                   reinterpret_cast<void**>(&factory)),
                  S_OK);
        {
            // The frame lives in a block of its own, so that afterwards the class factory is the
            // only thing left that holds the library.
            CFrame frame;
            frame.OpenNew(L"T563Z");
            frame.SetAddress(kNodeAddress);
            frame.SetCommunication(MakeComObject<CSimulatedChannel>(MakePlant()).get());
            frame.Events().Await(L"OnOnlineStateChanged");
            frame.Release();
        }
        // Must fail while the factory is held; only after that does the success below prove
        // anything.
        ASSERT_FALSE(unloads());
        factory = nullptr;
        EXPECT_TRUE(PumpUntil(unloads, kPatience));
    }
}

// All three loads go to the same DTM. The first is cut short by two bytes and fails, but after it
// the other edition is still refused, while the complete data set of the first edition loads.
TEST(DeviceType, DataSetOfTheOtherEditionDoesNotLoadAfterAFailedLoad)
{
    const auto saved = [](const wchar_t* deviceType) {
        CFrame frame;
        frame.OpenNew(deviceType);
        return frame.Save();
    };
    const DataSet plain = saved(L"T563Z");
    const CFrame frame;
    const ComPtr<IPersistStreamInit> dtm(frame.Dtm());
    EXPECT_EQ(dtm->Load(ToStream({plain.begin(), plain.end() - 2})), E_FAIL);
    EXPECT_EQ(dtm->Load(ToStream(saved(L"T563Z Strale"))), E_FAIL);
    EXPECT_EQ(dtm->Load(ToStream(plain)), S_OK);
}

TEST(DeviceType, BothEditionsAreOfferedAndNoOtherIsAccepted)
{
    CFrame frame;
    frame.Enable();
    const CXMLNode information = Parse(CallForText(frame.Dtm(), &IDtmInformation::GetInformation));
    EXPECT_EQ(Joined(information, L"//fdt:DtmDeviceType/fdt:VersionInformation/@name"), L"T563Z;T563Z Strale;");
    // Three versions for two device types: the query is not limited to the device types and finds
    // one more entry.
    EXPECT_EQ(Joined(information, L"//fdt:VersionInformation/@version"), L"2.5;2.5;2.5;");
    EXPECT_NE(GetFileAttributesW(information.SelectText(L"//fdt:DeviceIcon/@path")->c_str()), INVALID_FILE_ATTRIBUTES);

    const auto identify = [&](const std::wstring& type, const std::wstring& protocol) {
        return CallForText(frame.Dtm(), &IDtmInformation2::GetDeviceIdentificationInformation, type, protocol);
    };
    const std::wstring own = frame.InitDocument(L"T563Z");
    std::wstring foreign = own;
    // The seven characters include the quotes, so the whole attribute value is replaced. The lower
    // case t shows that the type is compared with regard to case.
    foreign.replace(foreign.find(L"\"T563Z\""), 7, L"\"t563z\"");
    EXPECT_TRUE(Parse(identify(own, kH1)).Select(L"//DeviceIdentification"));
    EXPECT_EQ(identify(own, L"other"), L"");
    EXPECT_EQ(identify(foreign, kH1), L"");
    EXPECT_FALSE(CallForFlag(frame.Dtm(), &IDtm::InitNew, foreign));
    // Three refused calls give four messages: the unknown protocol accounts for the first two, and
    // the foreign type for one in each of its two calls.
    EXPECT_EQ(frame.Events().Of(L"OnErrorMessage"),
              (Texts{L"Protocol specific schema not found", L"Protocol is not supported", L"Device type not supported",
                     L"Device type not supported"}));

    CBstr text;
    // The call reports a failure code and still fills in a document, so both are checked.
    EXPECT_EQ(ComPtr<IDTMBaseServices>(frame.Dtm())->GetDTMInfo(text.Out()), static_cast<HRESULT>(0x80040210));
    EXPECT_EQ(text.Text(), L"<DTMInfo/>");
    EXPECT_EQ(ComPtr<IParameterAccess>(frame.Dtm())->GetLayoutDescription(nullptr, 0, text.Out()), E_FAIL);

    // The refused InitNew before must not spoil this one. Straight after it, without the further
    // steps that OpenNew takes, both the release and saving are still refused.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::InitNew, own));
    EXPECT_FALSE(CallForFlag(frame.Dtm(), &IDtm::PrepareToRelease));
    EXPECT_EQ(ComPtr<IPersistStreamInit>(frame.Dtm())->Save(ToStream({}), TRUE), E_FAIL);
}

TEST_F(OfflineDtm, ListsItsFunctionsAndDisablesThoseWhoseControlIsOpen)
{
    // The language id 9999 is accepted, and the labels below are still complete English texts.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::SetLanguage, 9999));
    const CXMLNode functions = Parse(frame.GetFunctions());
    // Six ids, but only five labels, because the labels are looked up on Function elements alone.
    // Function 3 is the disabled one as long as the fixture's client is open.
    EXPECT_EQ(Joined(functions, L"//@functionId"), L"3;5;6;7;8;10;");
    EXPECT_EQ(Joined(functions, L"//Status/@enabled"), L"0;1;1;1;1;1;");
    EXPECT_EQ(Joined(functions, L"//Function/@label"), L"Compare with file;Export;Print;Print report;About;");
    // A key without a text comes back with ## in front, so this finds labels that were never
    // translated.
    EXPECT_EQ(functions.Xml().find(L"##"), std::wstring::npos);
    EXPECT_EQ(CallForText(frame.Dtm(), &IDtmActiveXInformation::GetActiveXGuid, FunctionCall(10)),
              L"3D6942F2-2AF4-4AC1-BF93-6EA42DF2284C");
    // Function 10 is opened as a control, so it cannot be invoked as well. Function 7 below is the
    // opposite case and has no control to name.
    EXPECT_FALSE(CallForFlag(frame.Dtm(), &IDtm::InvokeFunctionRequest, L"id", FunctionCall(10)));
    CBstr none;
    Call(frame.Dtm(), &IDtmActiveXInformation::GetActiveXGuid, FunctionCall(7), none.Out());
    EXPECT_STREQ(none, L"") << "empty, but not null";

    // An open control blocks the deletion; closing it enables function 3 and lets the deletion
    // through.
    EXPECT_FALSE(CallForFlag(frame.Dtm(), &IDtm::PrepareToDelete));
    frame.CloseControl(client->InvokeId());
    EXPECT_EQ(Joined(Parse(frame.GetFunctions()), L"//Status/@enabled"), L"1;1;1;1;1;1;");
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToDelete));
}

TEST_F(OfflineDtm, AnswersItsItems)
{
    const auto item = [&](const wchar_t* key) {
        _variant_t value;
        Call(frame.Dtm(), &IDTMBaseServices::GetItem, key, &value);
        return value;
    };
    EXPECT_EQ(ToText(item(L"DTMVersion").bstrVal), L"Version: 2.5");
    EXPECT_EQ(ToText(item(L"DTMName").bstrVal), L"KWZ T563Z DTM");
    EXPECT_EQ(ToText(item(L"IsIdentityCheckNeeded").bstrVal), L"1");
    EXPECT_EQ(item(L"CyclicTimeInterval").vt, VT_UI4);
    EXPECT_EQ(item(L"CyclicTimeInterval").ulVal, 10000u);
    // Keys are case sensitive, and an unknown one leaves the variant empty.
    EXPECT_EQ(item(L"dtmname").vt, VT_EMPTY);
    EXPECT_EQ(Text(L"ABC"), L"##ABC");

    VARIANT_BOOL accepted = VARIANT_TRUE;
    EXPECT_EQ(ComPtr<IDTMBaseServices>(frame.Dtm())->SetItem(ToBstr(L"unknown"), ToVariant(L"1"), &accepted),
              static_cast<HRESULT>(0x8004020C));
    // With no room in the worker's queue, the command that follows has to be refused.
    EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDTMBaseServices::SetItem, L"MaxNumberOfWorkerQueueItems", _variant_t(0L)));
    EXPECT_FALSE(client->Execute(EUICommand::eSynchronizeOnline));

    const std::wstring name = CallForText(frame.Dtm(), &IKWZT563ZDTMAccess::GetDefaultExportedFileName);
    // Of the 24 characters, 6 are the type with its blank and 4 the extension, which leaves 14
    // that begin with 20.
    EXPECT_TRUE(name.starts_with(L"T563Z 20") && name.ends_with(L".xml") && name.size() == 24);
}

using Saving = EitherEdition<OfflineDtm>;
INSTANTIATE_FOR_BOTH_EDITIONS(Saving);

// Saves twice, once after applying 29 and once on release with 28 entered but not applied. Both
// data sets must give 29 in another DTM.
TEST_P(Saving, ReleaseSavesWhatWasAppliedAndAnotherDtmLoadsIt)
{
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"29"), L"");
    EXPECT_EQ(client->Apply(), L"Success");
    const DataSet applied = frame.SavedDataSet();
    EXPECT_EQ(client->Edit(kSegment1VoltageHigh, L"28"), L"");
    // Edits and Apply without a communication must not send anything.
    EXPECT_EQ(channel->Transcript(), Texts{});
    frame.Release();

    for (const DataSet& saved : {applied, frame.SavedDataSet()}) {
        // These eight bytes are the same for both editions and both saves. Data sets already
        // stored depend on such offsets, so a change here is a change of the format.
        EXPECT_EQ(DataSet(saved.begin() + 76, saved.begin() + 84), (DataSet{4, 0, 0, 0, 3, 0, 0, 0}));
        CFrame other;
        other.Open(saved);
        EXPECT_FALSE(other.IsDirty());
        LONG category = 0;
        const CXMLNode limit = Parse(
            CallForText(other.Dtm(), &IParameterAccess::GetParameterDescription, 1, kSegment1VoltageHigh, &category));
        EXPECT_EQ(std::stod(limit.Root().Attribute(L"value")), 29);
        const CXMLNode parameters = Parse(CallForText(other.Dtm(), &IDtmParameter::GetParameters, L"FDT"));
        EXPECT_EQ(Joined(parameters, L"/FDT/@fdt:storageState"), L"persistent;");
        EXPECT_EQ(Joined(parameters, L"//fdt:NumberData/@number"), L"20;");
        EXPECT_EQ(parameters.SelectText(L"//DtmDevice/@fdt:tag"), DeviceTypeOf(edition));
        other.Release();
        // Loading and releasing without a change must not ask the frame to save again.
        EXPECT_EQ(other.Events().Lines({L"SaveRequest", L"OnErrorMessage"}), Texts{});

        // Two missing bytes at the end are enough for the data set to be refused.
        EXPECT_THROW(CFrame().Open({saved.begin(), saved.end() - 2}), std::runtime_error);
    }
}

// Works on the DTM's own parameter document: Get reads it, Set changes a fresh copy and hands it
// back, and Identity shows what was taken. The address stands in three places, which the DTM has
// to keep equal.
class Parameters : public OfflineDtm
{
protected:
    CXMLNode Get() const { return Parse(CallForText(frame.Dtm(), &IDtmParameter::GetParameters, L"FDT")); }

    // Hands the DTM its own document with these values changed.
    bool Set(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> changes)
    {
        const CXMLNode document = Get();
        // A null value removes the node, anything else replaces its text. The query has to match a
        // node of the current document.
        for (const auto& [query, value] : changes)
            value ? document.Select(query).SetText(value) : document.Select(query).Remove();
        return CallForFlag(frame.Dtm(), &IDtmParameter::SetParameters, L"FDT", document.Xml());
    }

    // Gives the tag and then the address from its three places, such as "T563Z;20;20;20;". A place
    // that is missing from the document shortens the text.
    std::wstring Identity() const
    {
        const CXMLNode document = Get();
        return Joined(document, L"//fdt:StringData/@string") + Joined(document, L"//fdt:NumberData/@number") +
               Joined(document, L"//@thisNode") + Joined(document, L"//H1NmaVfd/@fftypes:nodeId");
    }
};

TEST_F(Parameters, AddressIsTakenFromAnyOfItsPlacesAndSaved)
{
    EXPECT_TRUE(Set({}));
    // A zero here does not count as a new address, so the other two places keep 20.
    EXPECT_TRUE(Set({{L"//H1NmaVfd/@fftypes:nodeId", L"0"}}));
    EXPECT_TRUE(Identity().starts_with(L"T563Z;20;20;"));

    // Only one of the three places is changed, and the one that differs wins over the two that
    // still say 20.
    EXPECT_TRUE(Set({{L"//@thisNode", L"17"}, {L"//DtmDevice/@fdt:tag", L"{A}"}}));
    EXPECT_EQ(Identity(), L"{A};17;17;17;");
    EXPECT_TRUE(Set({{L"//H1NmaVfd/@fftypes:nodeId", L"18"}}));
    events.Clear();
    // An unchanged document locks and unlocks the data set but asks for no save.
    EXPECT_TRUE(Set({}));
    EXPECT_EQ(events.Lines(), (Texts{L"LockDataSet", L"UnlockDataSet"}));
    // With the bus information removed, the address comes from the number alone, and the DTM
    // writes it to all three places again.
    EXPECT_TRUE(Set({{L"//fdt:NumberData/@number", L"19"}, {L"//BusInformation", nullptr}}));
    EXPECT_EQ(Identity(), L"{A};19;19;19;");
    // The events were cleared before the unchanged document, so this one request belongs to the
    // last change.
    EXPECT_EQ(events.Of(L"SaveRequest").size(), 1u);
    EXPECT_EQ(Info(L"dataSetState"), L"validModified");
}

TEST_F(Parameters, DocumentIsTakenWholeOrNotAtAll)
{
    // A number that is too low, one that is too high, nothing, and a letter. The tag sent along
    // would be acceptable by itself, but must not be taken when the address is refused.
    for (const wchar_t* address : {L"15", L"256", L"", L"x"}) {
        events.Clear();
        EXPECT_FALSE(Set({{L"//fdt:NumberData/@number", address}, {L"//DtmDevice/@fdt:tag", L"NEW"}}));
        EXPECT_EQ(events.Of(L"OnErrorMessage").back(), L"The parameter document was not accepted");
        EXPECT_EQ(Identity(), L"T563Z;20;20;20;");
    }
    EXPECT_FALSE(CallForFlag(frame.Dtm(), &IDtmParameter::SetParameters, L"FDT", L"<FDT xmlns='other'/>"));

    CFrame observed;
    observed.OpenNew(L"T563Z", L"observer");
    // The observer may open the DTM but not change it; the messages show that the user level is
    // the reason.
    EXPECT_THROW(observed.SetAddress(21), std::runtime_error);
    EXPECT_EQ(observed.Events().Of(L"OnErrorMessage"),
              (Texts{L"Permission not granted due to user level", L"The parameter document was not accepted"}));
}

} // namespace
