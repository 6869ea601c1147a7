// The registered About library, on a fake DTM. No page is drawn without a browser engine, so the navigation rules are
// tested by raising the browser's events ourselves.
#include "host/frame/Frame.h"
#include "platform/window/Gdi.h"
#include "tests/support/Desktop.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FakeDtmObject.h"
#include "ui/about/AboutView.h"
#include "ui/about/DocHostUIHandlerImpl.h"
#include "ui/about/NavigationRules.h"
#include "ui/framework/DtmItems.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/shell/UIController.h"

#include <exdispid.h>
#include <gtest/gtest.h>

using host::Texts;

namespace {

constexpr wchar_t kProgId[] = L"KWZT563ZDTM_AboutUI.UICtrl";
constexpr wchar_t kLibrary[] = L"KWZT563ZDTM_AboutUI.dll";
// An interface identifier that also serves as the class identifier of the interface's proxy, as
// the registration test checks.
constexpr IID kUICtrl{0x07AF4533, 0x5F21, 0x4FAA, {0x96, 0x93, 0xB2, 0x8D, 0x1D, 0x23, 0xEE, 0x0D}};

// Finds the class through its registered name, so the library must be registered on the machine
// before these tests run.
ComPtr<IUnknown> CreateAbout()
{
    ComPtr<IUnknown> control;
    CheckResult(control.CreateInstance(kProgId));
    return control;
}

// The reference that a successful query adds is held by the local pointer and released on return.
bool Offers(IUnknown* object, REFIID id)
{
    ComPtr<IUnknown> part;
    return SUCCEEDED(object->QueryInterface(id, reinterpret_cast<void**>(&part)));
}

// Takes the calls of Navigate2 in place of the browser: Wine's would ignore the new window, navigate the view itself,
// and the view would refuse that again. Records "address flags frame".
class NavigationRecorder
{
public:
    // The first word of a COM object points to its table of methods. The constructor copies that
    // table, replaces one entry in the copy and lets this one browser use the copy. The original
    // table, which other browser objects may share, is not written to, and the remaining methods
    // work as before.
    explicit NavigationRecorder(const ComPtr<IWebBrowser2>& browser)
        : m_browser(browser), m_table(*reinterpret_cast<void***>(browser.GetInterfacePtr()))
    {
        std::copy_n(m_table, m_copy.size(), m_copy.begin());
        m_copy[kNavigate2] = reinterpret_cast<void*>(&Record);
        *reinterpret_cast<void***>(m_browser.GetInterfacePtr()) = m_copy.data();
        // Record is static and can reach the list only through this static pointer, so just one
        // recorder may exist at a time.
        s_calls = &calls;
    }
    // The browser points into this object's m_copy, so the recorder must stay where it was built.
    // Deleting the copy constructor rules out moving as well.
    NavigationRecorder(const NavigationRecorder&) = delete;
    // The original table must be back before m_copy disappears. The reference in m_browser
    // guarantees that the browser still exists at this moment.
    ~NavigationRecorder()
    {
        *reinterpret_cast<void***>(m_browser.GetInterfacePtr()) = m_table;
        s_calls = nullptr;
    }

    Texts calls;

private:
    // After those of IDispatch, IWebBrowser and IWebBrowserApp; IWebBrowser2 adds 19 to them.
    static constexpr size_t kNavigate2 = 7 + 25 + 20;

    // COM passes the object as a hidden first argument, so a static function with that argument
    // spelled out and the same calling convention fits the table entry.
    static HRESULT STDMETHODCALLTYPE Record(IWebBrowser2*, VARIANT* address, VARIANT* flags, VARIANT* frame, VARIANT*,
                                            VARIANT*)
    {
        // Flags of a type other than VT_INT are written as -1, so that an unexpected type shows up
        // in the comparison and no wrong union member is read.
        s_calls->push_back(
            Format(L"%s %d %s", VariantText(*address), flags->vt == VT_INT ? flags->intVal : -1, VariantText(*frame)));
        return S_OK;
    }

