/*
 * Puts a generic application view into a running shell and checks how it treats the controls and
 * tooltips it is given. The fake controls write to the log of the fixture's model, so one list
 * shows what was called and in which order, and TakeLog empties it between steps. Tooltip
 * behaviour is observed from outside, by subclassing the real tooltip window and counting the
 * mouse messages relayed to it.
 */
#include "tests/ui/ShellFixture.h"
#include "ui/framework/views/GenericApplicationView.h"

namespace {

struct FakeControl : IFdtControl
{
    FakeControl(int id, std::wstring tag, Texts& log) : id(id), tag(std::move(tag)), log(log) {}

    void Create() override {}
    void Destroy() override { log.push_back(L"Destroy " + tag); }
    void SetLabel(const std::wstring&) override {}
    std::wstring GetTypeName() const override { return L"Fake"; }
    int GetControlId() const override { return id; }
    std::wstring GetTag() const override { return tag; }
    void SetViewId(int) override {}
    void SetControlData(const CXMLNode& data) override { log.push_back(tag + L"=" + data.Attribute(L"value")); }
    int GetAlertStatus() const override { return status; }
    void UpdateEnabledState() override { log.push_back(L"Enable " + tag); }

    int id;
    std::wstring tag;
    // Belongs to the fixture's model and is held by reference, so the model has to outlive the
    // control.
    Texts& log;
    int status = -1;
};

class ApplicationView : public ShellFixture
{
protected:
    void SetUp() override
    {
        Start(L"<L><ApplicationArea><GenericView viewId='3'/></ApplicationArea></L>");
        // The cast to a reference throws when view 3 is of another class, so the failure shows
        // here and not later as a null pointer.
        view = &dynamic_cast<CGenericApplicationView&>(*Controller().GetView(3));
    }

    FakeControl* Add(int id, std::wstring tag)
    {
        auto fake = std::make_unique<FakeControl>(id, std::move(tag), model->log);
        // Taken before the move empties the smart pointer. It is good for as long as the view
        // keeps the control.
        FakeControl* const added = fake.get();
        view->AddControl(std::move(fake));
        return added;
    }

    CGenericApplicationView* view = nullptr;
};

TEST_F(ApplicationView, ControlsAreServedInTheOrderOfTheirIdentifiersByLiteralTag)
{
    Add(7, L"it's");
    Add(1, L"b");
    Add(1, L"twin");
    Add(-1, L"absent");
    // The second control with identifier 1 is turned away and destroyed; the first one keeps its
    // place.
    EXPECT_EQ(TakeLog(), Texts{L"Destroy twin"});
    // Identifier -1 comes after 1 and 7, as it would in an unsigned comparison.
    EXPECT_EQ(view->GetListOfControls(), L"<ListOfControls id=\"3\"><Control tag=\"b\"/><Control tag=\"it&apos;s\"/>"
                                         L"<Control tag=\"absent\"/></ListOfControls>");

    // Cut-off XML reaches no control, so the log below holds nothing from this call.
    Controller().SetViewData(3, L"<ViewData><ControlData tag='b'");
    // Values arrive in identifier order, not document order. For b the first match at any depth
    // counts, so it gets 2 and not 3, and the control without data is not called.
    Controller().SetViewData(3,
                             L"<ViewData><ControlData tag=\"it's\" value='1'/><G><ControlData tag='b' value='2'/></G>"
                             L"<ControlData tag='b' value='3'/></ViewData>");
    EXPECT_EQ(TakeLog(), (Texts{L"b=2", L"it's=1"}));

    Controller().SetUserLevel(L"operator");
    Controller().SetUserLevel(L"observer");
    EXPECT_EQ(TakeLog(), (Texts{L"Enable b", L"Enable it's", L"Enable absent"}));
}

TEST_F(ApplicationView, TheHighestAlertStatusIsReportedWhenItChanges)
{
    FakeControl* const first = Add(1, L"a");
    FakeControl* const second = Add(2, L"b");
    view->UpdateAlertStatus(1);
    first->status = 4;
    second->status = 1;
    view->UpdateAlertStatus(2);
    // A single alert is expected for both calls: the first must already find 4 on the other
    // control, and the second then changes nothing.
    view->UpdateAlertStatus(1);
    EXPECT_EQ(view->GetAlertStatus(), 4);
    EXPECT_EQ(TakeLog(), Texts{L"Alert 3"});
}

struct RelayCounter : CWindow
{
    int relayed = 0;
    MessageResult OnMessage(const Message& message) override
    {
        relayed += message.id == TTM_RELAYEVENT;
        // Leaves the message to the tooltip window, which goes on working while it is counted.
        return kNotHandled;
    }

