/*
 * Reads and writes numbers, texts and variants on a COM stream and turns failures into exceptions.
 * The helpers at the top check both the result code and the byte count, because a stream may
 * report success for a partial transfer. The wrapper's methods build on them and reach the stream
 * through Stream(), which throws if there is none. ReadVariant and WriteVariant must choose the
 * same branch for a type, since the stored type is all that tells the reader what follows.
 */
#include "base/streams/StreamWrapper.h"

#include "base/errors/BaseException.h"
#include "base/log/Logger.h"
#include "base/text/StringUtilities.h"

#include <algorithm>

namespace {

// Stricter than FAILED: S_FALSE throws too. The default argument records the line that called
// Check, and the code goes into the error in decimal, so E_FAIL reads -2147467259.
void Check(HRESULT result, std::source_location where = std::source_location::current())
{
    if (result != S_OK)
        throw CBaseException(EError::StreamError, std::to_wstring(result), where);
}

// Returns the new position. An offset of 0 from STREAM_SEEK_CUR therefore just asks where the
// stream stands.
uint64_t Seek(IStream& stream, uint64_t offset, STREAM_SEEK origin)
{
    ULARGE_INTEGER position{};
    Check(stream.Seek(LARGE_INTEGER{.QuadPart = static_cast<LONGLONG>(offset)}, origin, &position));
    return position.QuadPart;
}

ULONG ReadSome(IStream& stream, void* bytes, ULONG count)
{
    ULONG read = 0;
    // At their end some streams answer S_OK and others S_FALSE: only the count tells.
    if (const HRESULT result = stream.Read(bytes, count, &read); result != S_FALSE)
        Check(result);
    return read;
}

void ReadAll(IStream& stream, void* bytes, ULONG count)
{
    Check(ReadSome(stream, bytes, count) == count ? S_OK : E_FAIL);
}

void WriteAll(IStream& stream, const void* bytes, ULONG count)
{
    ULONG written = 0;
    Check(stream.Write(bytes, count, &written));
    // A stream can answer S_OK and still have taken fewer bytes.
    Check(written == count ? S_OK : STG_E_MEDIUMFULL);
}

// 0 for the types that are not stored as their bytes.
ULONG FixedSize(VARTYPE type)
{
    constexpr std::pair<VARTYPE, ULONG> kSizes[] = {
        {VT_I1, 1},  {VT_UI1, 1},  {VT_I2, 2},    {VT_UI2, 2}, {VT_BOOL, 2}, {VT_I4, 4}, {VT_UI4, 4}, {VT_R4, 4},
        {VT_INT, 4}, {VT_UINT, 4}, {VT_ERROR, 4}, {VT_I8, 8},  {VT_UI8, 8},  {VT_R8, 8}, {VT_CY, 8},  {VT_DATE, 8},
    };
    for (const auto& [fixedType, size] : kSizes)
        if (fixedType == type)
            return size;
    return 0;
}

bool IsObject(VARTYPE type)
{
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

void WriteObject(IStream& stream, IUnknown* object)
{
    // Generic, because IPersistStream and IPersistStreamInit offer the same calls but neither
    // derives from the other. The class id goes first, then the object's own data; a null object
    // is the null class id with nothing behind it.
    const auto save = [&](const auto& persistent) {
        CLSID classId{};
        Check(persistent->GetClassID(&classId));
        WriteAll(stream, &classId, sizeof classId);
        Check(persistent->Save(&stream, TRUE));
    };
    if (!object)
        WriteAll(stream, &CLSID_NULL, sizeof CLSID_NULL);
    else if (const ComPtr<IPersistStream> persistent(object); persistent)
        save(persistent);
    else if (const ComPtr<IPersistStreamInit> initialisable(object); initialisable)
        save(initialisable);
    else
        Check(E_NOINTERFACE);
}

// Unlike a stream string, the text of a VARIANT counts and stores its terminator. A null text has the count 0.
void WriteCountedText(IStream& stream, BSTR text)
{
    // "ab" counts 4 + 2 = 6 bytes, an empty text 2 and a null one 0, so empty and null stay
    // distinct. A BSTR ends in a terminator, so the extra two bytes can be read from it.
    const uint32_t count = text ? SysStringByteLen(text) + sizeof(wchar_t) : 0;
    WriteAll(stream, &count, sizeof count);
    if (text)
        WriteAll(stream, text, count);
}

_variant_t ReadCountedText(IStream& stream)
{
    uint32_t count = 0;
    ReadAll(stream, &count, sizeof count);
    // One byte cannot hold a terminator, and the subtraction of its size below would wrap around.
    Check(count == 1 ? E_FAIL : S_OK);
    // The count is not trusted: memory is taken only as the bytes arrive.
    constexpr size_t kChunk = 64 * 1024;
    std::string bytes;
    while (bytes.size() < count) {
        const size_t start = bytes.size();
        // A count of 150000 is read as 65536, 65536 and 18928 bytes. If the stream ends early,
        // ReadAll throws after at most one chunk too many.
        bytes.resize(start + std::min<size_t>(kChunk, count - start));
        ReadAll(stream, &bytes[start], static_cast<ULONG>(bytes.size() - start));
    }
    _variant_t text;
    text.vt = VT_BSTR;
    // The stored terminator is left out, because SysAllocStringByteLen adds its own: a count of 6
    // makes a text of 4 bytes.
    text.bstrVal = count == 0 ? nullptr : SysAllocStringByteLen(bytes.data(), count - sizeof(wchar_t));
    Check(count == 0 || text.bstrVal ? S_OK : E_OUTOFMEMORY);
    return text;
}

} // namespace

ComPtr<IStream> CStreamWrapper::CreateMemoryStream()
{
    ComPtr<IStream> stream;
    // TRUE ties the memory to the stream, so it is freed with the last reference.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
        throw CBaseException(EError::CreateComObjectFailed, L"IStream");
    return stream;
}

void CStreamWrapper::StoreSeekPointer()
{
    m_storedPosition = Seek(Stream(), 0, STREAM_SEEK_CUR);
}

void CStreamWrapper::RestoreSeekPointer()
{
    Seek(Stream(), m_storedPosition, STREAM_SEEK_SET);
}

void CStreamWrapper::FindInitialReadPosition()
{
    const uint64_t position = Seek(Stream(), 0, STREAM_SEEK_CUR);
    if (position == 0)
        return;
    LogWarning(L"Stream pointer is not 0!");
    // Finding the end moves the pointer, so it must be set again either way. Position 40 of 40
    // bytes goes to 0, position 40 of 100 goes back to 40.
    const bool atEnd = Seek(Stream(), 0, STREAM_SEEK_END) == position;
    if (atEnd)
        LogWarning(L"Stream pointer was at the end of the stream. Set pointer to 0!");
    Seek(Stream(), atEnd ? 0 : position, STREAM_SEEK_SET);
}

bool CStreamWrapper::IsAtEnd()
{
    const uint64_t position = Seek(Stream(), 0, STREAM_SEEK_CUR);
    // A pointer can be set beyond the end, and that counts as the end too.
    const bool atEnd = Seek(Stream(), 0, STREAM_SEEK_END) <= position;
    Seek(Stream(), position, STREAM_SEEK_SET);
    return atEnd;
}

uint32_t CStreamWrapper::ReadDWORD()
{
    uint32_t value = 0;
    const ULONG read = ReadSome(Stream(), &value, sizeof value);
    // No bytes mean the end and give 0; one to three bytes are a torn value and throw.
    Check(read == 0 || read == sizeof value ? S_OK : E_FAIL);
    return value;
}

void CStreamWrapper::WriteDWORD(uint32_t value)
{
    WriteAll(Stream(), &value, sizeof value);
}

std::wstring CStreamWrapper::ReadString()
try {
    return CStringUtilities::ReadFromStream(&Stream());
} catch (const std::runtime_error& error) {
    throw CBaseException(EError::StreamError, CStringUtilities::FromAnsi(error.what()));
}

void CStreamWrapper::WriteString(std::wstring_view text)
try {
    CStringUtilities::WriteToStream(text, &Stream());
} catch (const std::runtime_error& error) {
    throw CBaseException(EError::StreamError, CStringUtilities::FromAnsi(error.what()));
}

_variant_t CStreamWrapper::ReadVariant()
{
    Check(m_stream ? S_OK : E_INVALIDARG);
    VARTYPE type = VT_EMPTY;
    ReadAll(Stream(), &type, sizeof type);

    _variant_t value;
    // Clears the whole eight bytes, so a shorter value has zeros above it and an object type is
    // left with a null pointer.
    value.llVal = 0;
    if (const ULONG size = FixedSize(type)) {
        ReadAll(Stream(), &value.llVal, size);
        value.vt = type;
    } else if (IsObject(type)) {
        CLSID classId{};
        ReadAll(Stream(), &classId, sizeof classId);
        Check(classId == CLSID_NULL ? S_OK : E_ACCESSDENIED);
        value.vt = type;
    } else {
        _variant_t text = ReadCountedText(Stream());
        if (type == VT_BSTR)
            return text;
        // Types without a fixed size, other than objects, were stored as text and are converted
        // back to the type read above.
        Check(VariantChangeType(&value, &text, 0, type));
    }
    return value;
}

void CStreamWrapper::WriteVariant(const VARIANT& value)
{
    Check(m_stream ? S_OK : E_INVALIDARG);
    WriteAll(Stream(), &value.vt, sizeof value.vt);
    if (const ULONG size = FixedSize(value.vt)) {
        WriteAll(Stream(), &value.llVal, size);
    } else if (IsObject(value.vt)) {
        WriteObject(Stream(), value.punkVal);
    } else if (value.vt == VT_BSTR) {
        WriteCountedText(Stream(), value.bstrVal);
    } else {
        // Converted in a copy, as the caller's value must not change. The type written above
        // remains the original one, which the reader needs to convert back.
        _variant_t text(value);
        Check(VariantChangeType(&text, &text, VARIANT_NOVALUEPROP, VT_BSTR));
        WriteCountedText(Stream(), text.bstrVal);
    }
}

IStream& CStreamWrapper::Stream() const
{
    if (!m_stream)
        throw CBaseException(EError::NotInitialized);
    return *m_stream;
}

uint32_t GetStreamSize(IStream* stream)
{
    CheckResult(stream ? S_OK : E_POINTER);
    // Cut to 32 bits, so the number is exact for streams below 4 GiB.
    return static_cast<uint32_t>(Seek(*stream, 0, STREAM_SEEK_END));
}
