/*
 * Plays a user of the export control, who names a file, chooses a reason and presses Save, and
 * checks the request and its outcome. The request leaves as command 28 with an Export element. The
 * notifications 6009 and 6010 follow later, and the result in the second is matched to the request
 * by its destinationFile: success closes the control, failure shows a message. Other tests release
 * the control in the middle of a message or a request, and check its least size and its focus.
 */
#include "platform/ole/Himetric.h"
#include "tests/ui/filetasks/FileTaskFixture.h"

namespace {

constexpr wchar_t kSave[] = L"##BUTTON_SAVE";

void CopyToClipboard(HWND owner, std::wstring_view text)
{
    // GHND clears the memory, so the extra character at the end is already the terminating null.
    const HGLOBAL memory = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t));
    text.copy(static_cast<wchar_t*>(GlobalLock(memory)), text.size());
    GlobalUnlock(memory);
    // Another program may have the clipboard open for a moment, so opening it is tried until the
    // patience runs out.
    ASSERT_TRUE(PumpUntil([&] { return OpenClipboard(owner); }, host::kPatience));
    EmptyClipboard();
    // The system owns the memory from here on, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

class Export : public FileTaskFixture
{
protected:
    void Finish(const std::wstring& name, std::wstring_view outcome)
    {
        Push(6009);
        Push(6010, Format(L"<ExportResult destinationFile='%s' %s/>", folder.Path(name), outcome));
    }
};

TEST_F(Export, SendsThePathAndTheShownReasonEscaped)
{
    dtm->texts[L"COMMISSIONING"] = L"<Owner's>";
    Open(kExport);
    EXPECT_EQ(WindowText(user.Item(user.kReason)), L"##ROUTINE_CHECK");
    EXPECT_EQ(SendMessageW(user.Item(user.kReason), CB_GETCOUNT, 0, 0), 6);
    // Four steps down from the first reason lies the one whose text was replaced above. The
    // request carries the text as shown, not its key, with the markup characters of both name and
    // reason escaped.
    user.Step(user.Item(user.kReason), 4);
    user.TypeName(L"R&D's");
    user.Press(kSave);
    EXPECT_EQ(TakeCalls(), Texts{L"Command 3 28 <Export filename='" + folder.Path(L"R&amp;D&apos;s") +
                                 L"' reason='&lt;Owner&apos;s&gt;' />"});
}

TEST_F(Export, KeepsForbiddenCharactersOutOfTheName)
{
    dtm->proposedName = L"..\\FT/1:a 20260101120000.xml";
    Open(kExport);
    // In the proposed name the characters \, / and : each become an underscore, so no part of it
    // can act as a folder.
    EXPECT_EQ(user.Name(), L".._FT_1_a 20260101120000.xml");
    // Typed characters that are forbidden are dropped one by one. A pasted text that contains one
    // is refused whole: "c?d" adds nothing and "ef" makes "abef".
    user.TypeName(L"a\\/:*?\"<>|b");
    EXPECT_EQ(user.Name(), L"ab");
    for (const wchar_t* text : {L"c?d", L"ef"}) {
        CopyToClipboard(top.Hwnd(), text);
        SendMessageW(user.Item(user.kName), WM_PASTE, 0, 0);
    }
    EXPECT_EQ(user.Name(), L"abef");
}

TEST_F(Export, OpeningAFileExportsToItWhateverWasTyped)
{
    const std::wstring path = folder.Write(L"old.xml", "");
    Open(kExport);
    user.Select(L"old.xml");
    user.TypeName(L"other");
    // The double-click counts as a choice of its own and wins over the name typed before it.
    user.DoubleClick(L"old.xml");
    EXPECT_EQ(TakeCalls(), Texts{L"Command 3 28 <Export filename='" + path + L"' reason='##ROUTINE_CHECK' />"});
}

TEST_F(Export, ClosesOnlyWhenItsOwnRequestHasSucceeded)
{
    Open(kExport);
    user.TypeName(L"ours");
    // The path fits, but nothing has been requested yet, so the control stays open.
    Finish(L"ours", L"result='1'");
    EXPECT_EQ(TakeCalls(), Texts{});

    // Two presses make two requests, each waiting for an answer. The failure uses up the first and
    // leaves the second, which can then still close the control.
    user.Press(kSave);
    user.Press(kSave);
    EXPECT_EQ(TakeCalls().size(), 2u);
    Finish(L"theirs", L"result='1'");
    Finish(L"theirs", L"result='0' detail='Theirs'");
    Finish(L"ours", L"result='0' detail='Disk full'");
    EXPECT_EQ(TakeCalls(), Texts{L"Message 3 |Disk full"});
    // Any value that reads as true counts as success, -1 as well as 1.
    Finish(L"ours", L"result='-1'");
    EXPECT_EQ(TakeCalls(), Texts{L"Close id"});
}

