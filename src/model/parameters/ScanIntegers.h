// Reads the numbers of a date or time out of a text. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The format is that of scanf with nothing but "%d" and widths such as "%02d". Without a value unless every field
// is there. What follows the last field is ignored, unless it is a digit: the number would have been cut short.
std::optional<std::vector<int64_t>> ScanIntegers(std::wstring_view text, std::wstring_view format);
