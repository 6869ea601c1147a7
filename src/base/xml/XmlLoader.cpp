/*
 * Turns text or file bytes into MSXML documents. A load first looks for a DTD, then creates a
 * configured document, parses, and passes the result through one acceptance step that checks the
 * parser's outcome and the optional validator; the query prefixes are set last. A refused document
 * has its report stored and thrown. One mutex guards the report, the schema cache and the
 * validator, and it is held for short copies or for replacing the cache, not while a document is
 * parsed. Schemas have to be added before a validating load, which otherwise logs a warning and
 * parses without them.
 */
#include "base/xml/XmlLoader.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/system/File.h"
#include "base/system/Paths.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "base/xml/Msxml.h"

#include <shlwapi.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr CLSID kDomDocument30 = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
constexpr CLSID kSchemaCache30 = {0xF5078F34, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

constexpr std::wstring_view kDtdIsProhibited = L"DTD is prohibited.";

// Creating a document by class id reads the registry every time, so the factory is kept for the life of the process.
// MSXML is pinned for it: COM would unload the library when the last apartment closes.
IClassFactory& DocumentFactory()
{
    // If this throws, the static stays uninitialised and the next call tries again. The reference
    // is detached and never released.
    static IClassFactory* const factory = [] {
        ComPtr<IClassFactory> found;
        HMODULE pinned = nullptr;
        // The class object comes first, because getting it loads the library that the second call
        // then looks up by name.
        if (FAILED(CoGetClassObject(kDomDocument30, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                    reinterpret_cast<void**>(&found))) ||
            !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"msxml3.dll", &pinned))
            throw CBaseException(EError::CreateComObjectFailed, L"CLSID_DOMDocument30");
        return found.Detach();
    }();
    return *factory;
}

std::wstring FormatReport(long code, long line, long linePosition, long filePosition, std::wstring_view reason,
                          std::wstring_view sourceText, std::wstring_view path)
{
    return Format(L"Error #: %d\n Line #: %d\n LinePos #: %d\n Position in File #: %d\n Reason in File #: %s\n"
                  L" Source Text #: %s\n Document URL #: %s",
                  code, line, linePosition, filePosition, reason, sourceText, path);
}

std::wstring RefusalReport(HRESULT code, std::wstring_view reason, std::wstring_view path)
{
    return FormatReport(code, 0, 0, 0, reason, {}, path);
}

std::wstring ParserReport(const ComPtr<IXMLDOMDocument2>& document, std::wstring_view path)
{
    ComPtr<IXMLDOMParseError> error;
    CheckResult(document->get_parseError(&error));
    const auto number = [&](auto getter) {
        long value = 0;
        return SUCCEEDED(((*error).*getter)(&value)) ? value : 0;
    };
    return FormatReport(number(&IXMLDOMParseError::get_errorCode), number(&IXMLDOMParseError::get_line),
                        number(&IXMLDOMParseError::get_linepos), number(&IXMLDOMParseError::get_filepos),
                        ReadDomText(error, &IXMLDOMParseError::get_reason),
                        ReadDomText(error, &IXMLDOMParseError::get_srcText), path);
}

// Wine and early releases of MSXML 3 pass over ProhibitDTD and expand the entities, which can take any amount of time
// and memory. So we look for a DTD before the parser does: it stands behind comments and instructions only.
bool HasDtd(std::wstring_view text)
{
    // Cuts one construct off the front of the text and tells whether it did. One that is never
    // closed stays, so the loop ends and the parser gets to report it.
    const auto skip = [&](std::wstring_view opening, std::wstring_view closing) {
        const size_t end = text.starts_with(opening) ? text.find(closing, opening.size()) : text.npos;
        if (end != text.npos)
            text.remove_prefix(end + closing.size());
        return end != text.npos;
    };
    do {
        // Without a further '<' the text becomes empty. For "<?xml?><!--a--><!DOCTYPE b>" two cuts
        // leave the DTD in front.
        text.remove_prefix(std::min(text.find(L'<'), text.size()));
    } while (skip(L"<?", L"?>") || skip(L"<!--", L"-->"));
    return text.starts_with(L"<!DOCTYPE");
}