    // Listens to the tooltip window that has a tip for the child of the view, and returns that tip.
    std::wstring FindTip(HWND view, HWND child)
    {
        wchar_t text[80]{};
        TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = view, .uId = UINT_PTR(child), .lpszText = text};
        // Walks the top-level tooltip windows, each search starting after the last hit. The loop
        // stops with the matching window still subclassed, so later Send calls go to it.
        for (HWND window = nullptr; !*text && (window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr));) {
            Unsubclass();
            Subclass(window);
            Send(TTM_GETTEXTW, std::size(text), &tool);
        }
        return text;
    }
};

TEST_F(ApplicationView, AWindowHasOneTooltipThatHearsTheMouseWhileTheViewIsActive)
{
    const HWND child = MakeWindow({WC_EDITW, view->Hwnd()});
    view->SetToolTip(child, L"first");
    view->SetToolTip(child, L"second");

    RelayCounter tips;
    EXPECT_EQ(tips.FindTip(view->Hwnd(), child), L"second");
    EXPECT_EQ(tips.Send(TTM_GETTOOLCOUNT), 1);

    const auto relayedOver = [&](HWND window) {
        // Drains older messages before the counter is cleared, so that just the one mouse move is
        // counted.
        PumpMessages();
        tips.relayed = 0;
        PostMessageW(window, WM_MOUSEMOVE, 0, 0);
        PumpMessages();
        return tips.relayed;
    };
    EXPECT_EQ(relayedOver(child), 0);
    view->Activate();
    // A repeated activation must not add a second listener, which would make the count below 2.
    view->Activate();
    EXPECT_EQ(relayedOver(child), 1);
    EXPECT_EQ(relayedOver(view->Hwnd()), 0);
    view->Deactivate();
    EXPECT_EQ(relayedOver(child), 0);
    view->RemoveToolTip(child);
    EXPECT_EQ(tips.Send(TTM_GETTOOLCOUNT), 0);
}

TEST_F(ApplicationView, ClosingAnotherControlOfTheDtmLeavesThisOneItsPushesAndTooltips)
{
    const HWND child = MakeWindow({WC_EDITW, view->Hwnd()});
    view->SetToolTip(child, L"tip");
    view->Activate();

    // Declared before the callback that captures it by reference; it is filled before Init runs
    // that callback.
    std::shared_ptr<CUICtrl> other;
    auto otherModel = std::make_unique<CRecordingEditModel>();
    otherModel->onCreateUI = [&] {
        other->GetController().ParseLayout(L"<L><ApplicationArea><GenericView viewId='3'/></ApplicationArea></L>");
        other->GetController().ActivateView(3);
    };
    other = MakeComObject<CUICtrl>(kControl, std::move(otherModel));
    IUnknown* const otherUnknown = static_cast<IOleObject*>(other.get());
    CControlHost otherContainer;
    otherContainer.Create(top.Hwnd(), RectAt(0, 0, 300, 200));
    otherContainer.Embed(otherUnknown);
    ASSERT_TRUE(host::CallForFlag(otherUnknown, &IDtmActiveXControl::Init, L"two", host::FunctionCall(10), dtm.get()));
    PumpMessages();
    EXPECT_TRUE(host::CallForFlag(otherUnknown, &IDtmActiveXControl::PrepareToRelease));
    otherContainer.Close();
    // Both controls registered, but only the closed one unregisters.
    EXPECT_EQ(dtm->calls, (Texts{L"Register Test.UICtrl id 1", L"Register Test.UICtrl two 1", L"Unregister two 1"}));

    EXPECT_EQ(Push(500, L"a"), S_OK);
    EXPECT_EQ(TakeLog(), Texts{L"Update 500 a"});
    RelayCounter tips;
    ASSERT_EQ(tips.FindTip(view->Hwnd(), child), L"tip");
    PostMessageW(child, WM_MOUSEMOVE, 0, 0);
    PumpMessages();
    // The other control had a view 3 of its own, and closing it must not stop the relaying for
    // this one.
    EXPECT_EQ(tips.relayed, 1);
}

} // namespace
