/*
 * Builds XML as text on a stack of open elements. AddElement pushes one, text and fragments go to
 * the innermost, and MoveToParent pops it and writes it whole into the content of the one below,
 * or into m_finished when none is left. Because a start tag is written only on closing, attributes
 * can still change after children were added.
 */
#include "base/xml/XmlWriter.h"

#include "platform/Windows.h"
#include "platform/com/ComPtr.h"

#include <algorithm>

namespace {

constexpr wchar_t kReplacementCharacter = 0xFFFD;

// Judges one UTF-16 unit without its neighbours, so either half of a surrogate pair is refused;
// the caller has to recognise pairs first. The upper limit shuts out 0xFFFE and 0xFFFF.
bool IsAllowedAlone(wchar_t character)
{
    if (character < L' ')
        return character == L'\t' || character == L'\n' || character == L'\r';
    return !IS_HIGH_SURROGATE(character) && !IS_LOW_SURROGATE(character) && character <= kReplacementCharacter;
}

// Tabs and line breaks are among them because a parser turns them into blanks inside an attribute value.
const wchar_t* ReferenceFor(wchar_t character)
{
    constexpr std::pair<wchar_t, const wchar_t*> kReferences[] = {
        {L'&', L"&amp;"},   {L'<', L"&lt;"},  {L'>', L"&gt;"},   {L'"', L"&quot;"},
        {L'\'', L"&apos;"}, {L'\t', L"&#9;"}, {L'\n', L"&#10;"}, {L'\r', L"&#13;"},
    };
    for (const auto& [special, reference] : kReferences)
        if (special == character)
            return reference;
    return nullptr;
}

} // namespace

std::wstring ReplaceForbiddenXmlCharacters(std::wstring_view text)
{
    std::wstring result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        // A complete pair is stepped over as one character. D83D DE00 stays, while D83D before an
        // "a" becomes FFFD and the "a" is then looked at by itself.
        if (i + 1 < result.size() && IS_SURROGATE_PAIR(result[i], result[i + 1]))
            ++i;
        else if (!IsAllowedAlone(result[i]))
            result[i] = kReplacementCharacter;
    }
    return result;
}

std::wstring EscapeXml(std::wstring_view text)
{
    std::wstring result;
    result.reserve(text.size());
    for (const wchar_t character : ReplaceForbiddenXmlCharacters(text)) {
        if (const wchar_t* reference = ReferenceFor(character))
            result += reference;
        else
            result += character;
    }
    return result;
}

CXMLWriter& CXMLWriter::AddElement(std::wstring_view name)
{
    m_open.emplace_back().name = name;
    return *this;
}

CXMLWriter& CXMLWriter::AddElementNS(std::wstring_view name, std::wstring_view namespaceUri)
{
    const size_t colon = name.find(L':');
    const std::wstring declaration = colon == name.npos ? L"xmlns" : L"xmlns:" + std::wstring(name.substr(0, colon));
    std::wstring_view inForce;
    // The stack runs from the outermost element inwards and later matches overwrite earlier ones,
    // so the innermost declaration wins.
    for (const OpenElement& element : m_open)
        for (const auto& [attribute, value] : element.attributes)
            if (attribute == declaration)
                inForce = value;
    // This must be settled before AddElement: inForce points into strings held by m_open, which
    // may move when it grows. Without a declaration inForce is empty, so an empty URI adds none.
    const bool declare = inForce != namespaceUri;
    AddElement(name);
    return declare ? SetAttribute(declaration, namespaceUri) : *this;
}

CXMLWriter& CXMLWriter::AddTextElement(std::wstring_view name, std::wstring_view text)
{
    return AddElement(name).AddText(text).MoveToParent();
}

CXMLWriter& CXMLWriter::AddText(std::wstring_view text)
{
    // Escaping happens here only; AddXml takes its argument as it is.
    return AddXml(EscapeXml(text));
}

CXMLWriter& CXMLWriter::AddXml(std::wstring_view fragment)
{
    Content() += fragment;
    return *this;
}

CXMLWriter& CXMLWriter::MoveToParent()
{
    if (m_open.empty())
        return *this;
    // The element has to leave the stack before Content() is called, or it would be written into
    // itself. Closing b inside a appends "<b/>" to the content of a.
    const OpenElement element = std::move(m_open.back());
    m_open.pop_back();

    std::wstring& text = Content().append(L"<").append(element.name);
    for (const auto& [name, value] : element.attributes)
        text.append(L" ").append(name).append(L"=\"").append(EscapeXml(value)).append(L"\"");
    if (element.content.empty())
        text.append(L"/>");
    else
        text.append(L">").append(element.content).append(L"</").append(element.name).append(L">");
    return *this;
}

CXMLWriter& CXMLWriter::SetAttribute(std::wstring_view name, std::wstring_view value)
{
    if (m_open.empty())
        CheckResult(E_POINTER);
    auto& attributes = m_open.back().attributes;
    const auto existing =
        std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    if (existing != attributes.end())
        existing->second = value;
    else
        attributes.emplace_back(name, value);
    return *this;
}

CXMLWriter& CXMLWriter::SetAttributeIfNotEmpty(std::wstring_view name, std::wstring_view value)
{
    return value.empty() ? *this : SetAttribute(name, value);
}

std::wstring CXMLWriter::GetXml() const
{
    // Closing the elements in a copy leaves this writer's stack alone, so writing can go on after
    // the call.
    CXMLWriter copy = *this;
    while (!copy.m_open.empty())
        copy.MoveToParent();
    return std::move(copy.m_finished);
}

std::wstring& CXMLWriter::Content()
{
    // The reference holds only until m_open changes.
    return m_open.empty() ? m_finished : m_open.back().content;
}