// Only the parser knows a file's encoding, so here the keyword counts wherever it stands, in characters of any width.
bool MayHaveDtd(std::string_view bytes)
{
    constexpr std::string_view kKeyword = "<!DOCTYPE";
    size_t matched = 0;
    // Zero bytes are passed over, so UTF-16 in either byte order matches like single bytes. After
    // a mismatch a '<' counts as a new start, since the keyword has that character only at its
    // front: "<<!DOCTYPE" is found.
    for (const char byte : bytes) {
        if (byte == kKeyword[matched])
            ++matched;
        else if (byte != '\0')
            matched = byte == kKeyword.front() ? 1 : 0;
        if (matched == kKeyword.size())
            return true;
    }
    return false;
}

_variant_t ToStream(std::string_view bytes)
{
    const ComPtr<IStream> stream(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())), false);
    CheckResult(stream ? S_OK : E_OUTOFMEMORY);
    return _variant_t(static_cast<IUnknown*>(stream.GetInterfacePtr()));
}

bool DeclaresNamespace(const CXMLNode& element, std::wstring_view namespaceUri)
{
    // The element's own namespace counts even when an ancestor declares it; the attributes add
    // those that are declared here but not used by this element's name.
    if (element.NamespaceUri() == namespaceUri)
        return true;
    return std::ranges::any_of(element.Attributes(), [&](const CXMLNode& attribute) {
        return attribute.Name().starts_with(L"xmlns") && attribute.Text() == namespaceUri;
    });
}

std::vector<std::wstring> NamespacesOf(const ComPtr<IXMLDOMSchemaCollection>& cache)
{
    long count = 0;
    if (cache)
        CheckResult(cache->get_length(&count));
    std::vector<std::wstring> namespaces;
    for (long i = 0; i < count; ++i) {
        CBstr uri;
        CheckResult(cache->get_namespaceURI(i, uri.Out()));
        namespaces.push_back(uri.Text());
    }
    return namespaces;
}

bool AddSchema(const ComPtr<IXMLDOMSchemaCollection>& cache, const std::wstring& path)
{
    // A file "C:\x\A.xml" becomes "x-schema:A.xml", so files of one name in different folders
    // collide and the first one stays.
    const std::wstring uri = L"x-schema:" + CStringUtilities::AfterLastOf(path, L"\\");
    if (std::ranges::count(NamespacesOf(cache), uri) != 0)
        return false;
    // A schema that MSXML rejects is logged with its path and counts as not added, which lets the
    // remaining files go on.
    const CBaseException error = GuardKeep([&] { CheckResult(cache->add(ToBstr(uri), ToVariant(path))); });
    if (error.HasError()) {
        LogException(error);
        GetLogger().Write(path);
    }
    return !error.HasError();
}

void FindSchemaFiles(std::wstring_view folder, bool recursive, std::vector<std::wstring>& paths)
{
    std::error_code error;
    // A folder that cannot be opened gives an end iterator instead of an exception, and so no
    // paths.
    for (const auto& entry : std::filesystem::directory_iterator(CombinePath(folder, {}), error)) {
        const std::wstring name = entry.path().filename();
        if (name.starts_with(L'.'))
            continue;
        if (entry.is_directory(error)) {
            if (recursive)
                FindSchemaFiles(CombinePath(folder, name), true, paths);
        } else if (CStringUtilities::ToLower(name).ends_with(L".xml")) {
            paths.push_back(CombinePath(folder, name));
        }
    }
}

} // namespace

CXMLNode CXMLLoader::LoadFromString(std::wstring_view text, bool validate, const CNamespaceManager& namespaces)
{
    if (HasDtd(text))
        Fail(RefusalReport(E_FAIL, kDtdIsProhibited, {}));
    const auto document = CreateDOMDocument(validate, false);
    VARIANT_BOOL parsed = VARIANT_FALSE;
    // The call's own result is not looked at: after a failure the flag is still false, and Accept
    // then fetches the parser's report.
    document->loadXML(ToBstr(text), &parsed);
    const CXMLNode node = Accept(document, parsed, validate, {});
    // Comes after Accept, so a validator sees the document without these prefixes.
    namespaces.ApplyTo(node);
    return node;
}

