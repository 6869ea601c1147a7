// The texts of the current language, by key. Any thread may call it; a lookup never sees half a language.
#pragma once

#include "base/errors/ErrorCode.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class CLanguageSupport
{
public:
    // The language id is an LCID in decimal. With `keep`, texts that the new language lacks stay as they were.
    // A file that is loaded already is not read again. Throws LanguageNotSupported or InvalidXml and changes nothing.
    void SetLanguageFromFile(const std::wstring& path, std::wstring_view languageId, bool keep);
    void SetLanguageFromString(std::wstring_view xml, std::wstring_view languageId, bool keep);
    void SetLanguageFromBinaryFile(const std::wstring& path, bool keep);

    // A key without a text comes back behind the missing-text prefix: "##KEY".
    std::wstring GetText(std::wstring_view key) const;
    std::optional<std::wstring> FindText(std::wstring_view key) const;
    bool HasText(std::wstring_view key) const;
    std::wstring GetLcid() const;
    static std::wstring GetErrorTextKey(EError code);

    void SetText(std::wstring_view key, std::wstring_view text);
    void SetMissingTextPrefix(std::wstring_view prefix);
    void Clear();

    using Texts = std::map<std::wstring, std::wstring, std::less<>>;

private:
    void Install(Texts texts, std::wstring_view path, std::optional<std::wstring_view> languageId, bool keep);

    mutable std::mutex m_mutex;
    std::wstring m_path;
    std::wstring m_languageId;
    Texts m_texts;
    std::wstring m_missingTextPrefix = L"##";
};

CLanguageSupport& GetLanguageSupport();

std::wstring TranslateText(std::wstring_view key);
// The argument takes the place of the text's first "{0}".
std::wstring TranslateTextWithArgument(std::wstring_view key, std::wstring_view argument);
