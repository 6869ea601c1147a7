/*
 * Carries out an export request and answers with an ExportResult element. It reads path and reason
 * from the request, asks before replacing a file, has the caller's function build the document,
 * parses that as a test and only then writes. Writing comes last, so a refusal or a failed build
 * leaves an existing file as it was.
 */
#include "device/documents/ExportFile.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "device/views/FormatXml.h"
#include "dtm/frame/UserDialog.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr wchar_t kUnknownKey[] = L"EXPORTRESULT_UNKNOWN";

bool MayOverwrite(IContainerServices& container)
{
    // Starting from false makes a dialog that throws count as a refusal. No and Cancel are treated
    // alike.
    bool agreed = false;
    GuardLog([&] {
        agreed = CUserDialog(container).ShowDialog(FdtMessageType::Question, L"", TranslateText(L"EXPORT_DEST_EXISTS"),
                                                   FdtButtonSet::YesNoCancel,
                                                   FdtDefaultButton::Cancel) == FdtButtonResult::Yes;
    });
    return agreed;
}

// UTF-8 is what a parser assumes of a document without a declaration.
void WriteDocument(const std::wstring& path, std::wstring_view document)
{
    std::ofstream file;
    // Without this a failed open or write would only set a flag, and GuardLog would see a success.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(std::filesystem::path(path), std::ios::binary);
    file << CStringUtilities::ToUtf8(document);
    // Closing flushes the last bytes and can still fail. Done here, that raises an exception; in
    // the destructor it would go unnoticed.
    file.close();
}

} // namespace

std::wstring ExportToFile(std::wstring_view request, IContainerServices& container,
                          const std::function<std::wstring(std::wstring_view reason)>& build)
{
    std::wstring path;
    std::wstring reason;
    // A null key means success and gives result='1' with an empty detail; any other gives
    // result='0' and the translated text. Path and reason are captured by reference, so the answer
    // shows what they hold when it is made.
    const auto result = [&](const wchar_t* failureKey) {
        return FormatXml(L"<ExportResult destinationFile='%s' exportReason='%s' result='%u' detail='%s'/>", path,
                         reason, !failureKey, failureKey ? TranslateText(failureKey) : L"");
    };

    const bool understood = GuardLog([&] {
        const CXMLNode element = GetXMLLoader().LoadFromString(request).Select(L"//Export");
        path = CXMLUtilities::GetNodeValue(element, L"./@filename", true);
        reason = CXMLUtilities::GetNodeValue(element, L"./@reason", true);
    });
    if (!understood)
        return result(kUnknownKey);
    if (FileExists(path) && !MayOverwrite(container))
        return result(L"EXPORTRESULT_CANCELED");

    // Some attribute names come from the language file, so make sure that the document can be read again.
    std::wstring document;
    // The text is stored and parsed in one step and the parsed tree is dropped. A build that
    // throws and a document that cannot be parsed give the same answer.
    if (!GuardLog([&] { GetXMLLoader().LoadFromString(document = build(reason)); }))
        return result(kUnknownKey);
    return result(GuardLog([&] { WriteDocument(path, document); }) ? nullptr : L"EXPORTRESULT_DEST_CANNOT_OVERRIDE");
}
