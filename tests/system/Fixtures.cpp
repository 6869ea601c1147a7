#include "tests/system/Fixtures.h"

bool CanUnloadDtmLibrary()
{
    const HMODULE library = GetModuleHandleW(L"KWZT563ZDTM.dll");
    return !library || static_cast<HRESULT>(GetProcAddress(library, "DllCanUnloadNow")()) == S_OK;
}

OfflineDtm::OfflineDtm(EEdition edition, std::shared_ptr<CModule> module) : edition(edition), module(std::move(module))
{
    this->module->nodeId = kNodeAddress;
}

void OfflineDtm::SetUp()
{
    frame.OpenNew(DeviceTypeOf(edition));
    frame.SetAddress(kNodeAddress);
    client = CDiagnosisClient::Open(frame);
    events.Clear();
}

void OfflineDtm::TearDown()
{
    events.listener = nullptr;
    channel->ClearFaults();
    channel->ReleaseHeldResponses();
    if (frame.Dtm()) {
        frame.Release();
        EXPECT_FALSE(frame.Container().locked);
        EXPECT_FALSE(channel->IsConnected());
    }
    EXPECT_EQ(events.Of(L"WrongSystemTag"), Texts{});
    for (const Texts& lines : {events.Lines(), client ? client->notifications.Lines() : Texts{}}) {
        for (const std::wstring& line : lines)
            EXPECT_EQ(line.find(L"##"), line.npos) << "a text is missing: " << testing::PrintToString(line);
    }
    EXPECT_TRUE(PumpUntil(CanUnloadDtmLibrary, kPatience));
}

void OfflineDtm::GoOnline()
{
    frame.SetCommunication(channel.get());
    ASSERT_EQ(client->AwaitUpload(), L"Success") << testing::PrintToString(events.Of(L"OnErrorMessage"));
    client->AwaitIdle();
}

void OfflineDtm::AwaitRequest(std::wstring_view request) const
{
    if (!PumpUntil([&] { return !Requests(request).empty(); }, kPatience))
        throw std::runtime_error("The request was not sent.");
}

void OfflineDtm::Settle()
{
    client->AwaitIdle();
    events.Clear();
    client->notifications.Clear();
    channel->ForgetRequests();
}

Texts OfflineDtm::Requests(std::wstring_view service) const
{
    Texts found;
    for (const std::wstring& line : channel->Transcript()) {
        if (line.starts_with(service))
            found.push_back(line.substr(std::min(line.size(), service.size() + 1)));
    }
    return found;
}

std::wstring OfflineDtm::Text(std::wstring_view key) const
{
    return CallForText(frame.Dtm(), &IDTMBaseServices::GetLanguageText, key);
}

std::wstring OfflineDtm::Info(std::wstring_view attribute) const
{
    return Parse(CallForText(frame.Dtm(), &IDTMBaseServices::GetDTMInfo)).Root().Attribute(attribute);
}

CXMLNode OfflineDtm::Describe(LONG memory, uint32_t parameterId) const
{
    LONG category = 0;
    return Parse(CallForText(frame.Dtm(), &IParameterAccess::GetParameterDescription, memory, parameterId, &category))
        .Root();
}

void OnlineDtm::SetUp()
{
    OfflineDtm::SetUp();
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    Settle();
}
