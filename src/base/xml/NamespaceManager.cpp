/*
 * Gathers prefix declarations into one string and hands it to a document as the property that
 * MSXML consults when it runs a query. The common manager and the lookup by prefix read the same
 * table, so an entry added there serves both queries and the creation of nodes.
 */
#include "base/xml/NamespaceManager.h"

#include "base/xml/Msxml.h"
#include "base/xml/XmlNode.h"

namespace {

constexpr CNamespaceManager::Declaration kFdtCommonNamespaces[] = {
    {L"fdt", kFdtDataTypesNamespace},
    {L"dtmInfo", L"x-schema:DTMInformationSchema.xml"},
    {L"appId", L"x-schema:FDTApplicationIdSchema.xml"},
    {L"func", L"x-schema:DTMFunctionsSchema.xml"},
    {L"ops", L"x-schema:FDTOperationPhaseSchema.xml"},
};

} // namespace

CNamespaceManager::CNamespaceManager(std::initializer_list<Declaration> declarations)
{
    for (const auto& [prefix, uri] : declarations)
        AddNamespace(prefix, uri);
}

void CNamespaceManager::AddNamespace(std::wstring_view prefix, std::wstring_view uri)
{
    // The closing space separates this declaration from the next. Nothing is escaped, so a URI
    // must not hold an apostrophe.
    m_declarations.append(L"xmlns:").append(prefix).append(L"='").append(uri).append(L"' ");
}

void CNamespaceManager::ApplyTo(const CXMLNode& document) const
{
    // Without declarations the document keeps whatever prefixes it had.
    if (!document || m_declarations.empty())
        return;
    const ComPtr<IXMLDOMDocument2> dom(document.Get());
    CheckResult(dom->setProperty(ToBstr(L"SelectionNamespaces"), ToVariant(m_declarations)));
}

const CNamespaceManager& GetFdtCommonNamespaceManager()
{
    static const CNamespaceManager common = [] {
        CNamespaceManager manager;
        for (const auto& [prefix, uri] : kFdtCommonNamespaces)
            manager.AddNamespace(prefix, uri);
        return manager;
    }();
    return common;
}

std::wstring_view GetFdtCommonNamespace(std::wstring_view prefix)
{
    for (const auto& declaration : kFdtCommonNamespaces)
        if (declaration.prefix == prefix)
            return declaration.uri;
    return {};
}