TEST_F(Export, TellsOfARequestThatIsRefusedOrFails)
{
    Open(kExport);
    for (const HRESULT result : {S_OK, E_FAIL}) {
        dtm->commandResult = result;
        // Covers both ways to fail: the call succeeds but the command is not accepted, or it is
        // accepted but the call returns an error.
        dtm->accepts = FAILED(result);
        user.Press(kSave);
        EXPECT_EQ(TakeCalls().back(), L"Message 3 |##EXPORTRESULT_UNKNOWN");
    }
    // Neither request was left waiting, so a success for the same file does not close the control.
    Finish(dtm->proposedName, L"result='1'");
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(Export, CanBeReleasedWhileItShowsAMessage)
{
    Open(kExport);
    user.TypeName(L"ours");
    user.Press(kSave);
    user.Press(kSave);
    dtm->calls.clear();
    dtm->onMessage = [this] {
        host::CallForFlag(container.GetControl(), &IDtmActiveXControl::PrepareToRelease);
        container.Close();
        // A delay of 0 asks COM to unload idle servers at once. The code that is showing the
        // message is still on the stack, so its module must not count as idle.
        CoFreeUnusedLibrariesEx(0, 0);
    };
    // Both failures arrive before messages are pumped. The first message releases the control, and
    // the second must then not appear.
    Finish(L"ours", L"result='0' detail='First'");
    Finish(L"ours", L"result='0' detail='Second'");
    EXPECT_EQ(TakeCalls(), (Texts{L"Message 3 |First", L"Unregister id 1"}));
}

TEST_F(Export, OutlivesARequestFromTheListDuringWhichTheFrameReleasesIt)
{
    folder.Write(L"old.xml", "");
    Open(kExport);
    dtm->accepts = false;
    ULONG references = 0;
    dtm->onCommand = [&] {
        // Takes over the reference from the returned pointer, so that the Release below tells how
        // many remain after the container has let go. More than zero means that something keeps
        // the control alive until the request returns.
        IUnknown* const control = container.GetControl().Detach();
        host::CallForFlag(control, &IDtmActiveXControl::PrepareToRelease);
        container.Close();
        references = control->Release();
    };
    user.DoubleClick(L"old.xml");
    EXPECT_GT(references, 0u);
    // The request was refused, yet no message follows from a control that has been released.
    EXPECT_EQ(TakeCalls().back(), L"Unregister id 1");
}

TEST_F(Export, IsNeverSmallerThanItsLeastSize)
{
    Open(kExport);
    // The numbers below hold at 96 dots per inch, where 96 pixels are one inch or 2540 units.
    ASSERT_EQ(PixelsToHimetric({96, 96}).cx, 2540);
    const ComPtr<IOleObject> control(container.GetControl());
    SIZEL extent{20000, 100};
    EXPECT_EQ(control->SetExtent(DVASPECT_CONTENT, &extent), E_FAIL);
    // The least size is 370 by 430 pixels, which is 9790 by 11377 units. A smaller side is raised
    // in place and the other is kept, but the call still fails to show that the request was not
    // met as it stood.
    EXPECT_EQ(std::pair(extent.cx, extent.cy), std::pair(20000L, 11377L));
    extent = {};
    EXPECT_EQ(control->SetExtent(DVASPECT_CONTENT, &extent), E_FAIL);
    // Clears the extent first, so the values checked next must come from the control.
    control->GetExtent(DVASPECT_CONTENT, &(extent = {}));
    EXPECT_EQ(std::pair(extent.cx, extent.cy), std::pair(9790L, 11377L));
    EXPECT_EQ(control->SetExtent(DVASPECT_CONTENT, &extent), S_OK);

    PlaceWindow(container.Hwnd(), RectAt(0, 0, 300, 500));
    // The container is narrower than the least width, so the control reaches beyond its edge; the
    // height of 500 is enough and is kept.
    EXPECT_EQ(PlaceOf(container.GetControlWindow()), (Place{0, 0, 370, 500}));
}

TEST_F(Export, PassesTheFocusToItsPageAndShowsNoStateOfTheDataSet)
{
    dtm->info = L"<DTMInfo state='Running' dataSetState='validModified'/>";
    Open(kExport);
    const auto hasIcon = [&] {
        return SendMessageW(FindByClass(user.window, STATUSCLASSNAMEW), SB_GETICON, 3, 0) != 0;
    };
    EXPECT_FALSE(hasIcon());
    Push(1, L"<DTMInfo dataSetState='invalidModified'/>");
    EXPECT_FALSE(hasIcon());

    SetFocus(FindVisibleText(user.window, kSave));
    // Giving the focus to the control's own window must hand it on to an item on the page that
    // holds the name box.
    SetFocus(container.GetControlWindow());
    EXPECT_TRUE(IsChild(GetParent(user.Item(user.kName)), GetFocus()));
}

} // namespace
