#include "tests/system/faults/Damage.h"

#include "base/xml/XmlLoader.h"

namespace {

constexpr size_t npos = std::wstring::npos;
constexpr wchar_t kDigits[] = L"0123456789";

// clang-format off
const std::wstring kExtremes[] = {
    L"", L"0", L"-1", L"9", L"33", L"256", L"65536", L"2147483648", L"4294967295", L"99999999999999999999", L"1e999",
    L"NaN", L"0x", L" ", L"%s%n", L"{0}", L"]|(", L"&apos;]&quot;", L"..\\", std::wstring(70'000, L'F'),
};
// clang-format on

// The first of the characters at or after `from`, going round at the end.
size_t Next(const std::wstring& text, std::wstring_view characters, size_t from)
{
    const size_t found = text.find_first_of(characters, from);
    return found != npos ? found : std::min(text.find_first_of(characters), text.size() - 1);
}

// Half of the places are near markup, or long runs of data would take nearly all the damage.
size_t ChoosePlace(const std::wstring& text, Round& round)
{
    std::vector<size_t> marks;
    for (size_t at = 0; (at = text.find_first_of(L"<=[", at)) != npos; ++at)
        marks.push_back(at);
    if (marks.empty() || round.Below(2))
        return round.Below(text.size());
    return std::min(round.OneOf(marks) + round.Below(8), text.size() - 1);
}

// Where the root element starts.
size_t Root(const std::wstring& text)
{
    return text.starts_with(L"<?") ? text.find(L"?>") + 2 : 0;
}

// Puts the content first into the root element.
void Fill(std::wstring& text, const std::wstring& content)
{
    const size_t start = text.find(L'<', Root(text)) + 1;
    const size_t end = text.find(L'>', start);
    if (text[end - 1] == L'/')
        text.replace(end - 1, 2, L"></" + text.substr(start, text.find_first_of(L" /", start) - start) + L'>');
    text.insert(text.find(L'>', start) + 1, content);
}

void UseEntity(std::wstring& text, const std::wstring& documentType)
{
    Fill(text, L"&e0;");
    text.insert(Root(text), L"<!DOCTYPE FDT " + documentType + L'>');
}

void AddEntityBomb(std::wstring& text, size_t, Round&)
{
    constexpr int kLevels = 10;
    std::wstring entities = L"<!ENTITY e" + std::to_wstring(kLevels) + L" 'boom'>";
    for (int level = kLevels; level > 0; --level) {
        entities += L"<!ENTITY e" + std::to_wstring(level - 1) + L" '";
        for (int copy = 0; copy < 10; ++copy)
            entities += L"&e" + std::to_wstring(level) + L';';
        entities += L"'>";
    }
    UseEntity(text, L'[' + entities + L']');
}

void AddExternalEntity(std::wstring& text, size_t, Round& round)
{
    const std::wstring file = L"SYSTEM 'file:///C:/windows/win.ini'";
    const std::wstring forms[] = {L"[<!ENTITY e0 " + file + L">]", L"[<!ENTITY % p " + file + L">%p;]", file};
    UseEntity(text, round.OneOf(forms));
}

void NestDeeply(std::wstring& text, size_t, Round& round)
{
    std::wstring opening, closing;
    for (size_t depth = round.Below(2) ? 200 : 20'000; depth > 0; --depth) {
        opening += L"<a>";
        closing += L"</a>";
    }
    Fill(text, opening + closing);
}

void ReplaceNumber(std::wstring& text, size_t at, Round& round)
{
    at = Next(text, kDigits, at);
    text.replace(at, text.find_first_not_of(kDigits, at) - at, round.OneOf(kExtremes));
}

void ReplaceValue(std::wstring& text, size_t at, Round& round)
{
    at = std::min(Next(text, L"=", at) + 2, text.size());
    text.replace(at, text.find_first_of(L"'\"\n", at) - at, round.OneOf(kExtremes));
}

void ChangeDigits(std::wstring& text, size_t at, Round& round)
{
    for (size_t count = 1 + round.Below(16); count > 0; --count, ++at)
        text[at = Next(text, kDigits, at)] = L"0123456789ABCDEF"[round.Below(16)];
}

// An element of a document, chosen at random. The root has no parent element, and stays.
void EditElement(std::wstring& text, Round& round, const std::function<void(const CXMLNode&)>& edit)
{
    const CXMLNode document = GetXMLLoader().LoadFromString(text);
    if (const std::vector<CXMLNode> elements = document.SelectAll(L"/*//*"); !elements.empty())
        edit(round.OneOf(elements));
    text = document.Xml();
}

struct Kind
{
    const char* name;
    void (*apply)(std::wstring& text, size_t at, Round& round);
};

constexpr Kind kTextKinds[] = {
    {"cut off", [](std::wstring& text, size_t at, Round&) { text.resize(at); }},
    {"piece cut out", [](std::wstring& text, size_t at, Round& round) { text.erase(at, 1 + round.Below(40)); }},
    {"piece doubled",
     [](std::wstring& text, size_t at, Round& round) { text.insert(at, text.substr(at, 1 + round.Below(40))); }},
    {"byte changed", [](std::wstring& text, size_t at, Round& round) { text[at] = wchar_t(round.Below(256)); }},
    {"bit flipped", [](std::wstring& text, size_t at, Round& round) { text[at] ^= wchar_t(1 << round.Below(7)); }},
    {"digits changed", ChangeDigits},
    {"number replaced", ReplaceNumber},
    {"value replaced", ReplaceValue},
};

constexpr Kind kXmlKinds[] = {
    {"element lost",
     [](std::wstring& text, size_t, Round& round) { EditElement(text, round, [](auto& node) { node.Remove(); }); }},
    {"element emptied",
     [](std::wstring& text, size_t, Round& round) {
         EditElement(text, round, [](auto& node) { std::ranges::for_each(node.ChildNodes(), &CXMLNode::Remove); });
     }},
    {"deep nesting", NestDeeply},
    {"entity bomb", AddEntityBomb},
    {"external entity", AddExternalEntity},
};

Damaged Apply(const Kind& kind, std::wstring text, Round& round)
{
    const size_t at = ChoosePlace(text, round);
    kind.apply(text, at, round);
    return {std::move(text), kind.name + (" at " + std::to_string(at))};
}

bool IsXml(const std::wstring& text)
try {
    GetXMLLoader().LoadFromString(text);
    return true;
} catch (const std::exception&) {
    return false;
}

} // namespace

Damaged DamageText(std::wstring text, Round& round)
{
    return Apply(round.OneOf(kTextKinds), std::move(text), round);
}

Damaged DamageXml(std::wstring text, Round& round)
{
    Damaged damaged = Apply(round.Below(4) ? round.OneOf(kTextKinds) : round.OneOf(kXmlKinds), std::move(text), round);
    damaged.unreadable = damaged.text.find(L"<!DOCTYPE") != npos || !IsXml(damaged.text);
    return damaged;
}

std::wstring Widen(std::string_view bytes)
{
    const auto* const first = reinterpret_cast<const unsigned char*>(bytes.data());
    return {first, first + bytes.size()};
}

std::string Narrow(std::wstring_view text)
{
    return {text.begin(), text.end()};
}
