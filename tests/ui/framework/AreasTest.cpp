/*
 * Drives the areas around the application view through their interfaces and reads the outcome back
 * from the real windows with messages, pixel positions and simulated clicks. Most of the numbers
 * are therefore layout results that depend on the fixture's window size. The last two tests belong
 * together: one copies the program into a folder of its own and starts it, and the other does its
 * checking inside that child process, told to do so by an environment variable.
 */
#include "base/system/Paths.h"
#include "platform/threads/Handle.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShellFixture.h"
#include "ui/framework/SharedIcons.h"

#include <filesystem>
#include <richedit.h>

namespace {

class Areas : public ShellFixture
{
protected:
    void SetUp() override { Start(); }

    // The text of a pane or, after a slash, its tooltip.
    std::wstring Pane(int pane)
    {
        const HWND bar = FindByClass(top.Hwnd(), L"WTL_MultiPaneStatusBar");
        wchar_t text[80]{}, tip[80]{};
        // SB_GETTEXTW is given no buffer size, so a pane under test must hold fewer than 80
        // characters. For the tooltip the size travels in the high word.
        SendMessageW(bar, SB_GETTEXTW, pane, reinterpret_cast<LPARAM>(text));
        SendMessageW(bar, SB_GETTIPTEXTW, MAKEWPARAM(pane, std::size(tip)), reinterpret_cast<LPARAM>(tip));
        return *tip ? text + (L"/" + std::wstring(tip)) : text;
    }

    HWND Toolbar() { return FindByClass(top.Hwnd(), TOOLBARCLASSNAMEW); }

    // Takes the position in the toolbar, where a separator counts too, and not the identifier of
    // the button.
    void ClickTool(int index)
    {
        RECT button{};
        SendMessageW(Toolbar(), TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button));
        Click(Toolbar(), {button.left + 5, button.top + 5});
    }

    // "unanswered" when the control leaves the request to others.
    std::wstring ToolTip(int id)
    {
        NMTTDISPINFOW request{{nullptr, static_cast<UINT_PTR>(id), TTN_GETDISPINFOW}};
        request.lpszText = const_cast<wchar_t*>(L"unanswered");
        control->Send(WM_NOTIFY, id, &request);
        return request.lpszText;
    }
};

TEST_F(Areas, TheStatusBarFollowsTheDtm)
{
    EXPECT_EQ(Pane(0), L"Disconnected");
    EXPECT_EQ(Pane(3), L"/Default");
    // The rows build on one another, since a push changes just the attribute it names:
    // dataSetState in the second row leaves pane 0 at Connected. An unknown data set state falls
    // back to Default, and isCommunicating is switched on by '1' but not by 'true'.
    const std::tuple<const wchar_t*, int, const wchar_t*> steps[] = {
        {L"state='Online'", 0, L"Connected"},
        {L"dataSetState='allDataLoaded'", 0, L"Connected"},
        {L"state='GoingOnline'", 0, L""},
        {L"state='CommunicationSet'", 0, L"Disconnected"},
        {L"dataSetState='validModified'", 3, L"/ValidModified"},
        {L"dataSetState='unheardOf'", 3, L"/Default"},
        {L"isCommunicating='1'", 1, L"/Communication with device is in progress"},
        {L"isCommunicating='true'", 1, L""},
        {L"modifiedInDevice='true'", 4, L"/Data modified in device"},
    };
    for (const auto& [attribute, pane, shown] : steps) {
        EXPECT_EQ(Push(1, Format(L"<DTMInfo %s/>", attribute)), S_OK);
        EXPECT_EQ(Pane(pane), shown) << attribute;
    }
    // The push fails on its second attribute, yet the first has already taken effect: pane 0 goes
    // from Disconnected to Connected.
    EXPECT_EQ(Push(1, L"<DTMInfo state='Online' modifiedInDevice='perhaps'/>"), E_FAIL);
    EXPECT_EQ(Pane(0), L"Connected");
}

TEST_F(Areas, TheEditModelFillsTheOtherPanes)
{
    IStatusArea& status = *Controller().GetStatusArea();
    // Has to be in place before the data source is set, as the pane text is looked up under this
    // key.
    dtm->texts[L"UI_TEXT_11"] = L"Gesperrt";
    status.SetDataSource(EDataSource::DeviceLocked);
    status.SetDirectMode(true);
    status.SetDeviceStatus(EDeviceStatus::OffSpecification);
    status.SetStatusText(L"Ready");
    EXPECT_EQ((Texts{Pane(2), Pane(5), Pane(6), Pane(9)}),
              (Texts{L"Gesperrt", L"/Direct mode", L"/Off specification", L"Ready"}));

    const HWND progress = FindByClass(top.Hwnd(), PROGRESS_CLASSW);
    status.ShowProgress(true, 40);
    EXPECT_TRUE(IsWindowVisible(progress));
    EXPECT_NEAR(PlaceOf(progress)[2], 96, 2);
    status.ShowProgress(false, 90);
    EXPECT_FALSE(IsWindowVisible(progress));
    // The 90 passed while hiding is ignored, and the bar stays at 40.
    EXPECT_EQ(SendMessageW(progress, PBM_GETPOS, 0, 0), 40);
}