    static inline Texts* s_calls = nullptr;
    const ComPtr<IWebBrowser2> m_browser;
    void** const m_table;
    // kNavigate2 is 52, counted from zero, and is the first of the 19 entries of IWebBrowser2. The
    // whole table therefore has 52 + 19 = 71 entries, with 70 as the last index.
    std::array<void*, kNavigate2 + 19> m_copy{};
};

class About : public testing::Test
{
protected:
    About()
    {
        dtm->items = {
            {L"DTMName", L"T563Z DTM"}, {L"DTMVersion", L"Version: 2.5"}, {L"ABOUT_VIEW_URL", L"C:\\A b\\About.htm"}};
        dtm->texts = {{L"BUTTON_LABEL_CLOSE", L"Close"}};
    }

    void Open(CControlHost& container, const std::wstring& invokeId)
    {
        container.Create(top.Hwnd(), ClientRect(top.Hwnd()));
        container.Embed(CreateAbout());
        // A failed assertion returns from Open only; the calling test goes on.
        ASSERT_TRUE(host::CallForFlag(container.GetControl(), &IDtmActiveXControl::Init, invokeId,
                                      host::FunctionCall(10), dtm.get()));
        PumpMessages();
    }

    // Asks the view whether its browser may go to an address, as the browser does.
    static bool MayNavigate(CAboutView& view, std::wstring_view address)
    {
        ComPtr<IConnectionPoint> events;
        ComPtr<IEnumConnections> connections;
        CONNECTDATA first{};
        // The view listens to its browser through a connection point. Asking the browser for its
        // first listener gives the object that receives the real events, so the answer comes from
        // the view's own handler.
        CheckResult(ComPtr<IConnectionPointContainer>(view.GetControl(CAboutView::kBrowser))
                        ->FindConnectionPoint(__uuidof(DWebBrowserEvents2), &events));
        CheckResult(events->EnumConnections(&connections));
        CheckResult(connections->Next(1, &first, nullptr)); // not released: Wine adds no reference here

        _variant_t url = ToVariant(address);
        VARIANT_BOOL cancel = VARIANT_FALSE;
        // IDispatch takes arguments last first. BeforeNavigate2 has seven, so index 0 is the last
        // one, Cancel, and index 5 is the second, the address. Both go by reference, and Cancel
        // carries the answer back. The others stay VT_EMPTY.
        VARIANT lastFirst[7]{};
        lastFirst[0].vt = VT_BYREF | VT_BOOL;
        lastFirst[0].pboolVal = &cancel;
        lastFirst[5].vt = VT_BYREF | VT_VARIANT;
        lastFirst[5].pvarVal = &url;
        DISPPARAMS arguments{lastFirst, nullptr, 7, 0};
        CheckResult(
            ComPtr<IDispatch>(first.pUnk)
                ->Invoke(DISPID_BEFORENAVIGATE2, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr));
        // A handler that leaves the flag alone has allowed the navigation, because it started as
        // VARIANT_FALSE.
        return !cancel;
    }

    CTopWindow top;
    std::shared_ptr<CFakeDtmObject> dtm = MakeComObject<CFakeDtmObject>();
};

TEST_F(About, IsRegisteredAsAControlWithItsOwnProxy)
{
    const std::wstring key = L"CLSID\\{3D6942F2-2AF4-4AC1-BF93-6EA42DF2284C}";
    const auto read = [](const std::wstring& path) {
        return CGlobalUtilities::ReadRegistryString(HKEY_CLASSES_ROOT, path, L"");
    };
    EXPECT_EQ(read(key), L"KWZT563ZDTM_AboutUI.UICtrl Class");
    EXPECT_EQ(read(key + L"\\MiscStatus\\1"), L"131473");
    EXPECT_EQ(read(key + L"\\TypeLib"), L"{A0DC4905-A7EE-49EC-8D64-CB4AC6F62597}");
    EXPECT_EQ(read(L"AppID\\{05BB27A0-D570-434E-8CF6-EBDC49897D8A}"), L"DTMInformationUI");
    EXPECT_EQ(read(L"Interface\\" + GuidText(kUICtrl) + L"\\ProxyStubClsid32"), GuidText(kUICtrl));
    ComPtr<IPSFactoryBuffer> proxies;
    // Goes beyond the registry texts: COM must be able to load the library under this identifier
    // and get a proxy factory from it.
    EXPECT_EQ(CoGetClassObject(kUICtrl, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&proxies)), S_OK);
}

