/*
 * Brings up a frame, a DTM, a control and a module on a channel for each test, and checks at the
 * end that they were let go. The fixtures build on each other: offline opens a new data set and a
 * control, online adds the channel and waits for the first upload, and synchronized also takes
 * over the module's values. Tests look at the event log, the notifications and the channel's
 * transcript; Settle empties all three, so that a test sees only what follows. Inspectors check
 * the texts for unfinished pieces as they come in.
 */
#include "tests/system/Fixtures.h"

#include <cwctype>

namespace {

// "%s", "%.2f", "%[L]{1}". The formats that a control is given for its own use are meant to be there.
bool IsFormatAt(std::wstring_view text, size_t percent)
{
    // Skips precision and flags, so "%.2f" is judged by its f. A percent sign at the end of the
    // text, or one followed by a space as in "50 % of", is no format.
    const size_t end = text.find_first_not_of(L"0123456789.-+#", percent + 1);
    const size_t quote = text.find_last_of(L"'\"", percent);
    // The nearest quote before the percent sign decides the exception: in Format='%.2f' it
    // directly follows "Format=".
    return end != text.npos && (std::iswalpha(text[end]) || text[end] == L'[' || text[end] == L'{') &&
           !(quote != text.npos && text.substr(0, quote).ends_with(L"Format="));
}

// "{TOOLTIP_PRINT}"
bool IsKeyAt(std::wstring_view text, size_t brace)
{
    const std::wstring_view rest = text.substr(brace + 1);
    const std::wstring_view key(rest.begin(),
                                std::ranges::find_if(rest, [](wchar_t c) { return !std::iswalnum(c) && c != L'_'; }));
    // The underscore is required so that other words in braces are not reported. A GUID is not
    // either, since its hyphen ends the key before the closing brace.
    return key.find(L'_') != key.npos && rest.substr(key.size()).starts_with(L'}');
}

} // namespace

std::wstring FindUnfinishedText(std::wstring_view text)
{
    constexpr size_t kContext = 40;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((text[at] == L'#' && text.substr(at).starts_with(L"##")) || (text[at] == L'%' && IsFormatAt(text, at)) ||
            (text[at] == L'{' && IsKeyAt(text, at)))
            return std::wstring(text.substr(at - std::min(at, kContext), 2 * kContext));
    }
    return {};
}

void ExpectFinishedTexts(std::wstring_view text)
{
    EXPECT_EQ(FindUnfinishedText(text), L"");
}

bool CanUnloadDtmLibrary()
{
    const HMODULE library = GetModuleHandleW(L"KWZT563ZDTM.dll");
    // A library that is not loaded counts as unloadable. GetModuleHandleW adds no reference, so
    // asking does not itself keep the library in memory.
    return !library || static_cast<HRESULT>(GetProcAddress(library, "DllCanUnloadNow")()) == S_OK;
}

OfflineDtm::OfflineDtm(EEdition edition, std::shared_ptr<CModule> module) : edition(edition), module(std::move(module))
{
    // Needs this->, because the plain name means the parameter, which is empty after the move.
    this->module->nodeId = kNodeAddress;
}

void OfflineDtm::SetUp()
{
    // Set before the data set is opened, so that the texts of the opening are checked too,
    // although the log is cleared afterwards.
    events.inspector = ExpectFinishedTexts;
    frame.OpenNew(DeviceTypeOf(edition));
    frame.SetAddress(kNodeAddress);
    client = CDiagnosisClient::Open(frame);
    client->notifications.inspector = ExpectFinishedTexts;
    events.Clear();
}

void OfflineDtm::TearDown()
{
    // The listeners go first: they may refer to local variables of the test body, which no longer
    // exist here.
    events.listener = nullptr;
    if (client)
        client->notifications.listener = nullptr;
    // A test that failed halfway may have left an answer held back. It is let through before the
    // release, so that the DTM does not go on waiting for it.
    channel->ClearFaults();
    channel->ReleaseHeldResponses();
    if (frame.Dtm()) {
        frame.Release();
        EXPECT_FALSE(frame.Container().locked);
        EXPECT_FALSE(channel->IsConnected());
    }
    EXPECT_EQ(events.Of(L"WrongSystemTag"), Texts{});
    EXPECT_TRUE(PumpUntil(CanUnloadDtmLibrary, kPatience));
}

void OfflineDtm::GoOnline()
{
    frame.SetCommunication(channel.get());
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(client->AwaitUpload(), L"Success") << testing::PrintToString(events.Of(L"OnErrorMessage"));
    client->AwaitIdle();
}

void OfflineDtm::AwaitRequest(std::wstring_view request) const
{
    // Matches by prefix, so "FmsReadRequest 2216" also finds a request for 2216.2.
    if (!PumpWhileEventsCome([&] { return !Requests(request).empty(); }))
        throw std::runtime_error("The request was not sent.");
}

void OfflineDtm::Settle()
{
    // Waiting comes first; otherwise events of work still under way would land in the emptied
    // logs.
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
    const std::wstring control =
        CallForText(frame.Dtm(), &IParameterAccess::GetParameterDescription, memory, parameterId, &category);
    ExpectFinishedTexts(control);
    return Parse(control).Root();
}

std::wstring OfflineDtm::Item(std::wstring_view key) const
{
    _variant_t value;
    Call(frame.Dtm(), &IDTMBaseServices::GetItem, key, &value);
    return value.vt == VT_BSTR ? ToText(value.bstrVal) : L"(not a text)";
}

Texts OfflineDtm::Notifications(std::initializer_list<ENotification> kinds) const
{
    Texts names;
    for (const ENotification kind : kinds)
        names.push_back(CDiagnosisClient::Name(kind));
    return client->notifications.Lines(names);
}

void OfflineDtm::Command(EUICommand command, std::wstring_view data) const
{
    EXPECT_TRUE(client->Execute(command, data));
    client->AwaitIdle();
}

void OnlineDtm::SetUp()
{
    OfflineDtm::SetUp();
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    Settle();
}

void SynchronizedDtm::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(OnlineDtm::SetUp());
    client->TakeOverDeviceValues();
    Settle();
}

void SynchronizedDtm::ApplyWithoutSending()
{
    // Applying reads this value before it writes. The error there stops the transfer early, so the
    // edits are in the project but not in the module.
    channel->Inject({.kind = EFault::DeviceError, .index = ResourceAt(resource::ManufacturerId).index});
    EXPECT_EQ(client->Apply(), L"Error");
    EXPECT_EQ(Writes(), Texts{});
    Settle();
}