TEST_F(Areas, ActionButtonsLineUpFromBothEndsAndRaiseTheirEvents)
{
    IActionArea& area = *Controller().GetActionArea();
    const auto left = [&](int id) { return PlaceOf(area.FindActionById(id))[0]; };
    EXPECT_TRUE(area.AddAction(1, L"A") && area.AddAction(2, L"B") && area.AddAction(3, L"C", EAlignment::Left));
    EXPECT_FALSE(area.AddAction(2, L"Again"));
    // Right-aligned buttons stand 110 pixels apart with the latest one outermost, at 530, and the
    // left-aligned one starts at the margin of 10.
    EXPECT_EQ((std::array{left(1), left(2), left(3)}), (std::array{420, 530, 10}));

    // A logo that cannot be loaded leaves the layout as it was.
    EXPECT_FALSE(area.SetLogo(L"missing.bmp"));
    EXPECT_EQ(left(3), 10);
    EXPECT_TRUE(area.SetLogo(GetInstallationPath() + L"Image\\CompanyLogo.bmp"));
    EXPECT_GT(left(3), 23);
    // Even an empty info text takes the place of the logo, so the left button returns to the
    // margin.
    area.SetInfoText(L"", {}, 0);
    EXPECT_EQ(left(3), 10);

    // Removes the button while its own click is still being handled. The remaining right-aligned
    // button then moves from 420 to 530.
    model->onEvent = [&](CUIEventBase&) { area.RemoveAction(2); };
    Click(area.FindActionById(2));
    EXPECT_EQ(left(1), 530);
    // The help identifier sits on the area, so a request from a button inside it has to find 31 on
    // the parent window.
    SetWindowContextHelpId(area.GetHwnd(), 31);
    AskForHelp(area.FindActionById(1));
    EXPECT_EQ(TakeLog(), (Texts{L"Action 2 2", L"Help 0 31"}));
}

TEST_F(Areas, ToolbarButtonsReportTheirCheckStateAndTooltip)
{
    IToolbarArea& area = *Controller().GetToolbarArea();
    const HICON icon = LoadIconW(nullptr, IDI_INFORMATION);
    // Without a usable icon no button is made, and the result is -1.
    EXPECT_EQ(area.AddButton(9, nullptr, ECheckState::PushButton, L""), -1);
    EXPECT_EQ(area.AddButtonFromFile(9, L"missing.bmp", ECheckState::PushButton, L""), -1);
    EXPECT_EQ(area.AddButton(10, icon, ECheckState::PushButton, L"Help"), 0);
    EXPECT_TRUE(area.AddSeparator());
    // The result is 1 although a separator stands in between, so the returned index counts buttons
    // alone. ClickTool needs position 2 for this button.
    EXPECT_EQ(area.AddButton(11, icon, ECheckState::Unchecked, std::wstring(256, L'x')), 1);
    EXPECT_EQ(area.AddButton(12, icon, static_cast<ECheckState>(3), L"Later"), 2);

    EXPECT_GT(PlaceOf(Toolbar())[1], 0) << "it stays below the identification area";

    // Positions 0, 2 and 3 are buttons 10, 11 and 12. The second click on 11 flips its reported
    // state from 0 to 1, and button 12 is disabled, so its click leaves no entry.
    for (const int index : {0, 2, 2, 3})
        ClickTool(index);
    EXPECT_EQ(TakeLog(), (Texts{L"Action 10 2", L"Action 11 0", L"Action 11 1"}));
    // The 256 characters are cut to 255, with dots appended.
    EXPECT_EQ(ToolTip(11), std::wstring(255, L'x') + L"...");
    EXPECT_EQ(ToolTip(12), L"This button is currently disabled!");
    EXPECT_TRUE(area.EnableButton(12, true));
    EXPECT_EQ(ToolTip(12), L"Later");
    EXPECT_TRUE(area.DeleteButton(12));
    EXPECT_FALSE(area.DeleteButton(12));
    EXPECT_EQ(ToolTip(12), L"unanswered");
    EXPECT_EQ(ToolTip(99), L"unanswered");
}

