/*
 * A parameter document is filled from a fake DTM, its device type and its channel dictionary, and
 * the outcome is compared as an outline. The document gets the DTM by address, so a test changes
 * the fake or the dictionary and calls GetParameters again to see the new state. Further cases
 * cover filling twice, a template that already names a channel, a document without a DTM, and a
 * load that fails.
 */
#include "dtm/documents/DTMParameterDocument.h"

#include "dtm/documents/DeviceType.h"
#include "dtm/topology/ChildBusInformation.h"
#include "interfaces/Interfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"
#include "tests/dtm/documents/Outline.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a channel by answering with its path, modes and protocols. The remaining methods
// return E_NOTIMPL, so code under test that starts to depend on one of them gets a failure code
// instead of made-up data.
class CFakeChannel : public CComObject<Dual<IFdtChannel, kFdtLibrary>, Dual<IChannelConfiguration, kHolmiraLibrary>>
{
public:
    CFakeChannel(std::wstring id, ULONG modes, std::wstring protocols)
        : m_id(id), m_modes(modes), m_protocols(protocols)
    {}

    // The comma expression assigns first and then yields S_OK. Detach gives up ownership, so the
    // caller has to free the string, as COM expects of an output BSTR.
    STDMETHODIMP GetChannelPath(BSTR* path) override { return *path = ToBstr(L"system/" + m_id).Detach(), S_OK; }
    STDMETHODIMP GetChannelModes(ULONG* modes) override { return *modes = m_modes, S_OK; }
    STDMETHODIMP GetSupportedProtocolsXML(BSTR* text) override
    {
        *text = ToBstr(m_protocols).Detach();
        // Empty protocols turn the call into a failure, which covers a channel that cannot name
        // its protocols. The output has been set by then.
        return m_protocols.empty() ? E_FAIL : S_OK;
    }

