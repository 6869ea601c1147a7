/*
 * Shortens what the compiler reports about a source position to one readable line.
 */
#include "base/errors/SourceLocation.h"

#include "base/text/StringUtilities.h"

namespace {

// The compiler gives a whole signature: "static int CClass<T>::Method(int)::<lambda()> [with T = int]".
std::string_view QualifiedName(std::string_view signature)
{
    size_t start = 0;
    int depth = 0;
    // Spaces and parentheses inside angle brackets are ignored. In "static int
    // CClass<T>::Method(int)" the start moves to 7, then 11, and the parenthesis ends the name:
    // "CClass<T>::Method".
    for (size_t i = 0; i < signature.size(); ++i) {
        if (signature[i] == '<')
            ++depth;
        else if (signature[i] == '>' && depth > 0)
            --depth;
        else if (depth == 0 && signature[i] == ' ')
            start = i + 1;
        else if (depth == 0 && signature[i] == '(')
            return signature.substr(start, i - start);
    }
    // Without a parameter list there is nothing to cut at, so the signature stays whole.
    return signature;
}

} // namespace

std::wstring FormatSourceLocation(std::wstring_view function, std::wstring_view file, unsigned line)
{
    return std::wstring(function).append(L" (").append(file) + L':' + std::to_wstring(line) + L')';
}

std::wstring FormatSourceLocation(std::source_location where)
{
    using namespace CStringUtilities;
    return FormatSourceLocation(FromAnsi(QualifiedName(where.function_name())),
                                AfterLastOf(FromAnsi(where.file_name()), L"/\\"), where.line());
}
