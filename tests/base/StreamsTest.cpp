/*
 * Checks the byte layout that CStreamWrapper and CRepository write, and how they react to damaged
 * or full streams. The fixture wraps a memory stream: Fill replaces its bytes from hexadecimal
 * text, and Hex returns them all; both leave the position at the start, ready for the next read.
 * Error 522 stands for a value that could not be read or written whole.
 */
#include "base/streams/Repository.h"
#include "base/text/Conversions.h"
#include "platform/com/ComObject.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A medium with room for a few bytes: a write that does not fit stores what fits and still answers S_OK.
class CFullStream : public CComObject<IStream>
{
public:
    explicit CFullStream(ULONG room) : m_room(room) {}

    STDMETHODIMP Write(const void* bytes, ULONG count, ULONG* written) override
    {
        // With room for 3, a write of 4 bytes stores 3 and reports 3 with S_OK, so a caller
        // notices the loss only by comparing the counts.
        const ULONG taken = std::min(count, m_room);
        m_room -= taken;
        // The IStream contract lets the caller pass null for the count.
        if (written)
            *written = taken;
        return m_stored->Write(bytes, taken, nullptr);
    }

    STDMETHODIMP Read(void* bytes, ULONG count, ULONG* read) override { return m_stored->Read(bytes, count, read); }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        return m_stored->Seek(move, origin, position);
    }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

private:
    ULONG m_room;
    ComPtr<IStream> m_stored = CStreamWrapper::CreateMemoryStream();
};

struct Streams : testing::Test
{
    void Fill(std::wstring_view hex)
    {
        const auto bytes = CConversions::to_byte_array(hex, true);
        // Cutting the stream to zero bytes does not move its position, so the rewind must follow
        // before writing.
        memory->SetSize({});
        stream.RestoreSeekPointer();
        if (!bytes.empty())
            memory->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
        stream.RestoreSeekPointer();
    }

    std::wstring Hex()
    {
        // The size is taken first, and the rewind is needed because the position may be at the end
        // after a write.
        std::vector<uint8_t> bytes(GetStreamSize(memory));
        stream.RestoreSeekPointer();
        memory->Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
        stream.RestoreSeekPointer();
        return CConversions::to_hex_string(bytes);
    }

    ComPtr<IStream> memory = CStreamWrapper::CreateMemoryStream();
    CStreamWrapper stream{memory};
};

TEST_F(Streams, VariantsHaveFixedEncodings)
{
    // A variant is its type in two bytes, low byte first, then the value: 5L is 0300 and 05000000.
    // A string carries a byte count that includes its closing zero, so "AB" counts 6 and an empty
    // variant holds an empty string of 2. A null object is 16 zero bytes.
    const std::pair<_variant_t, std::wstring> cases[] = {
        {5L, L"030005000000"},
        {true, L"0B00FFFF"},
        {1.0, L"0500000000000000F03F"},
        {L"AB", L"080006000000410042000000"},
        {_variant_t(), L"0000020000000000"},
        {static_cast<IUnknown*>(nullptr), L"0D00" + std::wstring(32, L'0')},
    };
    for (const auto& [value, hex] : cases) {
        Fill(L"");
        stream.WriteVariant(value);
        EXPECT_EQ(Hex(), hex);
        // Writing back what was read must give the same bytes, which covers reading without
        // comparing variants.
        const _variant_t read = stream.ReadVariant();
        Fill(L"");
        stream.WriteVariant(read);
        EXPECT_EQ(Hex(), hex);
    }
}

TEST_F(Streams, DamagedValuesAreStreamErrors)
{
    // In order: no type, half a type, half a value, an odd string count of 1, a count beyond the
    // data, and an object with a class id but no content.
    for (const auto hex : {L"", L"03", L"0300 0500", L"0800 01000000 41", L"0800 FFFFFFFF 4100",
                           L"0D00 328F07F5 51C5 D311 89B9 0000F81FE221"}) {
        Fill(hex);
        EXPECT_EQ(ERROR_OF(stream.ReadVariant()), 522) << hex;
    }
    // Two of four bytes are an error and are consumed. The next read then finds nothing at all,
    // and that gives 0 instead of an error.
    Fill(L"0100");
    EXPECT_EQ(ERROR_OF(stream.ReadDWORD()), 522);
    EXPECT_EQ(stream.ReadDWORD(), 0u);
    Fill(L"04000000 4100");
    EXPECT_EQ(ERROR_OF(stream.ReadString()), 522);
    EXPECT_EQ(ERROR_OF(CStreamWrapper(nullptr).ReadDWORD()), 528);
}

TEST_F(Streams, AWriteThatDoesNotFitIsAStreamError)
{
    // Each value takes more than the 3 bytes of room. In the variants the two bytes of the type
    // still fit and the value does not.
    const std::function<void(CStreamWrapper&)> writes[] = {
        [](CStreamWrapper& stream) { stream.WriteDWORD(1); },
        [](CStreamWrapper& stream) { stream.WriteString(L"AB"); },
        [](CStreamWrapper& stream) { stream.WriteVariant(_variant_t(5L)); },
        [](CStreamWrapper& stream) { stream.WriteVariant(_variant_t(L"AB")); },
    };
    for (const auto& write : writes) {
        // This local hides the fixture's stream. The temporary pointer ends with the statement, so
        // the wrapper has to hold a reference of its own.
        CStreamWrapper stream(MakeComObject<CFullStream>(3).get());
        EXPECT_EQ(ERROR_OF(write(stream)), 522);
    }
    // A plain string has no closing zero: 4 bytes of count and 4 of text fill the 8 exactly.
    CStreamWrapper roomy(MakeComObject<CFullStream>(8).get());
    EXPECT_EQ(ERROR_OF(roomy.WriteString(L"AB")), 0);
}

TEST_F(Streams, ReadingStartsOverOnlyAtTheEnd)
{
    LogCapture log;
    Fill(L"01000000 02000000");
    for (const uint32_t expected : {1, 2, 1}) {
        // The position is 0, then 4, and both are left alone; at 8, the end, it goes back to the
        // start and 1 is read again.
        stream.FindInitialReadPosition();
        EXPECT_EQ(stream.ReadDWORD(), expected);
    }
    EXPECT_EQ(log.Messages().size(), 3u);
}

TEST_F(Streams, RepositoryIsSavedInKeyOrderAndLoadedOnTopOfWhatIsThere)
{
    CRepository saved;
    saved.SetItem(L"b", true);
    saved.SetItem(L"a", 5L);
    saved.Save(stream);
    // The bytes are the count 2, then for each item its key and its variant. Key a comes first
    // although b was set first.
    EXPECT_EQ(Hex(), L"02000000020000006100030005000000020000006200"
                     L"0B00FFFF");

    CRepository loaded;
    loaded.SetItem(L"a", L"old");
    loaded.SetItem(L"c", L"kept");
    // Loading replaces a, leaves c in place and does not mark the repository as changed.
    loaded.Load(stream);
    EXPECT_FALSE(loaded.IsDirty());
    EXPECT_EQ(loaded.GetItem(L"a").lVal, 5);
    EXPECT_EQ(ToText(loaded.GetItem(L"c").bstrVal), L"kept");
    EXPECT_THROW(loaded.GetItem(L"d"), std::runtime_error);

    // A damaged count with nothing behind it must end in an error instead of a long loop.
    Fill(L"FFFFFFFF");
    EXPECT_EQ(ERROR_OF(loaded.Load(stream)), 522);
}

} // namespace
