// Typed access to the COM stream that holds a data set. The thread that owns the stream may call it.
// A stream that fails, or ends in the middle of a value, throws StreamError; a wrapper without one NotInitialized.
#pragma once

#include "platform/Windows.h"
#include "platform/com/ComPtr.h"

#include <cstdint>
#include <string>
#include <string_view>

class CStreamWrapper
{
public:
    explicit CStreamWrapper(IStream* stream) : m_stream(stream) {}

    static ComPtr<IStream> CreateMemoryStream();

    void StoreSeekPointer();
    void RestoreSeekPointer();
    // Reading starts where the frame left the stream, unless that is its end: then it starts over.
    void FindInitialReadPosition();
    bool IsAtEnd();

    // At the very end of the stream a number reads as 0 and a text as empty.
    uint32_t ReadDWORD();
    void WriteDWORD(uint32_t value);
    std::wstring ReadString();
    void WriteString(std::wstring_view text);
    // Of objects only the null pointer is read back: a data set must not choose a class for us to create.
    _variant_t ReadVariant();
    void WriteVariant(const VARIANT& value);

private:
    IStream& Stream() const;

    ComPtr<IStream> m_stream;
    uint64_t m_storedPosition = 0;
};

// Leaves the stream at its end.
uint32_t GetStreamSize(IStream* stream);
