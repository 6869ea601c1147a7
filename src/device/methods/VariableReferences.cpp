#include "device/methods/VariableReferences.h"

#include "base/errors/BaseException.h"
#include "base/language/LanguageSupport.h"
#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"
#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/NumericParameter.h"

#include <algorithm>

namespace {

struct Reference
{
    std::wstring_view format;
    uint32_t position;
    size_t length;
};

// The text starts with "%[".
std::optional<Reference> ParseReference(std::wstring_view text)
{
    constexpr size_t kFormatStart = 2;
    const size_t formatEnd = text.find_first_of(L"]%", kFormatStart);
    const size_t end = text.find(L'}', formatEnd);
    if (end == std::wstring_view::npos || formatEnd == kFormatStart || !text.substr(formatEnd).starts_with(L"]{"))
        return std::nullopt;
    const size_t positionStart = formatEnd + 2;
    const auto position =
        TryParseNumber<uint32_t>(CStringUtilities::Trim(text.substr(positionStart, end - positionStart)));
    if (!position)
        return std::nullopt;
    return Reference{text.substr(kFormatStart, formatEnd - kFormatStart), *position, end + 1};
}

// Formats come from the language file: flags, a small width and precision and one numeric conversion, nothing else.
bool IsNumberFormat(std::wstring_view format)
{
    constexpr size_t kMaxDigits = 2;
    const auto skip = [&](std::wstring_view characters, size_t most) {
        format.remove_prefix(std::min({format.find_first_not_of(characters), format.size(), most}));
    };
    skip(L"-+ #0", format.size());
    skip(L"0123456789", kMaxDigits);
    if (format.starts_with(L'.')) {
        format.remove_prefix(1);
        skip(L"0123456789", kMaxDigits);
    }
    return format.size() == 1 && format.find_first_of(L"diuoxXeEfgG") == 0;
}

// Gives a number another display format for a scope.
class CNumericFormatScope
{
public:
    CNumericFormatScope(CNumericParameter& number, std::wstring_view format)
        : m_number(number), m_saved(number.GetFormat())
    {
        number.SetFormat(format);
    }
    CNumericFormatScope(const CNumericFormatScope&) = delete;
    CNumericFormatScope& operator=(const CNumericFormatScope&) = delete;
    ~CNumericFormatScope() { m_number.SetFormat(m_saved); }

private:
    CNumericParameter& m_number;
    std::wstring m_saved;
};

std::wstring GetReferenceText(const Reference& reference, IdentifierList ids, IVirtualMemory& memory)
{
    if (reference.position >= ids.size())
        throw CBaseException(EError::InvalidIndex, std::to_wstring(reference.position));
    CPrimitiveParameter& parameter = memory.GetPrimitiveParameter(ids[reference.position]);
    if (reference.format == L"L")
        return TranslateText(parameter.GetLabel());

    std::optional<CNumericFormatScope> scope;
    if (auto* number = dynamic_cast<CNumericParameter*>(&parameter); number && IsNumberFormat(reference.format))
        scope.emplace(*number, L"%" + std::wstring(reference.format));
    return parameter.GetEngineeringValue();
}

} // namespace

int32_t ExpandVariableReferences(std::wstring& text, IdentifierList ids, IVirtualMemory& memory)
{
    int32_t count = 0;
    for (size_t start = 0; (start = text.find(L"%[", start)) != std::wstring::npos;) {
        const auto reference = ParseReference(std::wstring_view(text).substr(start));
        if (!reference) {
            ++start;
            continue;
        }
        const std::wstring replacement = GetReferenceText(*reference, ids, memory);
        text.replace(start, reference->length, replacement);
        start += replacement.size();
        ++count;
    }
    return count;
}
