/*
 * Checks how parameters leave and enter the model as XML: exported and imported variables,
 * channels for the frame, and descriptions for the user interface. The export tests register
 * identifiers with the service first and then have it fill a document or create channels. Results
 * are parsed again from the finished text, so escaping and structure are checked along with the
 * values. Import and channel export treat failures differently: import goes on with the next
 * variable, while channel export stops.
 */
#include "tests/model/ff/SmallDevice.h"

#include "base/xml/XmlLoader.h"
#include "dtm/channel/Channel.h"
#include "dtm/documents/DTMParameterDocument.h"
#include "model/ff/FFExportService.h"
#include "model/views/IUIService.h"

#include <cmath>

namespace {

class FFDocuments : public SmallDevice
{
protected:
    void Load(const std::wstring& variables)
    {
        document.Initialize(nullptr, L"<FDT xmlns='x-schema:DTMParameterSchema.xml' "
                                     L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><DtmDevice><ExportedVariables>" +
                                         variables + L"</ExportedVariables></DtmDevice></FDT>");
    }

    static std::wstring Variable(const std::wstring& name, const std::wstring& value, const std::wstring& access = L"1")
    {
        // The value is inserted as markup and not escaped, so callers pass whole elements such as
        // fdt:NumberData, or nothing for a variable without a value.
        return L"<fdt:DtmVariable name='" + name + L"'><fdt:Value><fdt:Variant>" + value +
               L"</fdt:Variant></fdt:Value><fdt:StatusInformation writeAccess='" + access + L"'/></fdt:DtmVariable>";
    }

    // Of the document as the frame would get it.
    Texts Values(std::wstring_view query, std::wstring_view attribute)
    {
        Texts values;
        // An attribute that is absent gives an empty text, so the list keeps one entry for each
        // node found.
        for (const CXMLNode& node : GetXMLLoader().LoadFromString(document.GetXML()).SelectAll(query))
            values.push_back(node.Attribute(attribute));
        return values;
    }

