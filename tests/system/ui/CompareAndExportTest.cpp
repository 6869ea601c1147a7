// The compare and export controls on the installed DTM and a simulated module, worked as a user works them.
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "host/frame/DiagnosisClient.h"
#include "host/simulator/SimulatedChannel.h"
#include "host/simulator/module/Plant.h"
#include "tests/support/FileTaskUser.h"
#include "tests/support/SystemContainer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <list>
#include <regex>

using namespace host;

namespace {

// The labels under which Open finds the two functions in the DTM's list.
constexpr wchar_t kCompare[] = L"Compare with file";
constexpr wchar_t kExport[] = L"Export";

constexpr uint32_t kSegment1VoltageHigh = 0x02440002;
constexpr uint32_t kSegment1VoltageLow = 0x02440003;

// The name tells whose container embeds the control. With InitLast, the control is embedded before
// OpenControl is called, otherwise after it.
enum class EHost
{
    Ours,
    OursInitLast,
    System,
    SystemInitLast,
};

// Each test has a new DTM and a temporary folder where browsing starts. Only the TEST_P below has
// a parameter; the TEST_F tests must not call GetParam and pass the host to Open themselves, or
// leave it at Ours.
class FileTasks : public testing::TestWithParam<EHost>
{
protected:
    // Keeps the id from OpenControl beside the window, so that ExpectClosing can tell whose
    // closing was reported.
    struct Control : CFileTaskUser
    {
        std::wstring invokeId;
    };

    void SetUp() override
    {
        frame.OpenNew(L"T563Z");
        StartBrowsingIn(folder.Path());
    }

    void TearDown() override
    {
        // A test may have parted with its DTM already, as the last one does.
        if (frame.Dtm())
            frame.Release();
        // Holds even for tests that leave a control open, since the release has to close it.
        EXPECT_FALSE(frame.Container().locked);
    }

    // By its entry in the DTM's function list.
    Control Open(std::wstring_view label, EHost host = EHost::Ours)
    {
        const CXMLNode function =
            GetXMLLoader().LoadFromString(frame.GetFunctions()).SelectWhere(L"//*", L"label", label);
        const std::wstring call = FunctionCall(std::stoi(function.Attribute(L"functionId")));
        ComPtr<IDtmActiveXControl> object;
        CheckResult(
            object.CreateInstance(CallForText(frame.Dtm(), &IDtmActiveXInformation::GetActiveXProgId, call).c_str()));

        Control control;
        // OpenControl is called in just one of the two places below, so invokeId is set once,
        // whichever the order.
        const bool initLast = host == EHost::OursInitLast || host == EHost::SystemInitLast;
        if (!initLast)
            control.invokeId = frame.OpenControl(call, object);
        control.window = host == EHost::System || host == EHost::SystemInitLast
                             ? EmbedInSystemContainer(top.Hwnd(), object)
                             : EmbedInOurContainer(object);
        if (initLast)
            control.invokeId = frame.OpenControl(call, object);
        PumpMessages();
        EXPECT_FALSE(FindDescendant(control.window, [](HWND child) { return WindowText(child).starts_with(L"##"); }));
        return control;
    }

    HWND EmbedInOurContainer(const ComPtr<IUnknown>& object)
    {
        CControlHost& container = containers.emplace_back();
        container.Create(top.Hwnd(), ClientRect(top.Hwnd()));
        container.Embed(object);
        return container.Hwnd();
    }

    // Waits for the control's own closing event before it destroys the container. The next closing
    // event in line must be this control's, so controls have to be checked in the order in which
    // they close.
    void ExpectClosing(const Control& control)
    {
        EXPECT_EQ(frame.Events().Await(L"OnApplicationClosed"), control.invokeId);
        DestroyWindow(control.window);
    }

    void ExportAs(std::wstring_view name)
    {
        const Control page = Open(kExport);
        page.TypeName(name);
        page.Press(L"Save");
        ExpectClosing(page);
    }

    std::wstring AwaitMessage() { return frame.Events().Await(L"UserDialog"); }

