// A parameter as an fdt:DtmVariable element, and the value that such an element holds. The thread that uses the
// document may call it.
#pragma once

#include "base/xml/XmlNode.h"

class CPrimitiveParameter;

namespace DtmVariable {

// Appends the variable, marked as read-only, unless FDT has no form for the parameter's type.
void Write(const CXMLNode& variables, const CPrimitiveParameter& parameter);

struct Value
{
    std::wstring text;
    // What to log when the parameter refuses the text.
    std::wstring_view failure;
};

// None for a type that cannot be imported. Raises an error when the variable lacks the value.
std::optional<Value> Read(const CXMLNode& variable, const CPrimitiveParameter& parameter);

} // namespace DtmVariable