    CFFExportService& service = *model.GetFFExportService();
    CDTMParameterDocument document;
};

TEST_F(FFDocuments, ExportReplacesTheVariablesByOfflineValues)
{
    auto& revision = static_cast<CNumericParameter&>(Parameter(kRevision, EMemoryId::Offline));
    // The first range is open below and the second is empty. The export writes the open bound as 0
    // and leaves the empty range out, which gives the pairs 0, 50 and 200, 400.
    revision.SetRanges({{CNumericRange::kNoLowerBound, 50}, {}, {200, 400}});
    revision.SetFromNumber(300);
    // A float that is not a number is exported as 0 with the status flag invalid, so a reader has
    // to look at the flag before using the number.
    Parameter(kLevel, EMemoryId::Offline).GetValueWrapper().SetFloat(NAN);
    Parameter(kMode, EMemoryId::Offline).SetFromEngineeringValue(L"3");
    Parameter(kName, EMemoryId::Offline).SetFromEngineeringValue(L"a<b");
    for (const uint32_t id : {kRevision, kFlags, 999u, kLevel, kMode, kName})
        EXPECT_TRUE(service.AddVariable(id));
    // An identifier can be registered only once.
    EXPECT_FALSE(service.AddVariable(kRevision));

    Load(Variable(L"OLD", L""));
    service.ExportVariables(document);

    EXPECT_EQ(Values(L"//fdt:DtmVariable", L"name"), (Texts{L"REVISION", L"LEVEL", L"MODE", L"NAME"}));
    EXPECT_EQ(Values(L"//fdt:DtmVariable", L"statusFlag"), (Texts{L"", L"invalid", L"", L""}));
    EXPECT_EQ(Values(L"//fdt:Variant", L"dataType"), (Texts{L"int", L"float", L"enumerator", L"ascii"}));
    EXPECT_EQ(Values(L"//fdt:Variant", L"byteLength"), (Texts{L"2", L"4", L"1", L"8"}));
    EXPECT_EQ(Values(L"//fdt:NumberData", L"number"), (Texts{L"300", L"0", L"50", L"200", L"400", L"0"}));
    // The first entry is the current value, the other two are the choices.
    EXPECT_EQ(Values(L"//fdt:Variant//fdt:EnumeratorEntry", L"name"), (Texts{L"three", L"one", L"three"}));
    EXPECT_EQ(Values(L"//fdt:StringData", L"string"), Texts{L"a<b"});

    // Importing the exported document sets nothing: the revision stays 0 here although the
    // document holds 300.
    service.ImportVariables(document);
    EXPECT_EQ(Number(kRevision), 0);
    EXPECT_EQ(dtm.Errors(), Texts{});
}

TEST_F(FFDocuments, ImportGoesOnAfterEachBadVariable)
{
    // The first four variables are bad in different ways: text instead of a number, an unknown
    // name, no value, and an access flag that is not a number. The good ones stand last, so they
    // are reached only if the import goes on after each error.
    Load(Variable(L"LEVEL", L"<fdt:NumberData number='abc'/>") + Variable(L"NOBODY", L"") + Variable(L"NAME", L"") +
         Variable(L"LEVEL", L"<fdt:NumberData number='1'/>", L"yes") +
         Variable(L"REVISION", L"<fdt:NumberData number='7'/>") +
         Variable(L"FLAGS", L"<fdt:BitEnumeratorVariable><fdt:BitVariable><fdt:EnumeratorEntry index='0'/>"
                            L"</fdt:BitVariable></fdt:BitEnumeratorVariable>"));
    service.ImportVariables(document);

    EXPECT_EQ(Number(kRevision), 7);
    EXPECT_EQ(Number(kLevel), 0);
    const Texts errors = dtm.Errors();
    ASSERT_EQ(errors.size(), 4u);
    // Messages follow the order of the document, so the second one belongs to NOBODY. The detail
    // is joined with a no-break space, which a comparison with a normal space would miss.
    EXPECT_EQ(errors[1], L"A variable could not be set:\u00A0no id for name NOBODY found");
    EXPECT_EQ(errors[3], L"A variable could not be set.");
    // Two transactions are opened, and each is closed again before the next one begins.
    EXPECT_EQ(dtm.Calls(L"AuditTrailTransaction"), (Texts{L"1", L"0", L"1", L"0"}));
    EXPECT_EQ(dtm.Calls(L"AuditTrailEvent").size(), 2u);
}

TEST_F(FFDocuments, ChannelsAreNumberedAndEndAtTheFirstFailure)
{
    EXPECT_FALSE(service.ExportChannels());

    // The channels take their version information from the device type, which is why it is loaded
    // before the export. Vendor V is looked for in the channel below.
    deviceType.LoadFromXML(
        L"<fdt:DtmDeviceType xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
        L"<fdt:VersionInformation name='n' vendor='V' version='1' date='2026-01-02'/></fdt:DtmDeviceType>");
    dtm.createChannel = [&](uint32_t modes) { return MakeChannel(modes, dtm); };
    for (const uint32_t id : {kName, kLevel, 999u, kMode})
        service.AddChannelParameter(id);
    EXPECT_FALSE(service.ExportChannels());

    // The unknown 999 ends the export, so kMode gets no channel. The two channels made before it
    // stay added.
    ASSERT_EQ(dtm.addedChannels.size(), 2u);
    EXPECT_EQ(dtm.addedChannels[1].first, L"LEVEL_Id");
    _bstr_t text;
    // The _bstr_t receives the returned string through its address and frees it at the end of the
    // test.
    CheckResult(ComPtr<IChannelConfiguration>(dtm.addedChannels[1].second)->GetParameterXML(text.GetAddress()));
    const CXMLNode parameters = GetXMLLoader().LoadFromString(ToText(text));
    EXPECT_EQ(parameters.Select(L"//fdt:VersionInformation").Attribute(L"vendor"), L"V");
    // Numbers start at 1 and follow the order of registration, so kLevel gets 2.
    EXPECT_EQ(parameters.Select(L"//FDTChannel").Attribute(L"number"), L"2");
    EXPECT_EQ(parameters.Select(L"//FDTChannel").Attribute(L"dataType"), L"FloatingPoint");
}

TEST_F(FFDocuments, DescribesTheFFTypes)
{
    const uint8_t element[] = {0xAB, 0x01};
    static_cast<CFFValueArray&>(Parameter(kArray)).SetElement(1, element, L"second");
    // Checks the category and returns the root of the parsed description, so even a call whose
    // result is ignored shows that the XML can be read.
    const auto describe = [&](ParameterId id, EParameterCategory category) {
        const CategorizedDescription result = model.GetUIService()->GetCategorizedDescription(EMemoryId::Online, id);
        EXPECT_EQ(result.category, category);
        return GetXMLLoader().LoadFromString(result.description).Root();
    };

    describe(kStamp, EParameterCategory::DateTime);
    EXPECT_EQ(describe(kTag, EParameterCategory::Text).Attribute(L"stringLength"), L"32");
    const CXMLNode array = describe(kArray, EParameterCategory::ValueArray).Select(L"FFValueArray");
    EXPECT_EQ(array.Attribute(L"valueType"), L"EUInt16");
    // Both elements are described, although only element 1 was set here.
    EXPECT_EQ(array.Children().size(), 2u);
    // The bytes appear in the order in which they were set, AB01, and are not swapped as a number.
    EXPECT_EQ(array.SelectWhere(L"ArrayElement", L"description", L"second").Attribute(L"value"), L"AB01");
}

} // namespace