TEST_F(About, OffersTheInterfacesOfAControlThatFiresNoEvents)
{
    const ComPtr<IUnknown> control = CreateAbout();
    for (const IID& id : {kUICtrl,
                          IID_IViewObjectEx,
                          IID_IViewObject2,
                          IID_IViewObject,
                          IID_IOleInPlaceObjectWindowless,
                          IID_IOleInPlaceObject,
                          IID_IOleWindow,
                          IID_IOleInPlaceActiveObject,
                          IID_IOleControl,
                          IID_IOleObject,
                          IID_IPersistStreamInit,
                          IID_IPersist,
                          IID_ISupportErrorInfo,
                          IID_ISpecifyPropertyPages,
                          IID_IQuickActivate,
                          IID_IPersistStorage,
                          IID_IDataObject,
                          IID_IProvideClassInfo,
                          IID_IProvideClassInfo2,
                          IID_IUpdateUI,
                          IID_IDtmActiveXControl})
        EXPECT_TRUE(Offers(control, id)) << GuidText(id);
    // Fails if either interface is offered. A container looks for events through
    // IConnectionPointContainer, so its absence says that there are none.
    EXPECT_FALSE(Offers(control, IID_IConnectionPointContainer) || Offers(control, IID_IPersistPropertyBag));

    DISPID member = 0;
    // GetIDsOfNames wants pointers to writable text, hence the array in place of a literal.
    wchar_t name[] = L"UpdateUI";
    wchar_t* names[] = {name};
    EXPECT_EQ(ComPtr<IDispatch>(control)->GetIDsOfNames(IID_NULL, names, 1, 0, &member), S_OK);
    ComPtr<ITypeInfo> coclass;
    EXPECT_EQ(ComPtr<IProvideClassInfo>(control)->GetClassInfo(&coclass), S_OK);
}

TEST_F(About, ShowsTheDtmsIdentityFollowsItsLanguageAndAsksToClose)
{
    CControlHost container;
    Open(container, L"id");
    for (const wchar_t* text : {L"T563Z DTM", L"Version: 2.5", L"##ABOUTUI_COPYRIGHT", L"Close"})
        EXPECT_TRUE(FindVisibleText(top.Hwnd(), text)) << text;
    EXPECT_FALSE(IsWindowVisible(FindByClass(top.Hwnd(), WC_TREEVIEWW)));
    const HWND button = FindVisibleText(top.Hwnd(), L"Close");
    const RECT view = ClientRect(GetParent(button));
    // The button is 100 by 28 and starts 110 from the right edge and 40 from the bottom, which
    // leaves margins of 10 and 12.
    EXPECT_EQ(PlaceOf(button), (Place{Width(view) - 110, Height(view) - 40, 100, 28}));

    // Changing the fake's texts alters nothing on the screen by itself; the control reads them
    // again when it is told that the language changed.
    dtm->texts = {{L"BUTTON_LABEL_CLOSE", L"Zu"}, {L"ABOUTUI_COPYRIGHT", L"Urheber"}};
    const ComPtr<IUpdateUI> updates(container.GetControl());
    updates->UpdateUI(1, ToVariant(L"<DTMInfo languageChanged='true'/>"));
    // The value 'true' does not count as a set flag, so the old caption stays. The next update
    // shows that '1' does.
    EXPECT_EQ(WindowText(button), L"Close");
    updates->UpdateUI(1, ToVariant(L"<DTMInfo languageChanged='1'/>"));
    EXPECT_EQ(WindowText(button), L"Zu");
    EXPECT_TRUE(FindVisibleText(top.Hwnd(), L"Urheber"));

    // Releases the control from within its own close request, while the button's click is still
    // being handled.
    dtm->onCloseRequest = [&] {
        host::CallForFlag(container.GetControl(), &IDtmActiveXControl::PrepareToRelease);
        container.Close();
    };
    Click(button);
    // The control registers with a lock, and the release that runs inside the close request
    // unlocks it again.
    EXPECT_EQ(dtm->calls, (Texts{L"Register KWZT563ZDTM_AboutUI.UICtrl id 1", L"Close id", L"Unregister id 1"}));
}

