// Parses texts and files into documents and validates them against the cached FDT schemas. Threads that have entered
// COM may load side by side.
//
// Nothing is ever fetched on a document's say-so: a DTD is refused and schemas come from the cache alone.
#pragma once

#include "base/xml/NamespaceManager.h"
#include "base/xml/XmlNode.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CXMLLoader
{
public:
    // Both return the document, or throw InvalidXml with the parser's report as details.
    CXMLNode LoadFromString(std::wstring_view text, bool validate = false, const CNamespaceManager& namespaces = {});
    CXMLNode LoadFromFile(const std::wstring& path, bool validate = false, const CNamespaceManager& namespaces = {});
    // A document without content.
    CXMLNode CreateDocument(const CNamespaceManager& namespaces = {});

    // Tests a text, which `subject` names in the report. Validate throws InvalidXml; IsValid logs a warning.
    void Validate(std::wstring_view subject, std::wstring_view text, bool validate = true);
    bool IsValid(std::wstring_view subject, std::wstring_view text, bool validate = true);
    // Throws InvalidXml unless the document declares this namespace.
    void CheckNamespace(const CXMLNode& document, std::wstring_view namespaceUri) const;
    // The parser's report of the last load that failed.
    std::wstring GetErrorText() const;

    // Each file is cached as "x-schema:" and its name. True when at least one was new.
    bool AddSchemas(std::wstring_view folder, const std::vector<std::wstring>& fileNames);
    bool AddSchemaDirectory(std::wstring_view folder, bool recursive);
    // The namespaces of the cached schemas.
    std::vector<std::wstring> GetSchemaNamespaces() const;
    ComPtr<IXMLDOMSchemaCollection> GetSchemaCache() const;
    void SetSchemaCache(ComPtr<IXMLDOMSchemaCollection> cache);
    void ResetSchemaCache();

    // Lets files that are loaded without validation have a DTD and include other files. For our own files only.
    void SetResolveExternals(bool resolve) { m_resolveExternals = resolve; }

    // A further test that every validated document must pass; an empty one removes it. Wine's MSXML enforces no XDR
    // schema, so this is how a test makes validation fail.
    using Validator = std::function<bool(const CXMLNode& document)>;
    void SetValidator(Validator validator);

private:
    ComPtr<IXMLDOMDocument2> CreateDOMDocument(bool validate, bool resolveExternals) const;
    CXMLNode Accept(const ComPtr<IXMLDOMDocument2>& document, bool parsed, bool validate, std::wstring_view path);
    [[noreturn]] void Fail(const std::wstring& report);
    bool AddSchemaFiles(const std::vector<std::wstring>& paths);

    mutable std::mutex m_mutex;
    std::wstring m_errorText;
    ComPtr<IXMLDOMSchemaCollection> m_schemaCache;
    Validator m_validator;
    std::atomic<bool> m_resolveExternals = false;
};

CXMLLoader& GetXMLLoader();
