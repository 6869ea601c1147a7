#include "model/parameters/ScanIntegers.h"

#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"

namespace {

void SkipWhitespace(std::wstring_view& text)
{
    while (!text.empty() && CStringUtilities::IsWhitespace(text.front()))
        text.remove_prefix(1);
}

} // namespace

std::optional<std::vector<int64_t>> ScanIntegers(std::wstring_view text, std::wstring_view format)
{
    std::vector<int64_t> fields;
    for (size_t position = 0; position < format.size(); ++position) {
        if (format[position] == L'%') {
            const auto width = ParseNumberPrefix<uint32_t>(format.substr(position + 1));
            position += width.length + 1;
            SkipWhitespace(text);
            const auto number = ParseNumberPrefix<int64_t>(text.substr(0, width.length ? width.value : text.size()));
            if (number.length == 0 || number.outOfRange)
                return std::nullopt;
            fields.push_back(number.value);
            text.remove_prefix(number.length);
        } else if (format[position] == L' ') {
            SkipWhitespace(text);
        } else if (text.starts_with(format[position])) {
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    if (!text.empty() && text.front() >= L'0' && text.front() <= L'9')
        return std::nullopt;
    return fields;
}
