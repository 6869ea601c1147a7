/*
 * Walks the attributes of a document and swaps key references for texts of the current language.
 */
#include "base/language/Translator.h"

#include "base/errors/BaseException.h"
#include "base/language/LanguageSupport.h"

void CTranslator::TranslateAttributeValues(const CXMLNode& document)
{
    if (!document)
        throw CBaseException(EError::InvalidArgument);
    for (const CXMLNode& attribute : document.SelectAll(L"//@*"))
        if (const std::wstring value = attribute.Text(); value.starts_with(L'{') && value.ends_with(L'}'))
            attribute.SetText(TranslateText(value.substr(1, value.size() - 2)));
}