TEST_F(About, ClosingOneOfTwoLeavesTheOtherItsIconsAndKeysAndTheLastFreesTheLibrary)
{
    CControlHost first, second;
    Open(first, L"one");
    Open(second, L"two");
    // The step through void (*)() avoids the compiler warning about casting between unlike
    // function types. GetModuleHandleW adds no reference, so the library can still be unloaded,
    // and canUnload must not be called after that.
    const auto canUnload = reinterpret_cast<LPFNCANUNLOADNOW>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(kLibrary), "DllCanUnloadNow")));
    first.Destroy();
    EXPECT_EQ(canUnload(), S_FALSE);

    const HWND bar = FindByClass(second.Hwnd(), L"WTL_MultiPaneStatusBar");
    // Copying works only while the handle is valid, so this shows that closing the first control
    // did not destroy an icon that the second one still displays.
    const UniqueIcon copy(CopyIcon(reinterpret_cast<HICON>(SendMessageW(bar, SB_GETICON, 0, 0))));
    EXPECT_TRUE(copy);
    const HWND button = FindVisibleText(second.Hwnd(), L"Close");
    // With TRUE as the last argument, the first one is the window that gets the focus. The Enter
    // key then has to reach the second control's button although the first control is gone.
    SendMessageW(GetParent(button), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
    PressKey(VK_RETURN);
    EXPECT_EQ(dtm->calls.back(), L"Close two");

    second.Destroy();
    PumpMessages();
    EXPECT_EQ(canUnload(), S_OK);
    // A delay of zero unloads at once; with the default delay the module could still be there in
    // the next line.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
    // Loads the library afresh and reuses the destroyed container, so unloading must leave nothing
    // behind that prevents a new start.
    Open(first, L"three");
    EXPECT_TRUE(FindVisibleText(top.Hwnd(), L"Close"));
}

