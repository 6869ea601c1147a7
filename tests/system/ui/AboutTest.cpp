// The About control on the installed DTM, in our frame's window and in the system's container.
#include "base/xml/XmlLoader.h"
#include "host/frame/Frame.h"
#include "tests/support/Desktop.h"
#include "tests/support/SystemContainer.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

// Every test starts with a new DTM that offers function 10, the one that `call` asks for.
class AboutFunction : public testing::Test
{
protected:
    void SetUp() override
    {
        frame.OpenNew(L"T563Z");
        const CXMLNode functions = GetXMLLoader().LoadFromString(frame.GetFunctions());
        // A fatal failure here keeps the test's body from running.
        ASSERT_TRUE(functions.SelectWhere(L"//*", L"functionId", L"10"));
    }

    static void ExpectIdentity(HWND window)
    {
        // Lets the control's pending messages be handled before its texts are searched.
        PumpMessages();
        EXPECT_TRUE(FindVisibleText(window, L"Version: 2.5"));
        EXPECT_TRUE(FindVisibleText(window, L"Copyright © KWZ. All rights reserved."));
        EXPECT_FALSE(FindDescendant(window, [](HWND child) { return WindowText(child).starts_with(L"##"); }));
    }

    CTopWindow top;
    CFrame frame;
    const std::wstring call = FunctionCall(10);
};

TEST_F(AboutFunction, TwoOpenAtOnceAndEachClosesByItsOwnButton)
{
    const std::wstring first = frame.ShowControl(call, top.Hwnd());
    const std::wstring second = frame.ShowControl(call, top.Hwnd());
    for (const std::wstring& invokeId : {first, second}) {
        ExpectIdentity(frame.ControlWindow(invokeId));
        // On the second pass the first control is already closed, so this also shows that one open
        // control is enough to keep the frame locked.
        EXPECT_TRUE(frame.Container().locked);
        Click(FindVisibleText(frame.ControlWindow(invokeId), L"Close"));
        // The id tells which control has closed; with two alike on the screen, only this shows
        // that the button belonged to the right one.
        EXPECT_EQ(frame.Events().Await(L"OnApplicationClosed"), invokeId);
        EXPECT_EQ(frame.ControlWindow(invokeId), nullptr);
    }
    EXPECT_FALSE(frame.Container().locked);
    frame.Release();
}

TEST_F(AboutFunction, ReleasingTheDtmClosesIt)
{
    frame.ShowControl(call, top.Hwnd());
    frame.Release();
    // Nobody has pressed Close here: the release alone must report the closing, just once, and
    // lift the lock.
    EXPECT_EQ(frame.Events().Of(L"OnApplicationClosed").size(), 1u);
    EXPECT_FALSE(frame.Container().locked);
}

TEST_F(AboutFunction, WorksInTheSystemsContainerWithInitBeforeOrAfterActivation)
{
    // A container may open the control before or after it gives it a window. Each pass makes a new
    // control and takes one of the two orders.
    for (const bool initFirst : {true, false}) {
        ComPtr<IDtmActiveXControl> control;
        CheckResult(
            control.CreateInstance(CallForText(frame.Dtm(), &IDtmActiveXInformation::GetActiveXProgId, call).c_str()));
        HWND container = initFirst ? nullptr : EmbedInSystemContainer(top.Hwnd(), control);
        const std::wstring invokeId = frame.OpenControl(call, control);
        if (initFirst)
            container = EmbedInSystemContainer(top.Hwnd(), control);

        ExpectIdentity(container);
        PlaceWindow(container, RectAt(0, 0, 500, 400));
        // The control's window is the container's first child and must follow the container's new
        // size.
        EXPECT_EQ(PlaceOf(GetWindow(container, GW_CHILD)), (Place{0, 0, 500, 400}));
        Click(FindVisibleText(container, L"Close"));
        // The closing has to be reported while the container still exists, so the window is
        // destroyed only afterwards.
        EXPECT_EQ(frame.Events().Await(L"OnApplicationClosed"), invokeId);
        DestroyWindow(container);
    }
    frame.Release();
}

} // namespace