CXMLNode CXMLLoader::LoadFromFile(const std::wstring& path, bool validate, const CNamespaceManager& namespaces)
{
    // We read the file ourselves: given a name, the parser would also fetch a URL.
    const FileContent file = ReadWholeFile(path);
    if (file.error)
        Fail(RefusalReport(HRESULT_FROM_WIN32(file.error), L"The file cannot be opened.", path));
    const bool hasDtd = MayHaveDtd(file.bytes);
    // A DTD passes only when externals are switched on and nothing is to be validated; hence
    // hasDtd below also means that the parser may resolve externals.
    if (hasDtd && (validate || !m_resolveExternals))
        Fail(RefusalReport(E_FAIL, kDtdIsProhibited, path));

    // Included files are found relative to the name, so for them the parser has to know it.
    const auto document = CreateDOMDocument(validate, hasDtd);
    VARIANT_BOOL parsed = VARIANT_FALSE;
    document->load(hasDtd ? ToVariant(path) : ToStream(file.bytes), &parsed);
    const CXMLNode node = Accept(document, parsed, validate, path);
    namespaces.ApplyTo(node);
    return node;
}

CXMLNode CXMLLoader::CreateDocument(const CNamespaceManager& namespaces)
{
    const CXMLNode node{ComPtr<IXMLDOMNode>(CreateDOMDocument(false, false))};
    namespaces.ApplyTo(node);
    return node;
}

void CXMLLoader::Validate(std::wstring_view subject, std::wstring_view text, bool validate)
{
    // The document is discarded; just the outcome counts. Whatever error the load raised goes on
    // as InvalidXml with the subject in front.
    if (const CBaseException error = GuardKeep([&] { LoadFromString(text, validate); }); error.HasError())
        throw CBaseException(EError::InvalidXml,
                             Format(L"XML validation at -->%s<-- failed!\n%s", subject, error.GetDetails()));
}

bool CXMLLoader::IsValid(std::wstring_view subject, std::wstring_view text, bool validate)
{
    const CBaseException error = GuardKeep([&] { Validate(subject, text, validate); });
    if (error.HasError())
        LogException(error, {}, ELogLevel::Warning);
    return !error.HasError();
}

void CXMLLoader::CheckNamespace(const CXMLNode& document, std::wstring_view namespaceUri) const
{
    for (const CXMLNode& element : document.SelectAll(L"//*"))
        if (DeclaresNamespace(element, namespaceUri))
            return;
    // Wine leaves some declarations out of the attributes, but not out of this collection.
    ComPtr<IXMLDOMSchemaCollection> used;
    // If this call fails, the collection stays null, which reads as no namespaces and ends in the
    // exception.
    ComPtr<IXMLDOMDocument2>(document.Document().Get())->get_namespaces(&used);
    if (std::ranges::count(NamespacesOf(used), namespaceUri) == 0)
        throw CBaseException(EError::InvalidXml, namespaceUri);
}

std::wstring CXMLLoader::GetErrorText() const
{
    const std::scoped_lock lock(m_mutex);
    return m_errorText;
}

bool CXMLLoader::AddSchemas(std::wstring_view folder, const std::vector<std::wstring>& fileNames)
{
    std::vector<std::wstring> paths;
    for (const std::wstring& name : fileNames)
        paths.push_back(CombinePath(folder, name));
    return AddSchemaFiles(paths);
}

bool CXMLLoader::AddSchemaDirectory(std::wstring_view folder, bool recursive)
{
    std::vector<std::wstring> paths;
    FindSchemaFiles(folder, recursive, paths);
    return AddSchemaFiles(paths);
}

std::vector<std::wstring> CXMLLoader::GetSchemaNamespaces() const
{
    return NamespacesOf(GetSchemaCache());
}

// The caller's own reference keeps this cache alive when another thread replaces it.
ComPtr<IXMLDOMSchemaCollection> CXMLLoader::GetSchemaCache() const
{
    const std::scoped_lock lock(m_mutex);
    return m_schemaCache;
}

void CXMLLoader::SetSchemaCache(ComPtr<IXMLDOMSchemaCollection> cache)
{
    const std::scoped_lock lock(m_mutex);
    m_schemaCache = cache;
}