TEST_F(About, TheLibraryStaysWhileItHandlesTheClickOrKeyThatReleasedItsLastControl)
{
    for (const bool byKey : {false, true}) {
        CControlHost container;
        Open(container, L"id");
        // Starts as false, so the test also fails if the close request never arrives.
        bool stayed = false;
        dtm->onCloseRequest = [&] {
            host::CallForFlag(container.GetControl(), &IDtmActiveXControl::PrepareToRelease);
            container.Close();
            // Tries to unload while the library's click or key handler is still on the call stack.
            // Had the module gone now, the handler would return into memory that no longer holds
            // its code.
            CoFreeUnusedLibrariesEx(0, 0);
            stayed = GetModuleHandleW(kLibrary) != nullptr;
        };
        const HWND button = FindVisibleText(top.Hwnd(), L"Close");
        SendMessageW(GetParent(button), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
        byKey ? PressKey(VK_RETURN) : Click(button);
        EXPECT_TRUE(stayed);
        // The handler has returned by now, so the same call must really unload the library. The
        // second round then loads it anew.
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
    }
}

TEST_F(About, ShiftTabIntoTheControlPassesOverItsHiddenActionArea)
{
    CControlHost container;
    Open(container, L"id");
    SetFocus(top.Hwnd());
    BYTE keys[256]{};
    // The high bit marks a key as held down. SetKeyboardState changes the table that GetKeyState
    // reads in this thread, so the control sees Shift+Tab at the moment it receives the focus.
    keys[VK_SHIFT] = keys[VK_TAB] = 0x80;
    SetKeyboardState(keys);
    SetFocus(container.GetControlWindow());
    // The key state belongs to the thread and would outlast this test, so both keys are let go
    // again.
    keys[VK_SHIFT] = keys[VK_TAB] = 0;
    SetKeyboardState(keys);
    // Focus on the hidden action area, or still outside the control, fails here.
    EXPECT_TRUE(IsChild(container.GetControlWindow(), GetFocus()) && IsWindowVisible(GetFocus()));
}

TEST_F(About, TheIconLibraryHasAllItsNumbers)
{
    CControlHost container;
    Open(container, L"id");
    // The control has to be open at this point, because GetModuleHandleW finds only a library that
    // is already loaded. The icon library is expected in the same folder.
    const std::wstring path = CGlobalUtilities::GetModuleFolder(GetModuleHandleW(kLibrary)) + L"GalvetResources.dll";
    // Loaded as data, so its resources can be read but none of its code runs.
    const UniqueLibrary icons(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    for (int id = 1; id <= 37; ++id)
        EXPECT_TRUE(icons && LoadSmallIcon(icons.get(), id)) << id;
}

TEST_F(About, TheBrowserStaysOnTheAboutPageEvenBeforeThereIsAController)
{
    // No controller is set, so the view must decide with nothing but the address it got from the
    // DTM.
    CAboutView view(static_cast<IDTMBaseServices*>(dtm.get()), L"id");
    ASSERT_TRUE(view.Create(top.Hwnd()));
    // One page in three spellings: as given, with other letter case and a "." step, and as a file
    // address with an encoded space.
    for (const wchar_t* page : {L"C:\\A b\\About.htm", L"c:\\a B\\.\\ABOUT.HTM", L"file:///C:/A%20b/About.htm"})
        EXPECT_TRUE(MayNavigate(view, page)) << page;
    // A jump to a place within the page already counts as another address.
    for (const wchar_t* other : {L"C:\\A b\\About.htm#top", L"C:\\Windows\\notepad.exe", L"https://example.com/"})
        EXPECT_FALSE(MayNavigate(view, other)) << other;
}

TEST_F(About, ARefusedWebOrMailLinkOpensInANewWindowOnlyWhenPrivateDialogsAreAllowed)
{
    CUIController controller([] { return ComPtr<IUnknown>(); });
    CAboutView view(static_cast<IDTMBaseServices*>(dtm.get()), L"id");
    ASSERT_TRUE(view.Create(top.Hwnd()));
    view.SetController(&controller);
    // Declared after the view, so the original method table is restored before the view goes away.
    NavigationRecorder browser(view.GetControl(CAboutView::kBrowser));
    // All six navigations are refused. In the first round nothing may be passed on, and in the
    // second the web and mail links are, but not the program, which leaves two recorded calls with
    // their spelling unchanged.
    for (const bool allowed : {false, true}) {
        controller.SetPrivateDialogEnabled(allowed);
        for (const wchar_t* link : {L"HTTPS://Example.com/A", L"mailto:a@example.com", L"C:\\Windows\\notepad.exe"})
            EXPECT_FALSE(MayNavigate(view, link)) << link;
    }
    EXPECT_EQ(browser.calls, (Texts{L"HTTPS://Example.com/A 1 _BLANK", L"mailto:a@example.com 1 _BLANK"}));
}

TEST(AboutPage, IsKnownByItsShortPathToo)
{
    const TempFolder folder;
    // The name is longer than eight characters and contains spaces, so a volume that keeps short
    // names gives it a different one. On other volumes both paths are equal.
    const std::wstring page = folder.Write(L"About this DTM.html", "<html/>");
    wchar_t shortPath[MAX_PATH]{};
    GetShortPathNameW(page.c_str(), shortPath, MAX_PATH);
    EXPECT_TRUE(IsSamePage(page, shortPath)) << shortPath;
}

TEST(AboutPage, OnlyWebAndMailLinksMayOpenOutside)
{
    for (const wchar_t* address : {L"http://example.com", L"HTTPS://example.com/A", L"mailto:a@example.com"})
        EXPECT_TRUE(MayOpenOutside(address)) << address;
    // The entry with "httpx" shows that merely starting with "http" is not enough; the scheme must
    // match as a whole.
    for (const wchar_t* address :
         {L"", L"C:\\a.exe", L"file:///C:/a.exe", L"javascript:a()", L"httpx://a", L"\\\\a\\b"})
        EXPECT_FALSE(MayOpenOutside(address)) << address;
}

TEST(AboutPage, TheBrowserKeepsOnlyTheTabKey)
{
    const auto handler = MakeComObject<CDocHostUIHandlerImpl>();
    // S_FALSE leaves a key to the browser, while S_OK says that the host has dealt with it and the
    // browser does nothing. Only the press of Tab is left to it, not its release.
    for (auto [message, answer] : {std::pair{MSG{nullptr, WM_KEYDOWN, VK_TAB}, S_FALSE},
                                   {MSG{nullptr, WM_KEYUP, VK_TAB}, S_OK},
                                   {MSG{nullptr, WM_KEYDOWN, VK_F5}, S_OK}})
        EXPECT_EQ(handler->TranslateAccelerator(&message, nullptr, 0), answer);
    // A call without a message must be survived too, and counts as dealt with.
    EXPECT_EQ(handler->TranslateAccelerator(nullptr, nullptr, 0), S_OK);
}

} // namespace
