/*
 * Checks text helpers for comparing, cutting and splitting, and the form in which a text is stored
 * in a COM stream. Stored texts are a four-byte count of bytes followed by UTF-16 units, so
 * consecutive reads depend on each one consuming exactly its own bytes. The helpers at the top
 * build streams from hexadecimal text and rewind them, as reading starts at the current position.
 */
#include "base/text/StringUtilities.h"

#include "base/text/Conversions.h"
#include "platform/com/ComPtr.h"
#include "tests/base/ThrownText.h"

#include <gtest/gtest.h>

using namespace CStringUtilities;

namespace {

void Rewind(IStream* stream)
{
    CheckResult(stream->Seek({}, STREAM_SEEK_SET, nullptr));
}

ComPtr<IStream> StreamOf(std::wstring_view hex)
{
    ComPtr<IStream> stream;
    // TRUE lets the stream free its memory when the last reference goes.
    CheckResult(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    const auto bytes = CConversions::to_byte_array(hex, true);
    if (!bytes.empty())
        CheckResult(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr));
    Rewind(stream);
    return stream;
}

} // namespace

TEST(StringUtilities, ComparingFoldsAsciiOnlyButCaseConversionFoldsAll)
{
    EXPECT_TRUE(IsEqual(L"abZ", L"ABz", true));
    EXPECT_FALSE(IsEqual(L"abc", L"ABC", false));
    EXPECT_FALSE(IsEqual(L"ab", L"abc", true));
    // É and é differ here although ToLower and ToUpper convert them, so the two kinds of folding
    // cannot replace each other.
    EXPECT_FALSE(IsEqual(L"\u00C9", L"\u00E9", true));
    EXPECT_EQ(ToLower(L"A\u00C9"), L"a\u00E9");
    EXPECT_EQ(ToUpper(L"a\u00E9"), L"A\u00C9");
}

TEST(StringUtilities, Cuts)
{
    // The no-break space is not trimmed, and it shields nothing before it.
    EXPECT_EQ(Trim(L" \ta b\u00A0\r\n"), L"a b\u00A0");
    EXPECT_EQ(TrimRight(L" \t"), L"");
    EXPECT_EQ(Mid(L"abcdef", 4, 2), L"ef");
    // A range that goes past the end gives nothing rather than a shorter text: 4 + 3 is more than
    // 6. In the next call 2 + SIZE_MAX would wrap to 1 and must not pass the check.
    EXPECT_EQ(Mid(L"abcdef", 4, 3), L"");
    EXPECT_EQ(Mid(L"abcdef", 2, SIZE_MAX), L"");
    EXPECT_EQ(AfterLastOf(L"a\\b/c", L"/\\"), L"c");
    // Without a separator the whole text comes back.
    EXPECT_EQ(AfterLastOf(L"123", L"."), L"123");
    EXPECT_EQ(BeforeFirstOf(L"1.2.3", L"."), L"1");
    EXPECT_EQ(ReplaceFirst(L"a{0}b{0}", L"{0}", L"x"), L"axb{0}");
    // Neighbouring and trailing separators yield empty parts, and an empty text yields one empty
    // part.
    EXPECT_EQ(Split(L"1..2,", L".,"), (std::vector<std::wstring>{L"1", L"", L"2", L""}));
    EXPECT_EQ(Split(L"", L".").size(), 1u);
}

TEST(StringUtilities, StoresATextAsByteCountAndCodeUnits)
{
    const auto stream = StreamOf(L"");
    const std::wstring longText = std::wstring(100'000, L'x') + L"end";
    for (const std::wstring& text : {std::wstring(L"AB"), std::wstring(), longText})
        WriteToStream(text, stream);

    Rewind(stream);
    // Twelve bytes cover the first two texts: count 4, "AB", and the count 0 of the empty one. The
    // next read therefore starts at the long text.
    uint8_t bytes[12];
    CheckResult(stream->Read(bytes, sizeof bytes, nullptr));
    EXPECT_EQ(CConversions::to_hex_string(bytes), L"040000004100420000000000");
    // EXPECT_TRUE keeps a failure from printing 100,003 characters.
    EXPECT_TRUE(ReadFromStream(stream) == longText);
    EXPECT_EQ(ReadFromStream(stream), L"") << "at the end of the stream";
}

TEST(StringUtilities, AnOddCountIsConsumedWhole)
{
    // The count 3 yields one character and a half. The odd byte is skipped, so the next count is
    // found in its place.
    const auto stream = StreamOf(L"03000000 410042 02000000 4300");
    EXPECT_EQ(ReadFromStream(stream), L"A");
    EXPECT_EQ(ReadFromStream(stream), L"C");
}

TEST(StringUtilities, ATruncatedStreamIsAnError)
{
    // Half a count, a missing text, a short one and a huge count all end in STG_E_READFAULT, here
    // as a signed number.
    for (const wchar_t* hex : {L"0400", L"04000000", L"04000000 4100", L"FFFFFFFF 4100"})
        EXPECT_EQ(ThrownText([&] { ReadFromStream(StreamOf(hex)); }),
                  "CStringUtilities::ReadFromStream: Failed reading from stream. HRESULT=-2147287010");
    EXPECT_THROW(ReadFromStream(nullptr), std::invalid_argument);
    EXPECT_THROW(WriteToStream(L"", nullptr), std::invalid_argument);
}
