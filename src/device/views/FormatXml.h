// For the documents whose readers know their exact spelling, blanks included. Any thread.
#pragma once

#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"

// Like Format, but every text among the arguments is escaped for XML.
template <class... Arguments>
std::wstring FormatXml(std::wstring_view format, const Arguments&... arguments)
{
    [[maybe_unused]] const auto escaped = []<class T>(const T& argument) {
        if constexpr (std::convertible_to<T, std::wstring_view>)
            return EscapeXml(argument);
        else
            return argument;
    };
    return Format(format, escaped(arguments)...);
}
