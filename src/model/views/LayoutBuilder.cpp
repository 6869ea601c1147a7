/*
 * Turns a UI layout file into one stored text for each ProgID and perhaps a default one, and
 * answers requests from these texts. Each request parses its text anew, so translation works on a
 * private document and the stored texts stay untranslated. Loading has to come first.
 */
#include "model/views/LayoutBuilder.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/language/Translator.h"
#include "base/xml/XmlLoader.h"
#include "model/views/IUIService.h"

// The layouts are kept as texts, which any thread may use.
void CLayoutBuilder::LoadLayoutFile(const std::wstring& path)
{
    GuardRethrow([&] {
        const CXMLNode document = GetXMLLoader().LoadFromFile(path, true);
        if (!document)
            throw CBaseException(TranslateText(L"ID_ERROR_NOPUILAYOUTFILE") + L" (" + path + L")");

        // Filled aside and moved in last, so a failure half way leaves the present layouts as they
        // were.
        CLayoutBuilder loaded;
        for (const CXMLNode& layout : document.SelectAll(L"//UILayoutDescription")) {
            // The first layout wins: try_emplace ignores a repeated progId, and later layouts
            // without one do not replace the default.
            if (const auto progId = layout.FindAttribute(L"progId"))
                loaded.m_layouts.try_emplace(*progId, layout.Xml());
            else if (!loaded.m_defaultLayout)
                loaded.m_defaultLayout = layout.Xml();
        }
        loaded.m_loaded = true;
        *this = std::move(loaded);
    });
}

std::wstring CLayoutBuilder::GetLayoutDescription(std::wstring_view progId) const
{
    if (!m_loaded)
        throw CBaseException(EError::NotInitialized);
    const auto own = m_layouts.find(progId);
    if (own == m_layouts.end() && !m_defaultLayout)
        return IUIService::kEmptyLayout;

    const CXMLNode layout = GetXMLLoader().LoadFromString(own != m_layouts.end() ? own->second : *m_defaultLayout);
    CTranslator::TranslateAttributeValues(layout);
    return layout.Xml();
}