    TempFolder folder;
    CTopWindow top{700, 500};
    // A list, because an embedded control needs its host to stay at its address while further ones
    // are added. The hosts are destroyed after the frame and before the top window.
    std::list<CControlHost> containers;
    CFrame frame;
};

// Exports the uploaded values, then compares the DTM with that file three times: unchanged, with
// one limit changed and with two.
TEST_P(FileTasks, ExportChangeALimitAndCompare)
{
    const auto channel = MakeComObject<CSimulatedChannel>(MakePlant());
    const auto diagnosis = CDiagnosisClient::Open(frame);
    // Both steps are needed: Edit enters the value and Apply puts it into effect. An empty text
    // from Edit means that it had no objection.
    const auto changeLimit = [&](uint32_t parameterId, std::wstring_view value) {
        EXPECT_EQ(diagnosis->Edit(parameterId, value), L"");
        EXPECT_EQ(diagnosis->Apply(), L"Success");
    };
    frame.SetAddress(20);
    frame.SetCommunication(channel.get());
    ASSERT_TRUE(frame.Upload());
    // The ampersand and the apostrophe are special characters in XML, and the ampersand also in
    // window texts, so a missing escape would show up here.
    std::filesystem::create_directory(folder.Path(L"R&D's"));

    const Control page = Open(kExport, GetParam());
    const std::wstring name = page.Name();
    // The suggested name is different each time, so it is kept for finding the file later.
    EXPECT_TRUE(std::regex_match(name, std::wregex(LR"(T563Z \d{14}\.xml)"))) << name;
    page.DoubleClick(L"R&D's");
    page.Step(page.Item(page.kReason), 4);
    page.Press(L"Save");
    ExpectClosing(page);
    // Finding the file in the subfolder shows that the double click had entered it, and the
    // attribute shows that the stepped choice was saved.
    EXPECT_EQ(GetXMLLoader().LoadFromFile(folder.Path(L"R&D's\\" + name)).Root().Attribute(L"exportReason"),
              L"Commissioning");

    const Control wizard = Open(kCompare, GetParam());
    // No step enters the subfolder again, so the new control has to list the folder of the last
    // export by itself.
    wizard.Select(name);
    wizard.Press(L"Next");
    ASSERT_TRUE(wizard.Awaits(L"No differences were found."));

    changeLimit(kSegment1VoltageHigh, L"30");
    // Going back and forth repeats the comparison, which must see the value that was changed while
    // the wizard was open.
    wizard.Press(L"Back");
    wizard.Press(L"Next");
    ASSERT_TRUE(wizard.Awaits(L"These values differ:"));
    // The DTM's value stands before the file's: 30.00 was just applied, 32.00 was exported.
    const std::wstring voltage = L"Segment 1->Segment voltage->HighLimit|V|30.00|32.00";
    EXPECT_EQ(wizard.Differences(), Texts{voltage});

    changeLimit(kSegment1VoltageLow, L"12");
    wizard.Press(L"Back");
    // A double click stands for Select and Next together.
    wizard.DoubleClick(name);
    ASSERT_TRUE(wizard.Awaits(L"These values differ:"));
    // Fixes the order of the rows before they are compared as a list: HighLimit comes before
    // LowLimit.
    wizard.SortBy(0);
    EXPECT_EQ(wizard.Differences(), (Texts{voltage, L"Segment 1->Segment voltage->LowLimit|V|12.00|20.00"}));

    // Where windows of the DTM's own are forbidden, the frame hears that the request has arrived.
    CallForFlag(frame.Dtm(), &IDtm::PrivateDialogEnabled, VARIANT_FALSE);
    wizard.Press(L"Help");
    EXPECT_TRUE(frame.Events().Await(L"OnErrorMessage").starts_with(L"The help cannot be shown"));
    wizard.Press(L"Close");
    ExpectClosing(wizard);
    // One request each from the export page and the wizard.
    EXPECT_EQ(frame.Events().Of(L"CloseActiveXControlRequest").size(), 2u);
}

// Picked by the parameter's index, so the order must match the values below.
constexpr const char* kHostNames[] = {"OurFrame", "OurFrameInitLast", "AtlAxWin", "AtlAxWinInitLast"};
INSTANTIATE_TEST_SUITE_P(Hosts, FileTasks,
                         testing::Values(EHost::Ours, EHost::OursInitLast, EHost::System, EHost::SystemInitLast),
                         [](const auto& info) { return kHostNames[info.index]; });

// One page goes through a refused overwrite, a folder that vanishes and at last a successful save.
TEST_F(FileTasks, AFailedExportGivesAMessageAndCanBeRepeated)
{
    folder.Write(L"taken.xml", "precious");
    // Creates the folder before the page opens, so that it can be entered there.
    folder.Write(L"gone\\file", "");
    const Control page = Open(kExport);
    // The answer to the question whether to overwrite. A refusal must leave the old content as it
    // was.
    frame.Container().answers = {L"buttonNo"};
    page.DoubleClick(L"taken.xml");
    EXPECT_TRUE(AwaitMessage().starts_with(L"messageQuestion"));
    EXPECT_EQ(AwaitMessage(), L"messageStop buttonsOk The export was canceled.");
    EXPECT_EQ(folder.Read(L"taken.xml"), "precious");

    page.DoubleClick(L"gone");
    // The page is already inside the folder, so the failure comes only when it writes.
    std::filesystem::remove_all(folder.Path(L"gone"));
    page.Press(L"Save");
    EXPECT_EQ(AwaitMessage(), L"messageStop buttonsOk The file could not be written.");

    // Leaves the deleted folder. The next save meets taken.xml again, which is why it needs the
    // answer Yes.
    page.PressTool(0);
    frame.Container().answers = {L"buttonYes"};
    page.Press(L"Save");
    ExpectClosing(page);
    EXPECT_TRUE(folder.Read(L"taken.xml").starts_with("<KWZPrameters"));
}

TEST_F(FileTasks, AFailedCompareGivesAMessageAndCanBeRepeated)
{
    ExportAs(L"good.xml");
    folder.Write(L"damaged.xml", "<KWZPrameters");
    folder.Write(L"foreign.xml", "<Other/>");
    // Must exist when the wizard lists the files. It is deleted once the wizard is open, so that a
    // listed file is gone when it is chosen.
    folder.Write(L"missing.xml", "<Other/>");
    const Control wizard = Open(kCompare);
    DeleteFileW(folder.Path(L"missing.xml").c_str());
    // The first two fail while loading; the foreign file is well-formed XML and fails only in the
    // comparison.
    for (const auto& [name, message] : {std::pair(L"damaged.xml", L"The file does not exist or is not an XML file."),
                                        std::pair(L"missing.xml", L"The file does not exist or is not an XML file."),
                                        std::pair(L"foreign.xml", L"The file could not be compared.")}) {
        wizard.DoubleClick(name);
        EXPECT_TRUE(AwaitMessage().starts_with(Format(L"messageStop buttonsOk %s", message))) << name;
        wizard.Press(L"Back");
    }
    // After three failures the same wizard must still compare a good file.
    wizard.DoubleClick(L"good.xml");
    EXPECT_TRUE(wizard.Awaits(L"No differences were found."));
}

TEST_F(FileTasks, ControlsThatAreOpenAtOnceDoNotDisturbEachOther)
{
    // Stays open through everything that follows, and is used only at the end.
    const Control idlePage = Open(kExport);
    ExportAs(L"good.xml");
    folder.Write(L"damaged.xml", "");

    const Control first = Open(kCompare);
    const Control second = Open(kCompare, EHost::System);
    first.DoubleClick(L"good.xml");
    ASSERT_TRUE(first.Awaits(L"No differences were found."));
    second.DoubleClick(L"damaged.xml");
    AwaitMessage();
    second.Press(L"Close");
    ExpectClosing(second);

    EXPECT_TRUE(first.Sees(L"No differences were found."));
    // The single message came from the second wizard; the first has caused none.
    EXPECT_EQ(frame.Events().Of(L"UserDialog").size(), 1u);
    // The closings so far are those of the export by ExportAs and of the second wizard.
    EXPECT_EQ(frame.Events().Of(L"OnApplicationClosed").size(), 2u);
    idlePage.TypeName(L"later.xml");
    idlePage.Press(L"Save");
    ExpectClosing(idlePage);
    // The first wizard is still open and keeps the lock, which TearDown's release then lifts.
    EXPECT_TRUE(frame.Container().locked);
}

TEST_F(FileTasks, TheDtmCanBeReleasedWhileAControlShowsItsMessage)
{
    folder.Write(L"damaged.xml", "");
    const Control wizard = Open(kCompare);
    // Runs while the DTM waits for the user's answer, so the preparation for release arrives in
    // the middle of the wizard's own call and must finish before that call returns.
    frame.Container().askUser = [&](const CXMLNode&) {
        EXPECT_TRUE(CallForFlag(frame.Dtm(), &IDtm::PrepareToRelease));
        frame.Events().Await(L"OnPreparedToRelease");
        return L"buttonOk";
    };
    wizard.DoubleClick(L"damaged.xml");
    ExpectClosing(wizard);
    // The preparation has already been made in the handler, so the test drops the DTM here and
    // TearDown finds none to release.
    frame.Drop();
}

} // namespace
