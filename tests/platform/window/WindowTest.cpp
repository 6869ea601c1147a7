#include "platform/window/Dialog.h"
#include "platform/window/EditCommands.h"
#include "platform/window/MessageHook.h"
#include "platform/window/Scroller.h"
#include "platform/window/SplitterWindow.h"
#include "tests/support/Desktop.h"

#include <gtest/gtest.h>

namespace {

template <class Base = CWindow>
struct Scripted : Base
{
    using Base::Base;
    std::function<MessageResult(const Message&)> handler;
    MessageResult OnMessage(const Message& message) override { return handler ? handler(message) : kNotHandled; }
};

class Windows : public testing::Test
{
protected:
    HWND Child(const wchar_t* className, RECT rect = RectAt(0, 0, 80, 20), HWND parent = nullptr)
    {
        return MakeWindow({className, parent ? parent : top.Hwnd(), WS_CHILD | WS_VISIBLE, 0, rect, L"text"});
    }

    CTopWindow top;
};

TEST_F(Windows, SubclassesComeAndGoInAnyOrderAndLeaveTheWindow)
{
    const HWND edit = Child(WC_EDITW);
    auto first = std::make_unique<Scripted<>>();
    auto second = std::make_unique<Scripted<>>();
    first->handler = [](const Message& m) { return m.id == WM_APP ? MessageResult(1) : kNotHandled; };
    second->handler = [edit](const Message& m) { return HandleEditCommand(edit, m); };
    ASSERT_TRUE(first->Subclass(edit) && second->Subclass(edit));
    EXPECT_EQ(SendMessageW(edit, WM_APP, 0, 0), 1);

    first.reset();
    EXPECT_EQ(SendMessageW(edit, WM_APP, 0, 0), 0);
    EXPECT_EQ(WindowText(edit), L"text");
    SendMessageW(edit, WM_COMMAND, 0xE121, 0);
    EXPECT_EQ(WindowText(edit), L"");
    second.reset();
    EXPECT_TRUE(IsWindow(edit));
}

TEST_F(Windows, AHandlerMayThrowOrDeleteItsOwnObject)
{
    auto window = std::make_unique<Scripted<>>();
    ASSERT_TRUE(window->Create({RegisterWindowClass({L"OurEdit", WC_EDITW}), top.Hwnd()}));
    const HWND handle = window->Hwnd();
    window->handler = [](const Message&) -> MessageResult { throw std::runtime_error("handler"); };
    SetText(handle, L"default processing");
    EXPECT_EQ(WindowText(handle), L"default processing");

    window->handler = [owner = &window](const Message&) {
        owner->reset();
        return kNotHandled;
    };
    SendMessageW(handle, WM_APP, 0, 0);
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(Windows, ADialogReflectsByHandleAndHasTheSizeThatWasForetold)
{
    static constexpr DialogItem kItems[] = {{0, WC_BUTTONW, L"One", WS_VISIBLE, 0, 0, 40, 12},
                                            {0, WC_BUTTONW, L"Two", WS_VISIBLE, 0, 20, 40, 12}};
    static constexpr DialogTemplate kTemplate{WS_CHILD | WS_VISIBLE, 0, 200, 100, L"MS Shell Dlg", kItems};
    Scripted<CDialog> dialog(kTemplate);
    ASSERT_TRUE(dialog.Create(top.Hwnd()));
    EXPECT_EQ(PlaceOf(dialog.Hwnd()), (Place{0, 0, int(DialogSize(kTemplate).cx), int(DialogSize(kTemplate).cy)}));

    dialog.handler = [&](const Message& m) { return ReflectNotification(dialog.Hwnd(), m); };
    int clicks = 0;
    Scripted<> two;
    two.Subclass(FindVisibleText(dialog.Hwnd(), L"Two"));
    two.handler = [&](const Message& m) {
        clicks += m.IsReflectedCommand(BN_CLICKED);
        return kNotHandled;
    };
    Click(FindVisibleText(dialog.Hwnd(), L"One"));
    Click(two.Hwnd());
    EXPECT_EQ(clicks, 1);
    // No child answers for its colours, so the dialog's own still apply.
    EXPECT_NE(dialog.Send(WM_CTLCOLORSTATIC, 0, two.Hwnd()), 0);
}

TEST_F(Windows, ADialogWhoseItemCannotBeCreatedLeavesNoWindow)
{
    static constexpr DialogItem kItems[] = {{1, L"NoSuchClass", L"", WS_VISIBLE, 0, 0, 40, 12}};
    static constexpr DialogTemplate kTemplate{WS_CHILD, 0, 200, 100, L"MS Shell Dlg", kItems};
    CDialog dialog(kTemplate);
    EXPECT_FALSE(dialog.Create(top.Hwnd()));
    EXPECT_EQ(GetWindow(top.Hwnd(), GW_CHILD), nullptr);
}

TEST_F(Windows, TheSplitterFollowsDraggingResizingAndSinglePaneMode)
{
    CSplitterWindow splitter;
    ASSERT_TRUE(splitter.Create(top.Hwnd()));
    ModifyExStyle(splitter.Hwnd(), WS_EX_CLIENTEDGE, 0);
    PlaceWindow(splitter.Hwnd(), RectAt(0, 0, 406, 100));
    const HWND left = Child(WC_STATICW, {}, splitter.Hwnd());
    const HWND right = Child(WC_STATICW, {}, splitter.Hwnd());
    splitter.SetPane(EPane::Left, left);
    splitter.SetPane(EPane::Right, right);
    EXPECT_EQ(PlaceOf(right), (Place{206, 0, 200, 100}));

    splitter.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(202, 50));
    splitter.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(102, 50));
    EXPECT_EQ(splitter.GetPosition(), 200) << "only the outline moves while the button is down";
    splitter.Send(WM_LBUTTONUP, 0, MAKELPARAM(102, 50));
    EXPECT_EQ(PlaceOf(left), (Place{0, 0, 100, 100}));

