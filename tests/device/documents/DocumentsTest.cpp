#include "base/text/Format.h"
#include "device/documents/KWZDocumentationServiceInitializer.h"
#include "model/services/IDocumentationService.h"
#include "tests/support/ShownModule.h"
#include "tests/support/TempFolder.h"

class Documents : public ShownModule
{
protected:
    // The result and its detail.
    std::wstring Export(std::wstring_view request)
    {
        ui.Export(request);
        return Show(Result(ENotification::ExportStarted, ENotification::ExportFinished), {L"result", L"detail"});
    }
    std::wstring Export() { return Export(L"<Export filename='" + file + L"' reason='\u00C4 &amp; &apos;b&apos;' />"); }

    CXMLNode Compare()
    {
        ui.CompareData(file);
        return Result(ENotification::CompareStarted, ENotification::CompareFinished);
    }
    Texts Differences() { return List(Compare(), L"Difference", {L"name", L"source", L"destination"}); }

    std::wstring Label(ParameterId id) { return TranslateText(online.GetParameter(id)->GetLabel()); }

    TempFolder folder;
    const std::wstring file = folder.Path(L"export.xml");

private:
    CXMLNode Result(ENotification started, ENotification finished)
    {
        EXPECT_EQ(dtm.Notified(started).size(), 1u);
        const Texts results = dtm.Notified(finished);
        EXPECT_EQ(results.size(), 1u);
        dtm.Forget();
        return Parse(results.at(0));
    }
};

TEST_F(Documents, TheExportFileHoldsEveryRowWithItsLimitsAndStatus)
{
    Set(Segment::Id(1, Segment::kAlarms), 0x30000000);
    Set(38010882, L"30");
    Edit(38010882, L"29");
    AddDevice(8, 32, 20, false);
    Receive(Device::Id(8, 32, Device::kTag), "<\xE4\x01'");
    ASSERT_EQ(Export(), L"1|");

    const CXMLNode root = Parse(GetXMLLoader().LoadFromFile(file).Xml());
    EXPECT_EQ(root.Name() + root.Attribute(L"exportReason"), L"KWZPrameters\u00C4 & 'b'");
    EXPECT_EQ(root.SelectAll(L"//Device").size(), 256u);
    EXPECT_EQ(root.SelectAll(L"//Parameter").size(), 2552u);
    EXPECT_EQ(List(root, L"//Parameter[@parameterID='34603008']", {L"HighLimit", L"LowLowLimit", L"alertStatus"}),
              Texts{L"30.00|20.00|2"});
    EXPECT_EQ(List(root, L"//Parameter[@parameterID='339673090']", {L"value", L"alertStatus"}), Texts{L"<\u00E4?'|-"});
    EXPECT_EQ(List(root, L"//*[@index and @alertStatus!='0']", {L"label", L"alertStatus"}),
              (Texts{L"Segment 1 TB |3", L"Device 32|1"}));
}

TEST_F(ShownStraleModule, ExportsItsFieldDiagnosticsToo)
{
    EXPECT_EQ(Parse(ui.BuildExportDocument(L"")).SelectAll(L"//Parameter").size(), 2562u);
}

TEST_F(Documents, AFileIsOverwrittenOnlyOnYes)
{
    folder.Write(L"export.xml", "old");
    dtm.answers = {L"buttonNo", L"buttonCancel", L"buttonYes"};
    EXPECT_EQ(Export(), L"0|The export was canceled.");
    EXPECT_EQ(Export(), L"0|The export was canceled.");
    EXPECT_EQ(folder.Read(L"export.xml"), "old");
    EXPECT_EQ(Export(), L"1|");
    EXPECT_TRUE(folder.Read(L"export.xml").ends_with("</KWZPrameters>"));
}

TEST_F(Documents, EveryFailedExportEndsWithAResult)
{
    const std::wstring unknown = L"0|The export data could not be prepared.";
    for (const wchar_t* request : {L"no XML", L"<Other/>", L"<Export filename='x'/>"})
        EXPECT_EQ(Export(request), unknown) << request;
    EXPECT_EQ(Export(L"<Export filename='" + folder.Path(L"missing\\x.xml") + L"' reason=''/>"),
              L"0|The file could not be written.");

    GetLanguageSupport().SetText(L"LABEL_LOW_LIMIT", L"no name");
    EXPECT_EQ(Export(), unknown);
    EXPECT_FALSE(FileExists(file));
    GetLanguageSupport().Clear();
}

TEST_F(Documents, CompareFindsExactlyWhatChanged)
{
    const ParameterId voltage = Segment::Id(2, Segment::kVoltage);
    Receive(Segment::Id(2, Segment::kTag), "a\tb\n\xFF ");
    AddDevice(2, 1, 0xFB);
    Export();
    EXPECT_EQ(Show(Compare(), {L"result", L"destinationFile"}), L"1|" + file);
    EXPECT_EQ(Differences(), Texts{});

    Set(Resource::kDeviceRevision, 9);
    Set(Segment::Id(2, Segment::kVoltageLimits).WithMember(Limit::kHigh), L"30");
    Set(Segment::Id(2, Segment::kAlarms), 0x40000000);
    Set(Device::Id(2, 2, Device::kSignalLevel), 500); // no device there
    const std::wstring prefix = L"Segment 2->" + Label(voltage);
    EXPECT_EQ(Differences(), (Texts{L"SystemResourceBlock->" + Label(Resource::kDeviceRevision) + L"|9|1",
                                    prefix + L"->HighLimit|30.00|32.00", prefix + L"->alertStatus|4|0"}));
}