TEST_F(Areas, TheIdentificationTextsMakeRoomForThePictures)
{
    IIdentificationArea& area = *Controller().GetIdentificationArea();
    area.SetTitle(L"R&D");
    const HWND title = FindVisibleText(top.Hwnd(), L"R&D");
    const auto column = [&] { return std::pair(PlaceOf(title)[0], PlaceOf(title)[2]); };
    EXPECT_EQ(column(), std::pair(20, 600));

    // The tallest picture that fits is the height of the area less 20 pixels.
    const int highest = PlaceOf(GetParent(title))[3] - 20;
    const UniqueBitmap low(CreateBitmap(64, 10, 1, 1, nullptr));
    const UniqueBitmap twiceTooHigh(CreateBitmap(200, 2 * highest, 1, 1, nullptr));
    area.SetLeftImage(low.get());
    area.SetRightImage(twiceTooHigh.get());
    area.SetLeftImage(nullptr);
    // The left picture is lower than the limit and keeps its width of 64, so the text starts at 20
    // + 64 = 84. The right one is halved to a width of 100, which leaves 600 - 64 - 100 = 436.
    // Passing null did not take the left picture away.
    EXPECT_EQ(column(), std::pair(84, 436));
    // Unlike null, a file that cannot be loaded does remove the left picture: the text is back at
    // 20 and has 600 - 100 = 500 pixels.
    area.SetLeftImageFile(L"missing.bmp");
    EXPECT_EQ(column(), std::pair(20, 500));
}

TEST_F(Areas, OnlyTheFirstOccurrenceInTheAdditionalInfoIsItalic)
{
    Controller().GetIdentificationArea()->SetDescription(L"Plain");
    Controller().GetIdentificationArea()->SetAdditionalInfo(L"ab cd cd", L"cd");
    EXPECT_FALSE(FindVisibleText(top.Hwnd(), L"Plain"));
    const HWND line = FindVisibleText(top.Hwnd(), L"ab cd cd");
    std::string italics;
    for (int at = 0; at < 8; ++at) {
        CHARFORMATW format{.cbSize = sizeof format};
        // Selects one character at a time, because a longer selection could mix italic and upright
        // text.
        SendMessageW(line, EM_SETSEL, at, at + 1);
        SendMessageW(line, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        italics += format.dwEffects & CFE_ITALIC ? 'i' : '-';
    }
    EXPECT_EQ(italics, "---ii---");
}

// Run by the next test, in a copy of this program whose folders lack the icon library, where only the current one has
// it.
TEST(SharedIcons, InACopyComeFromNoOtherFolder)
{
    // With no buffer the call returns the size needed, which is 0 when the variable is not set.
    if (!GetEnvironmentVariableW(L"DTM_PLANTED_ICONS", nullptr, 0))
        GTEST_SKIP() << "runs only in the copy";
    // Both conditions must hold, or a missing icon would say nothing about which folders are
    // searched.
    ASSERT_TRUE(FileExists(L"GalvetResources.dll"));
    ASSERT_FALSE(FileExists(GetInstallationPath() + L"GalvetResources.dll"));
    const CSharedIcons icons;
    EXPECT_EQ(CSharedIcons::GetIcon(EIcon::Connected), nullptr);
}

TEST(SharedIcons, TheLibraryInTheCurrentFolderIsNotOpened)
{
    const TempFolder installation, current;
    const std::wstring program = installation.Path(L"ui_framework_tests.exe");
    std::filesystem::copy_file(L"ui_framework_tests.exe", program);
    std::filesystem::copy_file(L"GalvetResources.dll", current.Path(L"GalvetResources.dll"));
    // The child inherits the environment, so this comes before its start. Without it the child
    // would skip its test and still exit with 0, which looks like success.
    SetEnvironmentVariableW(L"DTM_PLANTED_ICONS", L"1");
    // Held in a writable string because CreateProcessW may modify the command line.
    std::wstring command = L"\"" + program + L"\" --gtest_filter=SharedIcons.InACopyComeFromNoOtherFolder";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    const BOOL started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        current.Path().c_str(), &startup, &child);
    // Cleared before the assertion, so that a failed start does not leave it set for this process.
    SetEnvironmentVariableW(L"DTM_PLANTED_ICONS", nullptr);
    ASSERT_TRUE(started);
    const UniqueHandle process(child.hProcess), thread(child.hThread);
    DWORD exitCode = STILL_ACTIVE;
    // The child must have ended before its exit code means anything and before the temporary
    // folders are removed.
    WaitForSingleObject(child.hProcess, INFINITE);
    GetExitCodeProcess(child.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
