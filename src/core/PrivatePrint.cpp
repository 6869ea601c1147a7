/*
 * Turns the export document into an HTML page with an XSL style sheet and hands the page to an
 * opener, by default the shell. The work runs in one guarded sequence of steps; whichever step
 * fails ends it, and the text key set last tells the log what went wrong.
 */
#include "core/PrivatePrint.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "base/system/IdGenerator.h"
#include "base/system/Paths.h"
#include "base/xml/XmlLoader.h"
#include "core/Messages.h"

#include <filesystem>
#include <shellapi.h>
#include <shlwapi.h>

namespace {

// The page refers to them beside itself.
constexpr const wchar_t* kImages[] = {L"image_noalert.bmp", L"image_prealert.bmp", L"image_alert.bmp"};

// The results are not checked, so an image that cannot be copied does not stop the printing. FALSE
// lets a copy from an earlier print be overwritten.
void CopyImages(const std::wstring& folder)
{
    for (const wchar_t* image : kImages) {
        const std::wstring copy = CombinePath(folder, image);
        CopyFileW(CombinePath(MakeAbsolutePath(L"Image"), image).c_str(), copy.c_str(), FALSE);
        // A read-only copy could not be replaced the next time.
        SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

void Transform(const CXMLNode& document, const CXMLNode& styleSheet, IStream* output)
{
    const ComPtr<IXMLDOMDocument> source = document.Get();
    CheckResult(source->transformNodeToObject(styleSheet.Get(), _variant_t(output)));
}

} // namespace

bool OpenWithShell(const std::wstring& path)
{
    // ShellExecuteW returns no real handle but a number, where values up to 32 are errors: 2, file
    // not found, gives false, 33 gives true.
    constexpr INT_PTR kHighestErrorCode = 32;
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kHighestErrorCode;
}

bool PrintPrivately(IDtmContext& dtm, const std::wstring& styleSheetPath,
                    const std::function<std::wstring()>& buildExportDocument,
                    const std::function<bool(const std::wstring&)>& open)
{
    const std::wstring source = dtm.GetStatus().GetLogSource();
    // Set anew before each stage, so that after a failure it names the stage that was reached. It
    // lives outside the guarded block to be readable afterwards.
    std::wstring_view failureKey = L"PRIVATE_PRINT_ERR_LOAD_STYLE_SHEET";
    bool opened = false;
    GuardLog(source, [&] {
        const CXMLNode styleSheet = GetXMLLoader().LoadFromFile(styleSheetPath);

        failureKey = L"PRIVATE_PRINT_ERR_LOAD_XML";
        const CXMLNode document = GetXMLLoader().LoadFromString(buildExportDocument());

        failureKey = L"PRIVATE_PRINT_ERR_CREATE_TEMP_FILE";
        const std::wstring folder = std::filesystem::temp_directory_path();
        // A fresh GUID for each print keeps a page that is still open from being overwritten.
        const std::wstring page = CombinePath(folder, CreateGuidString() + L".html");
        CopyImages(folder);
        ComPtr<IStream> file;
        CheckResult(SHCreateStreamOnFileW(page.c_str(), STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, &file));

        failureKey = L"PRIVATE_PRINT_ERR_MESSAGE";
        Transform(document, styleSheet, file);
        // Releases the stream and thereby closes the file. It was opened for exclusive use, so the
        // program that shows the page could not read it before.
        file = nullptr;
        opened = open(page);
    });

    // Covers a step that raised as well as an opener that returned false. The user gets the
    // general text, the log the specific one.
    if (!opened) {
        TellUser(dtm, FdtMessageType::Exclamation, L"PRIVATE_PRINT_ERR_DIALOG_TITLE", L"PRIVATE_PRINT_ERR_MESSAGE");
        Log(ELogLevel::Error, source, L"Failed to complete private printing.", TranslateText(failureKey));
    }
    return opened;
}