TEST_F(Documents, ADeviceOnOneSideOnlyIsListedFromThatSide)
{
    AddDevice(1, 1, 20);
    Export();
    AddDevice(1, 1, 0);
    AddDevice(1, 2, 21);

    // Nine rows, six limits and three alert statuses for each.
    const Texts differences = Differences();
    ASSERT_EQ(differences.size(), 36u);
    EXPECT_EQ(differences[0], L"Segment 1->Device 1->" + Label(Device::Id(1, 1, Device::kAddress)) + L"|-|20");
    EXPECT_TRUE(differences[7].ends_with(L"->alertStatus||0"));
    EXPECT_EQ(differences[18], L"Segment 1->Device 2->" + Label(Device::Id(1, 2, Device::kAddress)) + L"|21|-");
    EXPECT_TRUE(differences[25].ends_with(L"->alertStatus|0|"));
}

TEST_F(Documents, CompareRefusesWhatIsNoExport)
{
    const std::wstring invalid = L"0|The file does not exist or is not an XML file.";
    const auto result = [&] { return Show(Compare(), {L"result", L"detail"}); };
    EXPECT_EQ(result(), invalid);
    for (const char* content : {"no XML", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>"}) {
        folder.Write(L"export.xml", content);
        EXPECT_EQ(result(), invalid) << content;
    }
    folder.Write(L"export.xml", "<KWZPrameters><Segment index='1'/></KWZPrameters>");
    EXPECT_TRUE(result().starts_with(L"0|The file could not be compared."));
}

TEST_F(Documents, ThePrivatePrintShowsOccupiedPositionsAndTheirAlerts)
{
    AddDevice(4, 17, 20);
    Set(Device::Id(4, 17, Device::kInvertedSignal), 0u);
    Set(Segment::Id(1, Segment::kAlarms), 0x30000000);
    const CXMLNode sheet = GetXMLLoader().LoadFromFile(MakeAbsolutePath(L"XML\\ExportData.xsl"));
    _bstr_t result;
    ASSERT_EQ(Parse(ui.BuildExportDocument(L"PrivatePrint"))
                  .Document()
                  .Get()
                  ->transformNode(sheet.Get(), result.GetAddress()),
              S_OK);

    const std::wstring page = ToText(result);
    const auto count = [&](std::wstring_view part) {
        size_t found = 0;
        for (size_t at = page.find(part); at != page.npos; at = page.find(part, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(L"<h2>"), 10u);
    EXPECT_EQ(count(L"<h3>"), 1u);
    EXPECT_EQ(count(L"Device 17</h3>"), 1u);
    EXPECT_EQ(count(L"image_alert.bmp"), 2u); // the segment and its voltage
    EXPECT_EQ(count(L"image_prealert.bmp"), 0u);
    EXPECT_EQ(count(L"<td>20.00</td>"), 16u);
}

namespace {

// Keeps the sections that a documentation is given, each with the identifiers of its parameters.
struct Sections : IDocumentationService
{
    bool RemoveDocumentation(int32_t) override { return titles.clear(), listed.clear(), true; }
    bool AddSection(uint32_t id, std::wstring_view name, int32_t) override
    {
        return titles.emplace_back(Format(L"%u %s", id, name)), true;
    }
    bool AddParameter(ParameterId id, int32_t, uint32_t section) override
    {
        return listed[section].push_back(id.value), true;
    }

    bool AddDocumentation(int32_t, std::wstring_view, std::wstring_view) override { return true; }
    void RequestPrint(int32_t) override {}
    bool AddUserDocumentation(int32_t, std::wstring_view) override { return false; }
    bool RemoveUserDocumentation(int32_t) override { return false; }
    void SetGeneralSectionName(std::wstring_view, int32_t) override {}
    bool RemoveSection(uint32_t, int32_t) override { return false; }
    bool RemoveParameter(ParameterId, int32_t, uint32_t) override { return false; }
    std::wstring GetDocumentation(int32_t, bool) override { return {}; }
    std::wstring GetDocumentationByFunctionCall(std::wstring_view, bool) override { return {}; }

    std::vector<std::wstring> titles;
    std::map<uint32_t, std::vector<uint32_t>> listed;
};

} // namespace

TEST_F(Documents, TheStandardPrintHasASectionForEachDeviceThatIsThereNow)
{
    Sections sections;
    Receive(Segment::Id(1, Segment::kBlockTag), "TB1  ");
    AddDevice(1, 2, 20);
    CKWZDocumentationServiceInitializer(&sections, ui).Initialize();
    ASSERT_EQ(sections.titles.size(), 11u);
    EXPECT_EQ(Texts(sections.titles.begin(), sections.titles.begin() + 4),
              (Texts{L"297 Resource ", L"330 System TB ", L"33 Segment 1 TB TB1", L"35 Segment 1 TB TB1 - Device 2"}));
    EXPECT_EQ(sections.listed[35].size(), 15u);

    AddDevice(1, 2, 0);
    CKWZDocumentationServiceInitializer(&sections, ui).Initialize();
    EXPECT_EQ(sections.titles.size(), 10u);
}

TEST_F(ShownStraleModule, TheStandardPrintListsTheFieldDiagnosticsWithTheResourceBlock)
{
    Sections sections;
    CKWZDocumentationServiceInitializer(&sections, ui).Initialize();
    const std::vector<uint32_t>& resource = sections.listed[297];
    ASSERT_GE(resource.size(), 8u);
    // The version, the active conditions, and the alarm with its five members.
    EXPECT_EQ(std::vector(resource.end() - 8, resource.end()),
              (std::vector<uint32_t>{0x00900007, 0x00900003, 0x00920000, 0x00920001, 0x00920002, 0x00920003, 0x00920004,
                                     0x00920005}));
}
