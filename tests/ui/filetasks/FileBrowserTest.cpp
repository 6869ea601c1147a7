// What compare and export share: the frame around the page, the file browser, and the two controls in it.
#include "tests/ui/filetasks/FileTaskFixture.h"
#include "ui/filebrowser/FileBrowseView.h"
#include "ui/filebrowser/LayoutManager.h"
#include "ui/framework/GlobalUtilities.h"

namespace {

using FileBrowser = FileTaskFixture;

// Reads the default value of a key, the one that RegSetValueW writes in the last test.
std::wstring Registered(const std::wstring& key)
{
    return CGlobalUtilities::ReadRegistryString(HKEY_CLASSES_ROOT, key, L"");
}

TEST_F(FileBrowser, BothControlsAreRegisteredWithTheirPicture)
{
    // In order: library, class id, the control's own interface, application id and application
    // name.
    const std::array<const wchar_t*, 5> controls[] = {
        {L"KWZT563ZDTM_CompareUI", L"{93EBC80F-D09E-4EAA-840F-4D407E02FBE0}", L"{7C51E937-A630-4BC2-B528-F80B189B9ADE}",
         L"{A806BA9B-7C1C-4c4c-86B1-ABDBAEA8C4E3}", L"KWZT563ZDTM_CompareUI"},
        {L"KWZT563ZDTM_ExportUI", L"{49520F59-A031-4FE4-98E8-28D6ED7E174C}", L"{1D3FDC59-75FB-41E6-A7A9-73681A80CC7E}",
         L"{D425F67D-A53A-46D2-9DAA-681BDCF2D516}", L"Mervik"}};
    for (const auto& [library, classId, ownInterface, appId, appName] : controls) {
        EXPECT_EQ(Registered(Format(L"%s.UICtrl.1\\CLSID", library)), classId);
        EXPECT_EQ(Registered(Format(L"CLSID\\%s\\MiscStatus\\1", classId)), L"131473");
        EXPECT_EQ(Registered(Format(L"Interface\\%s\\ProxyStubClsid32", ownInterface)), ownInterface);
        EXPECT_EQ(Registered(Format(L"AppID\\%s", appId)), appName);

        Open(Format(L"%s.UICtrl", library).c_str());
        const HMODULE module = GetModuleHandleW(library);
        // The module handles come from GetModuleHandleW, which takes no reference, so asking does
        // not itself keep a module loaded.
        const auto canUnload = [](HMODULE held) {
            return static_cast<HRESULT>(GetProcAddress(held, "DllCanUnloadNow")());
        };
        EXPECT_TRUE(FindResourceW(module, MAKEINTRESOURCEW(102), RT_BITMAP));
        // S_FALSE while the control lives and S_OK after its release. A reference or lock left
        // behind would keep the answer at S_FALSE, and the shared file controls are checked in the
        // same way.
        EXPECT_EQ(canUnload(module), S_FALSE);
        host::CallForFlag(container.GetControl(), &IDtmActiveXControl::PrepareToRelease);
        container.Destroy();
        EXPECT_EQ(canUnload(module), S_OK);
        EXPECT_EQ(canUnload(GetModuleHandleW(L"KWZT563ZDTM_FileControls")), S_OK);
    }
}

TEST_F(FileBrowser, BothShowTheHeaderAndAskForTheirOwnHelp)
{
    // The version replaces the first %s and the rest stays as it is. The text comes from outside,
    // so it must not be run through a printf-style function, where %n and the missing arguments
    // would do harm.
    dtm->texts[L"DTM_DESCRIPTION"] = L"%d version %s %s%n";
    dtm->items[L"DTMVersionNum"] = L"2.5";
    for (const auto& [progId, help] : {std::pair(+kCompare, L"Help 31"), std::pair(+kExport, L"Help 41")}) {
        Open(progId);
        EXPECT_TRUE(user.Sees(L"%d version 2.5 %s%n"));
        // Compares addresses, which works because both pointers come from the same static array.
        EXPECT_EQ(user.Sees(L"##KWZ_VENDOR"), progId == +kExport);
        // The buttons keep their distance from the right edge of the 700 pixel wide window, so
        // they start at 370 and 590.
        EXPECT_EQ(PlaceOf(FindVisibleText(user.window, L"##ACTIONTEXT_HELP"))[0], 700 - 330);
        EXPECT_EQ(PlaceOf(FindVisibleText(user.window, L"##BUTTON_CLOSE"))[0], 700 - 110);

        // Help is asked for in four ways, by the button, the toolbar, the file list and the Close
        // button, and all lead to the same page of this control.
        user.Press(L"##ACTIONTEXT_HELP");
        Click(FindWindowExW(container.GetControlWindow(), nullptr, TOOLBARCLASSNAMEW, nullptr), {10, 10});
        AskForHelp(FindByClass(user.Item(user.kFileList), WC_LISTVIEWW));
        AskForHelp(FindVisibleText(user.window, L"##BUTTON_CLOSE"));
        user.Press(L"##BUTTON_CLOSE");
        EXPECT_EQ(TakeCalls(), (Texts{help, help, help, help, L"Close id"}));
        // Export has a second tool, which makes a new folder; compare has just the one that goes
        // up.
        EXPECT_EQ(SendMessageW(user.Item(user.kToolbar), TB_BUTTONCOUNT, 0, 0), progId == +kExport ? 2 : 1);
    }
}

TEST_F(FileBrowser, ListsFoldersFirstAndTheFilesOfTheChosenType)
{
    for (const wchar_t* name : {L"b10.xml", L"b9.XML", L"a.txt", L"z\\inner", L"hidden.xml"})
        folder.Write(name, "");
    SetFileAttributesW(folder.Path(L"hidden.xml").c_str(), FILE_ATTRIBUTE_HIDDEN);
    dtm->texts[L"FILEFILTER_XML"] = L"XML (*.xml)";
    Open(kCompare);
    // The hidden file is left out, and numbers in names count by value, so b9 comes before b10.
    EXPECT_EQ(user.Files(), (Texts{L"z", L"a.txt", L"b9.XML", L"b10.xml"}));
    // One step up selects the XML type, which also finds the extension in capitals and does not
    // filter folders.
    user.Step(user.Item(user.kType), -1);
    EXPECT_EQ(user.Files(), (Texts{L"z", L"b9.XML", L"b10.xml"}));

    // The pattern runs from the first opening to the last closing parenthesis, even if that takes
    // in others between them. An empty pair gives an empty pattern; a missing or reversed one
    // gives all files.
    for (const auto& [text, pattern] :
         {std::pair(L"A (b) c (*.d) e", L"b) c (*.d"), std::pair(L"A ()", L""), std::pair(L"A ) (", L"*.*"),
          std::pair(L"A (b", L"*.*"), std::pair(L"A)", L"*.*")})
        EXPECT_EQ(CFileBrowseView::PatternOf(text), pattern);
}

TEST_F(FileBrowser, MovesByListToolbarComboAndKeyboard)
{
    folder.Write(L"a\\b\\deep.xml", "");
    Open(kExport);
    user.DoubleClick(L"a");
    user.Select(L"b");
    PressKey(VK_RETURN);
    EXPECT_EQ(user.Files(), Texts{L"deep.xml"});
    // Changing folders leaves the name in the box alone.
    EXPECT_EQ(user.Name(), dtm->proposedName);
    user.PressTool(0);
    EXPECT_EQ(user.Files(), Texts{L"b"});
    // The entry above the current folder in the combo is its parent, so this is the starting
    // folder again.
    user.Step(FindByClass(user.Item(user.kFolderCombo), WC_COMBOBOXW), -1);
    EXPECT_EQ(user.Files(), Texts{L"a"});

    // Going up ends at the root, which has its backslash already.
    for (int level = 0; level < 10; ++level)
        user.PressTool(0);
    user.TypeName(L"x");
    user.Press(L"##BUTTON_SAVE");
    // The drive "C:" plus "\x" has one backslash. Adding another to the root, as other folders
    // need, would double it.
    EXPECT_EQ(TakeCalls(), Texts{L"Command 3 28 <Export filename='" + folder.Path().substr(0, 2) +
                                 L"\\x' reason='##ROUTINE_CHECK' />"});
}

TEST_F(FileBrowser, MakesFoldersAndLetsTheUserNameThem)
{
    Open(kExport);
    // A name that leads out of the folder is not taken, so the first folder keeps the name it was
    // made with.
    for (const wchar_t* name : {L"..\\out", L"Plant 7"}) {
        user.PressTool(1);
        user.Type(name);
        PressKey(VK_RETURN);
    }
    EXPECT_EQ(user.Files(), (Texts{L"New folder", L"Plant 7"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path(L"Plant 7")));

    // One that has gone meanwhile is not entered.
    RemoveDirectoryW(folder.Path(L"Plant 7").c_str());
    user.DoubleClick(L"Plant 7");
    // The list still shows the folder that was removed until it is read again.
    PressKey(VK_F5);
    EXPECT_EQ(user.Files(), Texts{L"New folder"});
}

TEST_F(FileBrowser, AnchoredItemsFollowTheEdges)
{
    Open(kExport);
    // The changes of left, top, width and height that follow when the window grows by 30 and 20
    // pixels. The list stretches both ways, the name box moves down and widens, and the reason
    // stays as it is.
    const std::pair<int, Place> changes[] = {{user.kFileList, {0, 0, 30, 20}},
                                             {user.kName, {0, 20, 30, 0}},
                                             {211, {0, 20, 0, 0}},
                                             {208, {0, 0, 30, 0}},
                                             {user.kReason, {0, 0, 0, 0}}};
    std::map<int, Place> expected;
    // The places must be read before the window is resized, as the old place plus the change gives
    // the expected one.
    for (const auto& [id, change] : changes)
        std::ranges::transform(PlaceOf(user.Item(id)), change, expected[id].begin(), std::plus());
    PlaceWindow(container.Hwnd(), RectAt(0, 0, 730, 520));
    for (const auto& [id, place] : expected)
        EXPECT_EQ(PlaceOf(user.Item(id)), place) << id;
}

// A page that is resized before it has measured itself, or that ended its initialisation early, keeps its items.
TEST(LayoutManager, MovesNothingUntilItHasMeasured)
{
    constexpr int kItem = 1;
    static constexpr DialogItem kItems[] = {{kItem, WC_STATICW, L"", WS_VISIBLE, 7, 7, 50, 10}};
    static constexpr DialogTemplate kPage{WS_CHILD | WS_VISIBLE, 0, 100, 60, L"Tahoma", kItems};
    const CTopWindow top;
    CDialog page(kPage);
    ASSERT_TRUE(page.Create(top.Hwnd()));
    CLayoutManager layout(page);
    layout.AddControl(kItem, CLayoutManager::kAllEdges);
    const Place drawn = PlaceOf(page.Item(kItem));

    PlaceWindow(page.Hwnd(), RectAt(0, 0, 400, 300));
    layout.UpdateLayout();
    EXPECT_EQ(PlaceOf(page.Item(kItem)), drawn);

    // Measuring takes the present 400 by 300 as the base. The next resize therefore adds 30 and 20
    // to the item, not the whole difference from the size in the template.
    layout.InitLayout();
    PlaceWindow(page.Hwnd(), RectAt(0, 0, 430, 320));
    layout.UpdateLayout();
    EXPECT_EQ(PlaceOf(page.Item(kItem)), (Place{drawn[0], drawn[1], drawn[2] + 30, drawn[3] + 20}));
}

TEST_F(FileBrowser, TheFileControlsLeaveAnotherMakersRegistrationAlone)
{
    const std::wstring key = Format(L"CLSID\\%s\\InprocServer32", FileList::kClass);
    const std::wstring ours = Registered(key);
    // The library is loaded before its key is overwritten, because its entry points are called
    // while the key names another server.
    const UniqueLibrary library(LoadLibraryW(ours.c_str()));
    const auto write = [&](const std::wstring& server) {
        RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, server.c_str(), 0);
    };
    write(L"C:\\Other\\Shell.ocx");
    for (const char* entry : {"DllUnregisterServer", "DllRegisterServer"}) {
        // Both calls report success although they change nothing, so setup programs do not fail
        // over the other registration.
        EXPECT_EQ(static_cast<HRESULT>(GetProcAddress(library.get(), entry)()), S_OK);
        EXPECT_EQ(Registered(key), L"C:\\Other\\Shell.ocx");
    }

    // With a list that cannot be created, the control says so and keeps no lock.
    ComPtr<IUnknown> control;
    // Repeats the steps of Open by hand, since Open asserts that Init succeeds and here it must
    // not.
    CheckResult(control.CreateInstance(kExport));
    container.Create(top.Hwnd(), ClientRect(top.Hwnd()));
    container.Embed(control);
    EXPECT_FALSE(host::CallForFlag(control, &IDtmActiveXControl::Init, L"id", host::FunctionCall(6), dtm.get()));
    EXPECT_EQ(TakeCalls().back(), L"Unregister id 1");

    // A path that ends in the library's own file name counts as an earlier place of the same
    // server and is replaced. This also puts back the registration that the other tests need.
    write(L"C:\\Earlier\\KWZT563ZDTM_FileControls.dll");
    GetProcAddress(library.get(), "DllRegisterServer")();
    EXPECT_EQ(Registered(key), ours);
}

} // namespace
