#include "model/ff/cff/CffLineReader.h"

#include "base/text/StringUtilities.h"

#include <ranges>

using CStringUtilities::Trim;

namespace {
// What one physical line adds to its logical line.
struct Piece
{
    std::wstring_view text;
    bool continued = false;
};

// A quoted value may run over several physical lines, so the caller keeps `inQuotes`.
Piece CutPiece(std::wstring_view line, bool& inQuotes)
{
    if (line.ends_with(L'\r'))
        line.remove_suffix(1);
    line.remove_prefix(std::min(line.find_first_not_of(L"\t\f\r "), line.size()));

    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L'"')
            inQuotes = !inQuotes;
        else if (line[i] == L'\\' && (!inQuotes || i + 1 == line.size()))
            return {line.substr(0, i), true};
        else if (!inQuotes && line.substr(i).starts_with(L"//"))
            return {line.substr(0, i)};
    }
    return {line};
}

std::wstring Normalise(std::wstring_view line)
{
    const size_t equals = line.find(L'=');
    if (equals == line.npos)
        return Trim(line);
    return Trim(line.substr(0, equals)) + L"=" + Trim(line.substr(equals + 1));
}
} // namespace

std::vector<std::wstring> ReadCffLines(std::wstring_view text)
{
    std::vector<std::wstring> lines;
    std::wstring logical;
    bool inQuotes = false;
    for (const auto physical : std::views::split(text, L'\n')) {
        const Piece piece = CutPiece({physical.begin(), physical.end()}, inQuotes);
        logical += piece.text;
        if (piece.continued || piece.text.empty())
            continue;
        lines.push_back(Normalise(logical));
        logical.clear();
        inQuotes = false;
    }
    if (!logical.empty())
        lines.push_back(Normalise(logical));
    return lines;
}
