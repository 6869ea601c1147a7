#include "base/text/StringUtilities.h"

#include "platform/Windows.h"

#include <objidl.h>

#include <algorithm>
#include <stdexcept>

namespace CStringUtilities {
namespace {

constexpr std::wstring_view kWhitespace = L" \t\n\r";

// A stored count may be damaged, so memory is taken only as fast as the stream delivers.
constexpr ULONG kReadStep = 64 * 1024;

wchar_t FoldAscii(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

void Write(IStream& stream, const void* bytes, ULONG count)
{
    ULONG written = 0;
    HRESULT result = stream.Write(bytes, count, &written);
    if (result == S_OK && written != count)
        result = STG_E_MEDIUMFULL;
    if (result != S_OK)
        throw std::runtime_error("CStringUtilities::WriteToStream: Failed writing to stream. HRESULT=" +
                                 std::to_string(result));
}

[[noreturn]] void ThrowReadFailure(HRESULT result)
{
    throw std::runtime_error("CStringUtilities::ReadFromStream: Failed reading from stream. HRESULT=" +
                             std::to_string(result));
}

uint32_t ReadByteCount(IStream& stream)
{
    uint32_t count = 0;
    ULONG delivered = 0;
    const HRESULT result = stream.Read(&count, sizeof count, &delivered);
    // Some streams answer S_OK at their end and others S_FALSE.
    if (SUCCEEDED(result) && delivered == 0)
        return 0;
    if (result != S_OK || delivered != sizeof count)
        ThrowReadFailure(result != S_OK ? result : STG_E_READFAULT);
    return count;
}

std::wstring ReadCharacters(IStream& stream, uint32_t byteCount)
{
    std::wstring text;
    for (uint32_t done = 0; done < byteCount;) {
        const ULONG step = std::min<ULONG>(kReadStep, byteCount - done);
        text.resize(text.size() + (step + 1) / sizeof(wchar_t));
        ULONG delivered = 0;
        const HRESULT result = stream.Read(text.data() + done / sizeof(wchar_t), step, &delivered);
        if (result != S_OK || delivered != step)
            ThrowReadFailure(result != S_OK ? result : STG_E_READFAULT);
        done += step;
    }
    text.resize(byteCount / sizeof(wchar_t)); // drops the half character of an odd count
    return text;
}

} // namespace

bool IsEqual(std::wstring_view first, std::wstring_view second, bool ignoreCase)
{
    return ignoreCase ? std::ranges::equal(first, second, {}, FoldAscii, FoldAscii) : first == second;
}

bool Contains(std::wstring_view text, std::wstring_view part)
{
    return text.find(part) != text.npos;
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix)
{
    return text.starts_with(prefix);
}

bool EndsWith(std::wstring_view text, std::wstring_view suffix)
{
    return text.ends_with(suffix);
}

std::wstring ToLower(std::wstring_view text)
{
    std::wstring copy(text);
    CharLowerBuffW(copy.data(), static_cast<DWORD>(copy.size()));
    return copy;
}

std::wstring ToUpper(std::wstring_view text)
{
    std::wstring copy(text);
    CharUpperBuffW(copy.data(), static_cast<DWORD>(copy.size()));
    return copy;
}

bool IsWhitespace(wchar_t character)
{
    return kWhitespace.find(character) != kWhitespace.npos;
}

std::wstring TrimLeft(std::wstring_view text)
{
    return std::wstring(std::ranges::find_if_not(text, IsWhitespace), text.end());
}

std::wstring TrimRight(std::wstring_view text)
{
    return std::wstring(text.substr(0, text.find_last_not_of(kWhitespace) + 1)); // npos + 1 is 0
}

std::wstring Trim(std::wstring_view text)
{
    return TrimLeft(TrimRight(text));
}

std::wstring Mid(std::wstring_view text, size_t start, size_t count)
{
    if (start > text.size() || count > text.size() - start)
        return {};
    return std::wstring(text.substr(start, count));
}

std::wstring AfterLastOf(std::wstring_view text, std::wstring_view characters)
{
    return std::wstring(text.substr(text.find_last_of(characters) + 1)); // npos + 1 is 0
}

std::wstring_view UpToFirstZero(std::wstring_view text)
{
    return text.substr(0, text.find(L'\0'));
}

std::wstring BeforeFirstOf(std::wstring_view text, std::wstring_view characters)
{
    return std::wstring(text.substr(0, text.find_first_of(characters)));
}

std::vector<std::wstring> Split(std::wstring_view text, std::wstring_view separators)
{
    std::vector<std::wstring> pieces;
    Split(text, pieces, separators);
    return pieces;
}

void Split(std::wstring_view text, std::vector<std::wstring>& pieces, std::wstring_view separators)
{
    for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
}

std::wstring ReplaceFirst(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement)
{
    const size_t position = text.find(pattern);
    if (position == text.npos)
        return std::wstring(text);
    return Concat(text.substr(0, position), replacement).append(text.substr(position + pattern.size()));
}

std::wstring Concat(std::wstring_view first, std::wstring_view second)
{
    return std::wstring(first).append(second);
}

std::wstring& Append(std::wstring& target, std::wstring_view text)
{
    return target.append(text);
}

std::wstring& Append(std::wstring& target, int32_t number)
{
    return target.append(std::to_wstring(number));
}

static std::string ToCodePage(UINT codePage, std::wstring_view text)
{
    const auto convert = [&](char* target, size_t size) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(size), nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

std::string ToAnsi(std::wstring_view text)
{
    return ToCodePage(CP_ACP, text);
}

std::string ToUtf8(std::wstring_view text)
{
    return ToCodePage(CP_UTF8, text);
}

std::wstring FromAnsi(std::string_view text)
{
    std::wstring result(text.size(), L'\0'); // no byte becomes more than one code unit
    const int size = static_cast<int>(text.size());
    result.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, result.data(), size));
    return result;
}

uint32_t GetByteLength(std::wstring_view text)
{
    return static_cast<uint32_t>(text.size() * sizeof(wchar_t));
}

void WriteToStream(std::wstring_view text, IStream* stream)
{
    if (!stream)
        throw std::invalid_argument("CStringUtilities::WriteToStream: Stream is null");
    const uint32_t byteCount = GetByteLength(text);
    Write(*stream, &byteCount, sizeof byteCount);
    if (byteCount > 0)
        Write(*stream, text.data(), byteCount);
}

std::wstring ReadFromStream(IStream* stream)
{
    if (!stream)
        throw std::invalid_argument("CStringUtilities::ReadFromStream: Stream is null");
    try {
        return ReadCharacters(*stream, ReadByteCount(*stream));
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("CStringUtilities::ReadFromStream: Out of memory");
    }
}

} // namespace CStringUtilities
