/*
 * Splits a version at its dot into a major number and single minor digits.
 */
#include "base/xml/SchemaVersion.h"

#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"

SchemaVersion SchemaVersion::Parse(std::wstring_view text)
{
    const size_t dot = text.find(L'.');
    if (dot == text.npos)
        throw CBaseException(EError::SchemaVersionError);
    SchemaVersion version{.major = CConversions::to_long(text.substr(0, dot))};
    // Takes at most three digits: "1.2345" gives 2, 3 and 4, and "1.5" gives 5, 0, 0.
    const std::wstring_view digits = text.substr(text.rfind(L'.') + 1, version.minor.size());
    for (size_t i = 0; i < digits.size(); ++i)
        version.minor[i] = TryParseNumber<int>(digits.substr(i, 1)).value_or(0);
    return version;
}
