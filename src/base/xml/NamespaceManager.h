// Gives a document's queries their prefixes. A declared prefix matches by namespace, whatever prefix the document
// uses for it; any other matches as it is written. A finished manager may be shared by threads.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class CXMLNode;

inline constexpr std::wstring_view kFdtDataTypesNamespace = L"x-schema:FDTDataTypesSchema.xml";

class CNamespaceManager
{
public:
    struct Declaration
    {
        std::wstring_view prefix;
        std::wstring_view uri;
    };

    // Without declarations this is the null manager.
    CNamespaceManager() = default;
    CNamespaceManager(std::initializer_list<Declaration> declarations);

    void AddNamespace(std::wstring_view prefix, std::wstring_view uri);
    void ApplyTo(const CXMLNode& document) const;

private:
    std::wstring m_declarations;
};

// Declares fdt, dtmInfo, appId, func and ops.
const CNamespaceManager& GetFdtCommonNamespaceManager();
// The namespace of one of those five prefixes; empty for any other.
std::wstring_view GetFdtCommonNamespace(std::wstring_view prefix);
