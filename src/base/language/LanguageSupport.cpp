/*
 * Keeps one language's texts in a map and answers lookups by key. The loaders parse their source
 * into a separate map without holding the mutex, then hand it to Install, which puts it in place
 * together with path and language id under one lock. A source that fails to parse therefore throws
 * before the current language is touched. Lookups return copies made under the same lock, so a
 * result stays valid while another thread changes the language.
 */
#include "base/language/LanguageSupport.h"

#include "base/errors/Guard.h"
#include "base/system/File.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"

#include <cstring>

namespace {

CLanguageSupport::Texts ReadTexts(const CXMLNode& document, std::wstring_view languageId)
{
    const CXMLNode language = document.SelectWhere(L"//languages/language[@code]", L"lcid", languageId);
    if (!language)
        throw CBaseException(EError::LanguageNotSupported, languageId);
    const std::wstring code = language.Attribute(L"code");
    CLanguageSupport::Texts texts;
    // A text's key stands on the parent of its locale element. A locale whose parent has no key is
    // passed over, and for a repeated key the locale visited last wins.
    for (const CXMLNode& locale : document.SelectAll(L"//locale"))
        if (locale.FindAttribute(L"code") == code)
            if (const auto key = locale.Parent().FindAttribute(L"key"))
                texts[*key] = locale.Text();
    return texts;
}

// The two below take their value from the front of `bytes`, if all of it is there.
std::optional<uint32_t> TakeNumber(std::string_view& bytes)
{
    uint32_t number = 0;
    if (bytes.size() <= sizeof number)
        return std::nullopt;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

// A length in characters, the characters, and a terminator.
std::optional<std::wstring> TakeText(std::string_view& bytes)
{
    const auto length = TakeNumber(bytes);
    // The length must stay below the number of whole characters left, which leaves room for the
    // terminator. With characters of 2 bytes, a length of 3 needs 8 bytes; 7 bytes give 3 >= 3 and
    // fail. Dividing the size keeps a huge length from overflowing a product.
    if (!length || *length >= bytes.size() / sizeof(wchar_t))
        return std::nullopt;
    std::wstring text(*length, L'\0');
    std::memcpy(text.data(), bytes.data(), *length * sizeof(wchar_t));
    bytes.remove_prefix((*length + 1) * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

} // namespace

void CLanguageSupport::SetLanguageFromFile(const std::wstring& path, std::wstring_view languageId, bool keep)
{
    // The lock ends with this if statement. It has to, because Install takes the same mutex and
    // that is not recursive.
    if (const std::scoped_lock lock(m_mutex); path == m_path && languageId == m_languageId)
        return;
    GuardRethrow([&] {
        CXMLLoader loader;
        loader.SetResolveExternals(true);
        Install(ReadTexts(loader.LoadFromFile(path), languageId), path, languageId, keep);
    });
}

void CLanguageSupport::SetLanguageFromString(std::wstring_view xml, std::wstring_view languageId, bool keep)
{
    GuardRethrow([&] { Install(ReadTexts(CXMLLoader().LoadFromString(xml), languageId), {}, languageId, keep); });
}

void CLanguageSupport::SetLanguageFromBinaryFile(const std::wstring& path, bool keep)
{
    if (const std::scoped_lock lock(m_mutex); path == m_path)
        return;
    GuardRethrow([&] {
        const FileContent file = ReadWholeFile(path, 0);
        if (file.error)
            throw CBaseException(file.error == ERROR_FILE_TOO_LARGE ? EError::OutOfMemory
                                                                    : static_cast<EError>(file.error));
        std::string_view rest = file.bytes;
        std::optional<std::wstring> languageId;
        if (const auto lcid = TakeNumber(rest))
            languageId = std::to_wstring(*lcid);
        Texts texts;
        // Keys and texts alternate to the end of the data. A key whose text is cut off is dropped,
        // while the pairs before it are still installed.
        while (const auto key = TakeText(rest)) {
            const auto text = TakeText(rest);
            if (!text)
                break;
            texts[*key] = *text;
        }
        Install(std::move(texts), path, languageId, keep);
    });
}

std::wstring CLanguageSupport::GetText(std::wstring_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_texts.find(key);
    return found != m_texts.end() ? found->second : m_missingTextPrefix + std::wstring(key);
}

std::optional<std::wstring> CLanguageSupport::FindText(std::wstring_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_texts.find(key);
    return found != m_texts.end() ? std::optional(found->second) : std::nullopt;
}

bool CLanguageSupport::HasText(std::wstring_view key) const
{
    return FindText(key).has_value();
}

std::wstring CLanguageSupport::GetLcid() const
{
    const std::scoped_lock lock(m_mutex);
    return m_languageId;
}

std::wstring CLanguageSupport::GetErrorTextKey(EError code)
{
    // The low 16 bits alone make the key: 5 and 0x10005 both give ERROR_TEXT_5.
    return L"ERROR_TEXT_" + std::to_wstring(static_cast<uint16_t>(code));
}

void CLanguageSupport::SetText(std::wstring_view key, std::wstring_view text)
{
    const std::scoped_lock lock(m_mutex);
    m_texts[std::wstring(key)] = text;
}

void CLanguageSupport::SetMissingTextPrefix(std::wstring_view prefix)
{
    const std::scoped_lock lock(m_mutex);
    m_missingTextPrefix = prefix;
}

void CLanguageSupport::Clear()
{
    Install({}, {}, std::nullopt, false);
}

void CLanguageSupport::Install(Texts texts, std::wstring_view path, std::optional<std::wstring_view> languageId,
                               bool keep)
{
    const std::scoped_lock lock(m_mutex);
    // merge moves over just the entries whose key the new map lacks, so new texts win: {A:1} with
    // the old {A:0, B:2} becomes {A:1, B:2}.
    if (keep)
        texts.merge(m_texts);
    m_texts = std::move(texts);
    m_path = path;
    // A source without an id leaves the former id in place if the former texts are kept too;
    // otherwise the id becomes empty.
    if (languageId || !keep)
        m_languageId = languageId.value_or(L"");
}

CLanguageSupport& GetLanguageSupport()
{
    static CLanguageSupport language;
    return language;
}

std::wstring TranslateText(std::wstring_view key)
{
    return GetLanguageSupport().GetText(key);
}

std::wstring TranslateTextWithArgument(std::wstring_view key, std::wstring_view argument)
{
    return CStringUtilities::ReplaceFirst(TranslateText(key), L"{0}", argument);
}
