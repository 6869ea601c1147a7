// A user interface whose one view is built from a layout text, with a user's hands and eyes for its controls.
#pragma once

#include "tests/ui/ShellFixture.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/controls/FdtControlBase.h"
#include "ui/framework/views/ApplicationViewBase.h"

inline CXMLNode Element(const std::wstring& text)
{
    return CGlobalUtilities::LoadXMLDocument(text).Root();
}

inline std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Replaces the text of an edit field, key by key.
inline void Type(HWND field, std::wstring_view keys)
{
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    for (const wchar_t key : keys)
        SendMessageW(field, WM_CHAR, key, 0);
}

inline void PressEnter()
{
    PressKey(VK_RETURN);
    PostMessageW(GetFocus(), WM_KEYUP, VK_RETURN, 0);
    PumpMessages();
}

inline std::wstring ToolTipOf(HWND window)
{
    wchar_t text[200]{};
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = GetParent(window), .uId = UINT_PTR(window), .lpszText = text};
    for (HWND tips = nullptr; !*text && (tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr));) {
        if (GetWindowThreadProcessId(tips, nullptr) == GetCurrentThreadId())
            SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    }
    return text;
}

class ControlsFixture : public ShellFixture
{
protected:
    static constexpr int kView = 7;

    ControlsFixture()
    {
        Start();
        model->onEvent = [this](CUIEventBase& event) {
            Record(event);
            handler(event);
        };
    }

    // Windows may still report a lost focus while they go.
    void TearDown() override
    {
        model->onEvent = [](CUIEventBase&) {};
    }

    void Show(const std::wstring& controls, const std::wstring& viewAttributes = L"layoutManager='SingleColumnLayout'")
    {
        Controller().ParseLayout(Format(L"<L><NavigationArea hide='1'/><ApplicationArea enableIconTooltip='%d'>"
                                        L"<GenericView viewId='%d' %s>%s</GenericView></ApplicationArea></L>",
                                        iconTooltips, kView, viewAttributes, controls));
        Controller().ActivateView(kView);
        events.clear();
    }

    // A control that the factory does not build, or that is to be attached. Its tag is "t" and its identifier 3.
    template <class Control>
    Control& Add(const std::function<void(Control&)>& create = &Control::Create)
    {
        auto owned = std::make_unique<Control>(3, ControlContext{View(), &Controller(), iconTooltips});
        Control& added = *owned;
        added.SetTag(L"t");
        create(added);
        View().AddControl(std::move(owned));
        return added;
    }

    // ControlData for the control with the tag "t".
    void Feed(const std::wstring& attributes, const std::wstring& children = {})
    {
        Controller().SetViewData(
            kView, Format(L"<ViewData><ControlData tag='t' %s>%s</ControlData></ViewData>", attributes, children));
    }

    CApplicationViewBase& View() { return dynamic_cast<CApplicationViewBase&>(*Controller().GetView(kView)); }

    // The view's windows in the order of their creation. A value control has label, icon, editor and perhaps unit.
    HWND Window(size_t index) { return ChildrenOf(View().Hwnd()).at(index); }
    HWND Icon() { return Window(1); }
    HWND Editor(size_t index = 0) { return Window(2 + index); }

    // Alert status, icon and the icon's tooltip.
    std::wstring State()
    {
        const auto shown = reinterpret_cast<HICON>(SendMessageW(Icon(), STM_GETICON, 0, 0));
        int icon = 0;
        for (const int id : {16, 29, 30, 31, 34})
            icon = shown && shown == CSharedIcons::GetIcon(EIcon{id}) ? id : icon;
        return Format(L"%d/%d/%s", View().GetAlertStatus(), icon, ToolTipOf(Icon()));
    }

    // "x" for each marked button of a column and "-" for the others.
    std::wstring Marks(size_t count)
    {
        std::wstring marks;
        for (size_t index = 0; index < count; ++index)
            marks += SendMessageW(Editor(index), BM_GETCHECK, 0, 0) ? L'x' : L'-';
        return marks;
    }

    void AllowEditing(bool allow) { Controller().SetUserLevel(allow ? L"operator" : L"observer"); }
    void LeaveField() { SetFocus(top.Hwnd()); }
    Texts TakeEvents() { return std::exchange(events, {}); }

    bool iconTooltips = true;
    Texts events;
    std::function<void(CUIEventBase&)> handler = [](CUIEventBase&) {};

private:
    void Record(const CUIEventBase& event)
    {
        const auto record = [&](const EventSource& source, const std::wstring& value) {
            events.push_back(
                Format(L"%d from %d/%d/%s: %s", event.GetType(), source.viewId, source.controlId, source.tag, value));
        };
        if (const auto* text = dynamic_cast<const CTextDataSetEvent*>(&event))
            record(text->source, text->text + (text->valid ? L"" : L" invalid"));
        else if (const auto* bits = dynamic_cast<const CBitEnumSetEvent*>(&event))
            record(bits->source, std::to_wstring(bits->bitMask) + (bits->valid ? L"" : L" invalid"));
        else if (const auto* pick = dynamic_cast<const CComboBoxSetEvent*>(&event))
            record(pick->source, Format(L"%s at %d", pick->choice.tag, pick->selectedIndex));
        else if (const auto* option = dynamic_cast<const COptionSetEvent*>(&event))
            record(option->source, option->choice.tag);
        else if (const auto* action = dynamic_cast<const CActionEvent*>(&event))
            events.push_back(Format(L"Action %d '%s'", action->actionId, action->tag));
        else if (const auto* view = dynamic_cast<const CViewActivatedEvent*>(&event))
            events.push_back(Format(L"Activated %d", view->viewId));
    }
};
