/*
 * Takes the whole control through its life in a container: initialisation by a DTM, creation of
 * the user interface, pushes, events, layout, persistence and release. The user interface needs
 * both a window and an Init, in either order, and the fake DTM's call list shows that registration
 * and release stay paired. The model's log records what reaches the edit model, so an empty log is
 * as much a result as a filled one.
 */
#include "tests/ui/ShellFixture.h"

namespace {

using Shell = ShellFixture;

TEST_F(Shell, StartsWhenItHasBothAWindowAndADtmAndAgainInANewWindow)
{
    dtm->info = L"<DTMInfo name='DTM_NAME' state='CommunicationSet'/>";
    dtm->texts[L"DTM_NAME"] = L"Segment monitor";
    EXPECT_TRUE(Init(dtm.get()));
    EXPECT_EQ(dtm->calls, Texts{L"Register Test.UICtrl id 1"});
    // Accepted before there is a window. The state is kept for the model, which is why WasOnline
    // holds later on, but it is not passed on as an update.
    EXPECT_EQ(Push(1, L"<DTMInfo state='Online'/>"), S_OK);
    EXPECT_EQ(TakeLog(), Texts{});

    // Closing the window ends the user interface but not the registration: the second round
    // creates the interface anew, and the DTM still sees a single call.
    for (int window = 0; window < 2; ++window) {
        Embed();
        EXPECT_EQ(TakeLog(), Texts{L"CreateUI"});
        EXPECT_TRUE(FindVisibleText(top.Hwnd(), L"Segment monitor"));
        container.Close();
        EXPECT_EQ(GetWindow(container.Hwnd(), GW_CHILD), nullptr);
    }
    EXPECT_TRUE(model->WasOnline());
    EXPECT_EQ(model->GetFunctionId(), 10u);
    EXPECT_EQ(dtm->calls.size(), 1u);
}

TEST_F(Shell, RefusesAnInitWithoutDtmOrFunctionCall)
{
    Embed();
    EXPECT_FALSE(Init(nullptr));
    EXPECT_FALSE(Init(dtm.get(), L"<FDT xmlns='x-schema:Other.xml'/>"));
    EXPECT_EQ(control->Init(nullptr, nullptr, dtm.get(), nullptr), E_POINTER);
    EXPECT_EQ(control->PrepareToRelease(nullptr), E_POINTER);
    // Nothing was registered, so there is nothing to veto or give back.
    EXPECT_TRUE(PrepareToRelease());
    EXPECT_EQ(TakeLog(), Texts{});

    // This Init fails too, but unlike the refused ones it brings up the user interface and makes
    // no registration.
    dtm->offersServices = false;
    EXPECT_FALSE(Init(dtm.get()));
    EXPECT_EQ(TakeLog(), Texts{L"CreateUI"}) << "the user interface starts all the same, without texts";
    EXPECT_EQ(dtm->calls, Texts{});
}

TEST_F(Shell, AFailedInitGivesItsRegistrationAndLockBack)
{
    // Throws after the DTM has already registered the control and granted the lock.
    model->onCreateUI = [] { throw _com_error(E_FAIL); };
    Embed();
    EXPECT_FALSE(Init(dtm.get()));
    // Called before the list is compared, so that a second Unregister would show up there.
    EXPECT_TRUE(PrepareToRelease());
    EXPECT_EQ(dtm->calls, (Texts{L"Register Test.UICtrl id 1", L"Unregister id 1"}));
}

TEST_F(Shell, ReleaseCanBeVetoedAndUnlocksOnlyWhatWasGranted)
{
    dtm->grantsLock = false;
    Start();
    EXPECT_FALSE(Controller().IsEditingAllowed());
    // A veto must leave the registration alone. The list below holds a single Unregister, although
    // release is asked for three times.
    model->closable = false;
    EXPECT_FALSE(PrepareToRelease());
    model->closable = true;
    EXPECT_TRUE(PrepareToRelease());
    EXPECT_TRUE(PrepareToRelease());
    // The final 0 says that no lock is to be released, because none was granted.
    EXPECT_EQ(dtm->calls, (Texts{L"Register Test.UICtrl id 1", L"Unregister id 0"}));
    // A push after the release reports success but reaches no model.
    EXPECT_EQ(Push(6010, L"late"), S_OK);
    EXPECT_EQ(TakeLog(), Texts{});
}

// Offers a second pair of registration methods through the marker interface. They log under names
// of their own, so the list tells which interface was used.
class CExtendedDtm : public CFakeDtmObjectWith<Dual<IDtmServiceMarker, kHolmiraLibrary>>
{
    STDMETHODIMP RegisterUI(BSTR, BSTR, IDtmActiveXControl*, VARIANT_BOOL, VARIANT_BOOL* result) override
    {
        calls.push_back(L"RegisterUI");
        *result = VARIANT_TRUE;
        return S_OK;
    }
    STDMETHODIMP UnregisterUI(BSTR, VARIANT_BOOL unlock, VARIANT_BOOL*) override
    {
        calls.push_back(unlock ? L"UnregisterUI 1" : L"UnregisterUI 0");
        return S_OK;
    }
};

TEST_F(Shell, ADtmWithTheServiceMarkerIsAddressedThroughIt)
{
    const auto extended = MakeComObject<CExtendedDtm>();
    extended->texts[L"KEY"] = L"From the base services";
    EXPECT_TRUE(Init(extended.get()));
    // The object does hold a text for this key, but it is not consulted here, and the marked key
    // comes back.
    EXPECT_EQ(Controller().GetTextResource()->GetText(L"KEY"), L"##KEY");
    EXPECT_TRUE(PrepareToRelease());
    EXPECT_EQ(extended->calls, (Texts{L"RegisterUI", L"UnregisterUI 1"}));
}

TEST_F(Shell, DtmInformationSetsTheRightsAndABadPushFails)
{
    Start();
    EXPECT_TRUE(Controller().IsEditingAllowed());
    EXPECT_FALSE(Controller().IsPrivateDialogEnabled());
    EXPECT_EQ(Push(1, L"<DTMInfo userLevel='observer' isPrivateDialogEnabled='1'/>"), S_OK);
    // Attributes that are left out keep their earlier values, so this push resets neither right.
    EXPECT_EQ(Push(1, L"<DTMInfo/>"), S_OK);
    EXPECT_FALSE(Controller().IsEditingAllowed());
    EXPECT_TRUE(Controller().IsPrivateDialogEnabled());

    TakeLog();
    // VT_NULL cannot be converted to text, whereas the number 40 arrives as "40".
    VARIANT noText{};
    noText.vt = VT_NULL;
    EXPECT_EQ(Push(1, L"not XML"), E_FAIL);
    EXPECT_EQ(control->UpdateUI(700, noText), E_FAIL);
    EXPECT_EQ(control->UpdateUI(700, _variant_t(40L)), S_OK);
    EXPECT_EQ(TakeLog(), Texts{L"Update 700 40"});
}

TEST_F(Shell, PushesDuringAnEventArriveAtOnceUnlessTheyAreToBeQueued)
{
    Start();
    model->onEvent = [this](CUIEventBase&) {
        Push(500, L"a");
        Push(502, L"b");
    };
    CActionEvent event({.actionId = 1});
    Controller().HandleEvent(event);
    EXPECT_EQ(TakeLog(), (Texts{L"Action 1 2", L"Update 500 a", L"Update 502 b"}));

    // From here on a push made during an event waits until messages are pumped. The two then
    // arrive in the order in which they were made.
    control->SetQueueUpdatesWhileBusy(true);
    Controller().HandleEvent(event);
    EXPECT_EQ(TakeLog(), Texts{L"Action 1 2"});
    PumpMessages();
    EXPECT_EQ(TakeLog(), (Texts{L"Update 500 a", L"Update 502 b"}));
}

TEST_F(Shell, TheFrameMayDestroyTheControlInTheMiddleOfAClick)
{
    Start();
    Controller().GetActionArea()->AddAction(1, L"Close");
    bool aliveDuringEvent = false;
    model->onEvent = [&](CUIEventBase&) {
        PrepareToRelease();
        container.Close();
        // Kept as a bare pointer, since the next line drops the fixture's own reference. The
        // control must hold itself alive until the click is finished, or the IsBusy call would
        // touch a destroyed object.
        CUICtrl* const released = control.get();
        control.reset();
        aliveDuringEvent = released->GetController().IsBusy();
    };
    Click(FindVisibleText(top.Hwnd(), L"Close"));
    EXPECT_TRUE(aliveDuringEvent);
    EXPECT_EQ(GetWindow(container.Hwnd(), GW_CHILD), nullptr);
}

TEST_F(Shell, TheAreasAreStackedAndShareTheHeight)
{
    // Set before the start and still applied: a quarter of the 640 pixel width gives the
    // navigation pane its 160.
    Controller().SetSplitterRatio(0.25);
    Start();
    const HWND splitter = Controller().GetViewParentWindow();
    const HWND actions = Controller().GetActionArea()->GetHwnd();
    const HWND toolbar = FindByClass(top.Hwnd(), TOOLBARCLASSNAMEW);
    const HWND status = FindByClass(top.Hwnd(), L"WTL_MultiPaneStatusBar");
    const auto bottom = [](HWND window) { return RectInParent(window).bottom; };
    EXPECT_GT(PlaceOf(toolbar)[3], 16);
    EXPECT_EQ(PlaceOf(splitter)[1], bottom(toolbar));
    EXPECT_EQ(PlaceOf(actions)[1], bottom(splitter));
    EXPECT_EQ(PlaceOf(status)[1], bottom(actions));
    EXPECT_EQ(bottom(status), 480);
    EXPECT_EQ(PlaceOf(Controller().GetNavigationAreaHost()->Hwnd())[2], 160);

    // The splitter has to take over exactly the height of the two areas that are hidden next.
    const int joined = PlaceOf(toolbar)[3] + PlaceOf(splitter)[3] + PlaceOf(actions)[3];
    Controller().HideToolbar(true);
    Controller().HideActionArea(true);
    PumpMessages();
    EXPECT_EQ(PlaceOf(splitter)[3], joined);
    EXPECT_EQ(PlaceOf(toolbar)[3], 0);

    // Too low for everything: the status bar keeps the bottom edge, and the splitter shrinks to 0
    // and not below.
    PlaceWindow(container.Hwnd(), RectAt(0, 0, 300, 40));
    EXPECT_EQ(bottom(status), 40);
    EXPECT_EQ(PlaceOf(splitter)[3], 0);
}

TEST_F(Shell, OnlyTheExtentIsPersisted)
{
    SIZEL extent{5000, 3000};
    EXPECT_EQ(control->SetExtent(DVASPECT_ICON, &extent), DV_E_DVASPECT);
    EXPECT_EQ(control->SetExtent(DVASPECT_CONTENT, &extent), S_OK);
    const ComPtr<IPersistStreamInit> persistence(Unknown());
    const ComPtr<IStream> stream = host::ToStream({});
    EXPECT_EQ(persistence->Save(stream, TRUE), S_OK);
    // Two 32-bit little-endian numbers: 5000 is 0x1388 and 3000 is 0x0BB8.
    EXPECT_EQ(host::ToBytes(*stream), (host::DataSet{0x88, 0x13, 0, 0, 0xB8, 0x0B, 0, 0}));

    EXPECT_EQ(persistence->Load(host::ToStream({1, 0, 0, 0, 2, 0, 0, 0})), S_OK);
    // The stream ends inside the second number. The 9 already read must not be stored, so the
    // extent stays 1 by 2.
    EXPECT_TRUE(FAILED(persistence->Load(host::ToStream({9, 0, 0, 0, 9}))));
    control->GetContentExtent(&extent);
    EXPECT_EQ(std::pair(extent.cx, extent.cy), std::pair(1L, 2L));
}

} // namespace