    PlaceWindow(splitter.Hwnd(), {});
    PlaceWindow(splitter.Hwnd(), RectAt(0, 0, 806, 100));
    EXPECT_EQ(splitter.GetPosition(), 200);

    splitter.SetSinglePane(EPane::Right);
    EXPECT_FALSE(IsWindowVisible(left));
    EXPECT_EQ(PlaceOf(right), (Place{0, 0, 806, 100}));
    splitter.SetSinglePane(std::nullopt);
    EXPECT_TRUE(IsWindowVisible(left));
}

TEST_F(Windows, ScrollingMovesTheChildrenWithinTheContent)
{
    Scripted<> view;
    CScroller scroller(view);
    view.Create({.className = RegisterWindowClass({L"View"}), .parent = top.Hwnd(), .rect = RectAt(0, 0, 300, 200)});
    view.handler = [&](const Message& m) { return scroller.OnMessage(m); };
    const HWND child = Child(WC_STATICW, RectAt(0, 500, 80, 20), view.Hwnd());
    scroller.SetContentSize({100, 1000});
    EXPECT_EQ(WindowStyle(view.Hwnd()) & (WS_VSCROLL | WS_HSCROLL), DWORD{WS_VSCROLL});

    for (const auto& [request, childTop] : {std::pair{SB_LINEDOWN, 490}, {SB_PAGEDOWN, 390}, {SB_BOTTOM, -300}}) {
        view.Send(WM_VSCROLL, request);
        EXPECT_EQ(PlaceOf(child)[1], childTop);
    }
    view.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_EQ(scroller.GetOffset().y, 770);

    PlaceWindow(view.Hwnd(), RectAt(0, 0, 300, 400));
    EXPECT_EQ(scroller.GetOffset().y, 600);
    scroller.SetContentSize({100, 100});
    EXPECT_EQ(PlaceOf(child)[1], 500);
    EXPECT_EQ(WindowStyle(view.Hwnd()) & WS_VSCROLL, 0u);
    view.handler = nullptr;
}

TEST_F(Windows, AHookSeesEachRemovedMessageOnceAndMayEndAnother)
{
    int seen = 0;
    std::optional<CMessageHook> first, second;
    first.emplace([&](MSG& message) {
        if (message.message == WM_APP + 1)
            second.reset();
    });
    second.emplace([&](MSG& message) { seen += message.message >= WM_APP; });
    PostMessageW(top.Hwnd(), WM_APP, 0, 0);
    PostMessageW(top.Hwnd(), WM_APP + 1, 0, 0);
    MSG peeked;
    PeekMessageW(&peeked, nullptr, WM_APP, WM_APP, PM_NOREMOVE);
    PumpMessages();
    EXPECT_EQ(seen, 1);
}

} // namespace