    STDMETHODIMP GetChannelParameters(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelParameters(BSTR, BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetParameterXML(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetParameterXML(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP IsChannelProtected(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetChannelId(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelId(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetChannelTag(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelTag(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP AddSupportedProtocol(BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }

private:
    std::wstring m_id;
    ULONG m_modes;
    std::wstring m_protocols;
};

class ParameterDocument : public testing::Test
{
protected:
    ParameterDocument()
    {
        // The DTM is wired to its device type and channels before the document is initialized with
        // it.
        dtm.deviceType = &deviceType;
        dtm.channels = dictionary;
        document.Initialize(&dtm);
    }

    void AddChannel(const std::wstring& id, ULONG modes = 0, const std::wstring& protocols = {})
    {
        // The temporary pointer ends with this statement, so from here on the channel lives
        // through the reference that the dictionary holds.
        CheckResult(dictionary->Add(ToBstr(id), MakeComObject<CFakeChannel>(id, modes, protocols).get()));
    }

    // The order of these members matters: they are destroyed from the bottom up, so the document
    // goes before the DTM it points to, and the DTM before the device type it points to.
    const ComPtr<IChannelDictionary> dictionary = CreateComInstance<IChannelDictionary>(CLSID_ChannelDictionary);
    // The FDT wrapper declares the fdt prefix. Without it the text would not parse.
    CDeviceType deviceType{std::wstring(L"<FDT") + kDeclareFdt + L"><fdt:DtmDeviceType deviceTypeId='5'/></FDT>"};
    CFakeDtm dtm;
    CDTMParameterDocument document;
};

} // namespace

TEST_F(ParameterDocument, ShowsTheStateOfTheDtm)
{
    EXPECT_EQ(Outline(document.GetParameters()), L"FDT[fdt:storageState=persistent fdt:dataSetState=default]("
                                                 L"fdt:DtmDeviceType[deviceTypeId=5] DtmDevice[fdt:tag=TAG])");
    // The filled document has to hold a copy: moving the node would take it from its parent and
    // leave nothing for the next fill.
    EXPECT_TRUE(deviceType.GetNode().Parent()) << "the device type stays in its own document";

    // Markup characters and both kinds of quotes must survive being written and parsed again. The
    // outline shows the parsed value, hence no entities in the expectation.
    dtm.tag = L"<it's & \"so\">";
    dtm.dirty = dtm.modifiedInDevice = true;
    dtm.dataSetState = FdtDataSetState::ValidModified;
    dtm.fdtVersion = FdtVersionId::Fdt121;
    EXPECT_EQ(Outline(document.GetParameters()),
              L"FDT[fdt:storageState=transient fdt:dataSetState=validModified fdt:modifiedInDevice=1]("
              L"fdt:DtmDeviceType[deviceTypeId=5] DtmDevice[fdt:tag=<it's & \"so\">])");
    // The getters read the same values back out of the filled document.
    EXPECT_TRUE(document.GetModifiedInDevice());
    EXPECT_EQ(document.GetDataSetState(), FdtDataSetState::ValidModified);
}

TEST_F(ParameterDocument, FillingAgainReplacesChannelsAndBusInformation)
{
    AddChannel(L"bare");
    // The modes value 5 is 1 + 4, so two bits are set and two ChannelMode entries are expected.
    AddChannel(L"AI1", 5, std::wstring(L"<FDT") + kDeclareFdt + L"><fdt:BusCategory busCategory='FF'/></FDT>");
    // Runs on each fill. The check keeps a second ExportedVariables from being appended if the one
    // from the previous fill is still there.
    const auto complete = [](CDTMParameterDocument& filled) {
        if (!filled.HasExportedVariables())
            filled.GetDocument().Select(L"//DtmDevice").AppendElement(L"ExportedVariables");
        // This is set after ExportedVariables was appended, yet BusInformation is expected in
        // front of it, so it has to be inserted at its place and not at the end.
        filled.SetBusInformation(CSlaveAddressInfo());
    };
    // The first fill is there to leave content behind. The second one below must replace it, so
    // each channel and BusInformation appear once.
    document.GetParameters(complete);

    EXPECT_EQ(
        Outline(document.GetParameters(complete), L"//DtmDevice"),
        L"DtmDevice[fdt:tag=TAG](fdt:ChannelReferences(fdt:ChannelReference[idref=bare] "
        L"fdt:ChannelReference[idref=AI1](fdt:ChannelInformation(fdt:BusCategories(fdt:BusCategory[busCategory=FF]) "
        L"fdt:ChannelModes(fdt:ChannelMode[channelMode=communication] fdt:ChannelMode[channelMode=processValue])))) "
        L"BusInformation(SlaveAddress[slaveAddress=]) ExportedVariables)");

    // With an empty dictionary the whole ChannelReferences element has to go, not just its
    // entries.
    CheckResult(dictionary->RemoveAll());
    EXPECT_EQ(Outline(document.GetParameters(complete), L"//DtmDevice"),
              L"DtmDevice[fdt:tag=TAG](BusInformation(SlaveAddress[slaveAddress=]) ExportedVariables)");
}

TEST_F(ParameterDocument, AChannelOfTheInternalTopologyIsNotListedTwice)
{
    // The apostrophe in the id is deliberate: it would end a single-quoted XPath literal, so a
    // lookup pasted together that way would break on it. ChannelReferences is expected in front of
    // InternalTopology and holds the other channel alone.
    document.LoadTemplate(std::wstring(L"<FDT") + kDeclareFdt +
                          L"><DtmDevice><InternalTopology><fdt:ChannelReference idref=\"it's\"/></InternalTopology>"
                          L"</DtmDevice></FDT>");
    AddChannel(L"it's");
    AddChannel(L"other");
    EXPECT_EQ(Outline(document.GetParameters(), L"//DtmDevice"),
              L"DtmDevice(fdt:ChannelReferences(fdt:ChannelReference[idref=other]) "
              L"InternalTopology(fdt:ChannelReference[idref=it's]))");
}

TEST_F(ParameterDocument, AForeignDocumentIsNeitherTranslatedNorFilled)
{
    CDTMParameterDocument foreign;
    // No DTM is given here, just the text, so there is nothing to fill from and the tag {A} must
    // come back as it stands.
    foreign.Initialize(nullptr, std::wstring(L"<FDT") + kDeclareFdt + L"><DtmDevice fdt:tag='{A}'/></FDT>");
    // The state set here must not show up as an attribute in the outline below.
    foreign.SetDataSetState(FdtDataSetState::AllDataLoaded);
    EXPECT_EQ(Outline(foreign.GetParameters()), L"FDT(DtmDevice[fdt:tag={A}])");
    EXPECT_EQ(foreign.GetTag(), L"{A}");
}

TEST_F(ParameterDocument, AFailedLoadLeavesNoDocument)
{
    // The text breaks off inside the start tag. The document that the fixture's DTM provided must
    // be gone afterwards as well: GetXML is empty, and GetParameters fails with 528 instead of
    // returning old content.
    EXPECT_EQ(ERROR_OF(document.LoadTemplate(L"<FDT")), 526);
    EXPECT_EQ(document.GetXML(), L"");
    EXPECT_EQ(ERROR_OF(document.GetParameters()), 528);
}