void CXMLLoader::ResetSchemaCache()
{
    const std::scoped_lock lock(m_mutex);
    m_errorText.clear();
    m_schemaCache = ComPtr<IXMLDOMSchemaCollection>();
}

void CXMLLoader::SetValidator(Validator validator)
{
    const std::scoped_lock lock(m_mutex);
    m_validator = std::move(validator);
}

ComPtr<IXMLDOMDocument2> CXMLLoader::CreateDOMDocument(bool validate, bool resolveExternals) const
{
    ComPtr<IXMLDOMDocument2> document;
    if (FAILED(
            DocumentFactory().CreateInstance(nullptr, __uuidof(IXMLDOMDocument2), reinterpret_cast<void**>(&document))))
        throw CBaseException(EError::CreateComObjectFailed, L"CLSID_DOMDocument30");

    // Fetched once, so that the schemas and the validate flag below agree even if the cache is
    // replaced meanwhile.
    const auto cache = validate ? GetSchemaCache() : ComPtr<IXMLDOMSchemaCollection>();
    if (cache)
        CheckResult(document->putref_schemas(_variant_t(static_cast<IDispatch*>(cache.GetInterfacePtr()))));
    else if (validate)
        LogWarning(L"XML validation not possible. Schema cache is not available yet!");
    // Parsing is synchronous, so the outcome and the parse error are final once a load call
    // returns.
    CheckResult(document->put_async(VARIANT_FALSE));
    CheckResult(document->put_validateOnParse(ToVariantBool(cache)));
    CheckResult(document->put_resolveExternals(ToVariantBool(resolveExternals)));
    // An MSXML without this property fails the call; the result is left unchecked so that
    // documents can still be created.
    document->setProperty(ToBstr(L"ProhibitDTD"), _variant_t(!resolveExternals));
    return document;
}

CXMLNode CXMLLoader::Accept(const ComPtr<IXMLDOMDocument2>& document, bool parsed, bool validate,
                            std::wstring_view path)
{
    const CXMLNode node{ComPtr<IXMLDOMNode>(document)};
    // A parse that succeeds but yields no root is a failure too.
    if (!parsed || !node.Root())
        Fail(ParserReport(document, path));

    // The validator is copied under the lock but called outside it. It may use the loader itself,
    // and this mutex cannot be locked twice by one thread.
    std::unique_lock lock(m_mutex);
    const Validator validator = validate ? m_validator : nullptr;
    lock.unlock();
    if (validator && !validator(node))
        Fail(RefusalReport(E_FAIL, L"The document is not valid.", path));
    return node;
}

// Must be called without the mutex held, since it locks it here. The exception releases it again.
void CXMLLoader::Fail(const std::wstring& report)
{
    const std::scoped_lock lock(m_mutex);
    m_errorText = report;
    throw CBaseException(EError::InvalidXml, report);
}

bool CXMLLoader::AddSchemaFiles(const std::vector<std::wstring>& paths)
{
    // Other DTMs may be validating against the current cache, so it is never changed: a new one takes its place.
    ComPtr<IXMLDOMSchemaCollection> cache;
    // Held to the end, so that two threads adding schemas cannot both start from the same old
    // cache and lose one set.
    const std::scoped_lock lock(m_mutex);
    m_errorText.clear();
    if (FAILED(CoCreateInstance(kSchemaCache30, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IXMLDOMSchemaCollection),
                                reinterpret_cast<void**>(&cache))))
        return false;
    // The old schemas are carried over. An exception here leaves the current cache in place.
    if (m_schemaCache)
        CheckResult(cache->addCollection(m_schemaCache));
    bool added = false;
    // The operator |= does not short-circuit, so each file is tried even after one was added.
    for (const std::wstring& path : paths)
        added |= AddSchema(cache, path);
    m_schemaCache = cache;
    return added;
}

CXMLLoader& GetXMLLoader()
{
    // Never destroyed: when a process ends, MSXML may be gone before us and its cache must not be called any more.
    static union Immortal
    {
        CXMLLoader loader;
        Immortal() : loader() {}
        // A union does not destroy its members, so this empty destructor leaves the loader as it
        // is.
        ~Immortal() {}
    } immortal;
    return immortal.loader;
}
