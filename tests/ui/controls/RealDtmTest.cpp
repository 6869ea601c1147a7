// What the installed DTM hands to a user interface, shown by the framework. The DTM is reached through COM alone.
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"
#include "tests/ui/controls/ControlsFixture.h"
#include "tests/ui/controls/Outline.h"

namespace {

class RealDtm : public ControlsFixture
{
protected:
    static constexpr unsigned kNodeAddress = 20;
    static constexpr int kMethodView = 1;

    void SetUp() override
    {
        // The module and the frame need the same address to find each other. No channel is set
        // yet, so a test starts offline.
        module->nodeId = kNodeAddress;
        frame.OpenNew(L"T563Z");
        frame.SetAddress(kNodeAddress);
        client = host::CDiagnosisClient::Open(frame);
    }

    void TearDown() override
    {
        // The windows go first, while the frame still holds the DTM.
        ControlsFixture::TearDown();
        frame.Release();
    }

    void GoOnline()
    {
        // The upload needs the channel, so this comes first. A failed assertion leaves only this
        // function, and the test itself goes on.
        frame.SetCommunication(channel.get());
        ASSERT_EQ(client->AwaitUpload(), L"Success");
        client->AwaitIdle();
    }

    // The texts of the windows of the method's next page; none when the method has ended.
    Texts ShowNextPage()
    {
        const CXMLNode page = client->NextMethodPage();
        // Returns before anything is activated, so the end of a method raises no event.
        if (!page)
            return {};
        // The same page serves as layout and as data: the layout makes the view, the data fills
        // it, and only then is it activated.
        Controller().ParseLayout(page.Xml());
        Controller().SetViewData(kMethodView, page.Xml());
        Controller().ActivateView(kMethodView);
        Texts texts;
        for (const HWND window : ChildrenOf(Controller().GetView(kMethodView)->GetHwnd()))
            texts.push_back(WindowText(window));
        return texts;
    }

    // Members are built in the order of their declaration, and the channel needs the module.
    const std::shared_ptr<host::CModule> module = host::MakePlant(host::EEdition::Plain);
    const std::shared_ptr<host::CSimulatedChannel> channel = MakeComObject<host::CSimulatedChannel>(module);
    host::CFrame frame;
    std::shared_ptr<host::CDiagnosisClient> client;
};

TEST_F(RealDtm, TheTreeGainsTheDevicesThatAnUploadFinds)
{
    CNavigationArea& tree = Controller().GetNavigationAreaHost()->GetNavigationArea();
    Controller().ParseLayout(client->Layout().Xml());
    // Tags of segments are multiples of 65536, here 5 * 65536, and a device adds its number, so
    // 327681 below is the first device. The handle is used again after the update, which must
    // therefore keep the item.
    const HTREEITEM segment = tree.FindItemByTag(L"327680"); // the fifth
    EXPECT_EQ(tree.Send(TVM_GETCOUNT), 11) << "the module, its two blocks and its eight segments";
    // Before the upload the label ends with a blank, where the name read from the device follows
    // later.
    EXPECT_EQ(tree.GetItemText(segment), L"Segment 5 TB ");

    GoOnline();
    tree.UpdateFromLayout(client->Layout().Xml());
    EXPECT_EQ(tree.GetItemText(segment), L"Segment 5 TB SEGMENT_5");
    EXPECT_EQ(Outline(tree, segment), L"Device #1 [LAS], Device #2, Device #3");
    tree.Send(TVM_SELECTITEM, TVGN_CARET, tree.FindItemByTag(L"327681"));
    EXPECT_EQ(TakeLog(), Texts{L"Request 1004"});
}

TEST_F(RealDtm, AMethodIsRunByClickingThroughItsPages)
{
    GoOnline();
    // Set before the first click, since the answer is given while the click is handled. The cast
    // passes over other events, such as the activation of a page, and the tag of the button is the
    // answer.
    handler = [&](CUIEventBase& event) {
        if (const auto* action = dynamic_cast<const CActionEvent*>(&event))
            client->AnswerMethod(action->tag);
    };
    ASSERT_TRUE(client->StartMethod(L"m_set_date_time"));
    EXPECT_EQ(ShowNextPage().at(0), L"Set Date and Time");
    Click(FindVisibleText(top.Hwnd(), L"OK"));
    EXPECT_EQ(ShowNextPage(), (Texts{L"Set Date and Time",
                                     L"Set the module's date and time to the local date and time of this computer?",
                                     L"OK", L"Cancel"}));
    Click(FindVisibleText(top.Hwnd(), L"OK"));
    EXPECT_EQ(ShowNextPage(), Texts{});

    // Two activations for three calls of ShowNextPage, because the last one found no page.
    EXPECT_EQ(TakeEvents(), (Texts{L"Activated 1", L"Action -1 'ok'", L"Activated 1", L"Action -1 'ok'"}));
    const auto isWrite = [](const std::wstring& request) { return request.starts_with(L"FmsWriteRequest"); };
    // Both pages were confirmed, but the module must be written to just once.
    EXPECT_EQ(std::ranges::count_if(channel->Transcript(), isWrite), 1);
}

} // namespace
