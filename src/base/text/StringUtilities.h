// Comparing, cutting and joining texts, and the form in which a text is stored in a stream. Any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct IStream;

namespace CStringUtilities {

bool IsEqual(std::wstring_view first, std::wstring_view second, bool ignoreCase); // folds A to Z only
bool Contains(std::wstring_view text, std::wstring_view part);
bool StartsWith(std::wstring_view text, std::wstring_view prefix);
bool EndsWith(std::wstring_view text, std::wstring_view suffix);

std::wstring ToLower(std::wstring_view text);
std::wstring ToUpper(std::wstring_view text);

bool IsWhitespace(wchar_t character); // blank, tab, line feed, carriage return
std::wstring TrimLeft(std::wstring_view text);
std::wstring TrimRight(std::wstring_view text);
std::wstring Trim(std::wstring_view text);

// Empty unless all `count` characters are there.
std::wstring Mid(std::wstring_view text, size_t start, size_t count);
// The whole text when none of the characters occurs.
std::wstring AfterLastOf(std::wstring_view text, std::wstring_view characters);
std::wstring BeforeFirstOf(std::wstring_view text, std::wstring_view characters);
// A text from a fixed-size field, without its padding.
std::wstring_view UpToFirstZero(std::wstring_view text);
// n separators give n + 1 pieces, empty ones included. The second form appends them to a list.
std::vector<std::wstring> Split(std::wstring_view text, std::wstring_view separators);
void Split(std::wstring_view text, std::vector<std::wstring>& pieces, std::wstring_view separators);

std::wstring ReplaceFirst(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);
std::wstring Concat(std::wstring_view first, std::wstring_view second);
std::wstring& Append(std::wstring& target, std::wstring_view text);
std::wstring& Append(std::wstring& target, int32_t number);

// To and from the system's ANSI code page, which is what exception texts and the log file use.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// In a stream a text is a 32-bit byte count and the UTF-16 code units, without terminator. A null stream throws
// std::invalid_argument; a failed or short transfer std::runtime_error. At the very end of a stream the text is empty.
uint32_t GetByteLength(std::wstring_view text);
void WriteToStream(std::wstring_view text, IStream* stream);
std::wstring ReadFromStream(IStream* stream);

} // namespace CStringUtilities
