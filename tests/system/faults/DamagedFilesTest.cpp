// Data sets, capabilities files and export files that are not as they were written.
#include "base/text/StringUtilities.h"
#include "tests/system/faults/Damage.h"
#include "tests/system/faults/PrivateInstallation.h"
#include "tests/system/faults/Session.h"

#include <cstring>

namespace {

// Each test damages a copy of an intact input in every round and checks that the DTM refuses it,
// reports an error or goes on working. For data sets, FindDocuments locates the length-prefixed
// XML texts and DamageDataSet strikes one of them, the bytes before it or a byte elsewhere.
// Accepted turns the frame's exception into an answer, and ExpectUsable puts what was taken to
// work. The export test keeps one DTM throughout, while the other two open a new frame in every
// round.
constexpr size_t kRounds = 300;

// Whether the step was carried out; the frame throws when the DTM refuses one.
bool Accepted(const std::function<void()>& step)
try {
    step();
    return true;
} catch (const std::runtime_error&) {
    return false;
}

// Ends with Release, so it has to be the caller's last use of the frame. Whatever the damage left
// inside must still come out as parameters that parse, a layout, a page and a data set that loads
// again.
void ExpectUsable(CFrame& frame)
{
    Parse(CallForText(frame.Dtm(), &IDtmParameter::GetParameters, L"FDT"));
    const auto client = CDiagnosisClient::Open(frame);
    client->Layout();
    client->View(1);
    ExpectLoads(frame.Save());
    frame.Release();
}

// A document in a data set: its length in bytes, then the characters.
struct StoredDocument
{
    size_t offset;
    std::wstring text;
};

std::vector<StoredDocument> FindDocuments(const DataSet& bytes)
{
    std::vector<StoredDocument> documents;
    for (size_t offset = 0; offset + sizeof(uint32_t) < bytes.size(); ++offset) {
        uint32_t length = 0;
        std::memcpy(&length, &bytes[offset], sizeof length);
        const size_t start = offset + sizeof length;
        // The length is checked before the characters, which proves that bytes[start + 1] exists.
        // With 100 bytes and an offset of 90, start is 94 and a length above 6 is no document.
        if (length > 2 && length % 2 == 0 && length <= bytes.size() - start && bytes[start] == '<' &&
            !bytes[start + 1]) {
            documents.push_back({offset, std::wstring(length / sizeof(wchar_t), L' ')});
            std::memcpy(documents.back().text.data(), &bytes[start], length);
            // The loop's increment adds the last step: a document of 8 bytes whose length stands
            // at 10 starts at 14, offset becomes 21, and the search goes on at 22.
            offset = start + length - 1;
        }
    }
    return documents;
}

// Works on its own copy, so the offsets from FindDocuments stay right for the intact bytes. They
// would not fit the result: 6 characters in place of 4 move everything behind them by 4 bytes.
DataSet WithDocument(DataSet bytes, const StoredDocument& old, std::wstring_view text)
{
    const auto length = static_cast<uint32_t>(text.size() * sizeof(wchar_t));
    std::memcpy(&bytes[old.offset], &length, sizeof length);
    const auto start = bytes.begin() + old.offset + sizeof length;
    const auto* const characters = reinterpret_cast<const uint8_t*>(text.data());
    bytes.insert(bytes.erase(start, start + old.text.size() * sizeof(wchar_t)), characters, characters + length);
    return bytes;
}

struct DamagedDataSet
{
    DataSet bytes;
    std::string how;
    bool unreadable = false;
};

DamagedDataSet DamageDataSet(DataSet bytes, const std::vector<StoredDocument>& documents, Round& round)
{
    const StoredDocument& document = round.OneOf(documents);
    if (round.Below(3)) {
        const Damaged damaged = DamageXml(document.text, round);
        return {WithDocument(bytes, document, damaged.text),
                "document at " + std::to_string(document.offset) + ", " + damaged.how, damaged.unreadable};
    }
    // The numbers, lengths and short texts are what stands before each document.
    constexpr size_t kBefore = 40;
    // For a document whose length stands at 100, the first choice gives 65 to 104: the 35 bytes
    // before the length, its four bytes, or the first byte of the text.
    const size_t at =
        round.Below(4) ? document.offset + sizeof(uint32_t) - round.Below(kBefore) : round.Below(bytes.size());
    if (round.Below(3) == 0)
        return {{bytes.begin(), bytes.begin() + at}, "cut off at " + std::to_string(at), true};
    // The mask is never zero, since XOR with zero would leave the byte as it was.
    bytes[at] ^= static_cast<uint8_t>(1 + round.Below(255));
    return {bytes, "byte changed at " + std::to_string(at)};
}

using DamagedFile = InShares<OnlineDtm>;
INSTANTIATE_IN_SHARES(DamagedFile, 3);

TEST_P(DamagedFile, DataSetIsRefusedOrReportedOrUsable)
{
    ASSERT_TRUE(frame.Upload());
    const DataSet intact = frame.Save();
    const std::vector<StoredDocument> documents = FindDocuments(intact);
    ASSERT_GE(documents.size(), 2u);

    Rounds(kRounds, GetParam()).Run([&](Round& round) {
        const DamagedDataSet damaged = DamageDataSet(intact, documents, round);
        round.Announce(damaged.how);
        CFrame other;
        if (!Accepted([&] { other.Open(damaged.bytes); }))
            return;
        // Even an unreadable data set may load, as long as the frame was sent an error message.
        EXPECT_TRUE(!damaged.unreadable || !other.Events().Of(L"OnErrorMessage").empty()) << "loaded without a word";
        ExpectUsable(other);
    });
}

TEST_P(DamagedFile, ExportIsComparedOrRefusedWithAReason)
{
    const TempFolder folder;
    ASSERT_EQ(client->Export(folder.Path(L"intact.xml"), L"test").Attribute(L"result"), L"1");
    const std::wstring intact = GetXMLLoader().LoadFromFile(folder.Path(L"intact.xml")).Xml();

    // The differences show the file's values as they stand: a "%s" among them is no text of ours left unfinished.
    client->notifications.inspector = nullptr;
    Rounds(kRounds, GetParam()).Run([&](Round& round) {
        const Damaged damaged = DamageXml(intact, round);
        round.Announce(damaged.how);
        const CXMLNode result = client->Compare(folder.Write(L"damaged.xml", CStringUtilities::ToUtf8(damaged.text)));
        if (result.Attribute(L"result") == L"1") {
            EXPECT_FALSE(damaged.unreadable);
        } else {
            EXPECT_NE(result.Attribute(L"detail"), L"");
            ExpectFinishedTexts(result.Attribute(L"detail"));
        }
        client->notifications.Clear();
    });

    client->notifications.inspector = ExpectFinishedTexts;
    // None of the damaged files may have left a trace in the DTM: the intact export must still
    // match its data in full.
    const CXMLNode result = client->Compare(folder.Path(L"intact.xml"));
    EXPECT_EQ(result.Attribute(L"result"), L"1");
    EXPECT_FALSE(result.Select(L"Difference"));
    ExpectLoads(frame.Save());
}

using DamagedInstallation = InShares<testing::Test>;
INSTANTIATE_IN_SHARES(DamagedInstallation, 3);

TEST_P(DamagedInstallation, CapabilitiesFileIsRefusedOrUsable)
{
    constexpr wchar_t kFile[] = L"CFF\\T563Z.cff";
    const PrivateInstallation installation;
    const std::wstring intact = Widen(installation.Read(kFile));

    Rounds(kRounds, GetParam()).Run([&](Round& round) {
        const Damaged damaged = round.number == 0 ? Damaged{L"", "empty", true} : DamageText(intact, round);
        round.Announce(damaged.how);
        installation.Write(kFile, Narrow(damaged.text));
        CFrame frame;
        if (Accepted([&] { frame.OpenNew(L"T563Z"); })) {
            // Stricter than for a data set: an error message does not make up for opening an
            // unreadable file.
            EXPECT_FALSE(damaged.unreadable);
            ExpectUsable(frame);
        }
    });
}

} // namespace
