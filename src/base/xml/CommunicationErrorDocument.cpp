#include "base/xml/CommunicationErrorDocument.h"

#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

#include <algorithm>

std::wstring CreateCommunicationErrorDocument(FdtCommunicationError kind, std::wstring_view tag,
                                              std::wstring_view errorCode, std::wstring_view descriptor,
                                              std::wstring_view rootNamespace)
{
    return CXMLWriter()
        .AddElementNS(L"FDT", rootNamespace)
        .AddElementNS(L"CommunicationError", kFdtDataTypesNamespace)
        .SetAttribute(L"communicationError", CommunicationErrorToString(kind))
        .SetAttribute(L"tag", tag)
        .SetAttributeIfNotEmpty(L"errorCode", errorCode)
        .SetAttributeIfNotEmpty(L"descriptor", descriptor)
        .GetXml();
}

bool IsCommunicationErrorDocument(std::wstring_view text)
{
    return IsCommunicationErrorDocument(GetXMLLoader().LoadFromString(text));
}

bool IsCommunicationErrorDocument(const CXMLNode& document)
{
    return std::ranges::any_of(document.SelectAll(L"//*"), [](const CXMLNode& element) {
        return element.BaseName() == L"CommunicationError" && element.NamespaceUri() == kFdtDataTypesNamespace;
    });
}
