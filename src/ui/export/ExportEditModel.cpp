/*
 * Puts up a single page and, on Save, sends its path and reason to the DTM as an Export element. A
 * successful answer closes the control; any other shows its details and leaves the page open.
 */
#include "ui/export/ExportEditModel.h"

#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"
#include "ui/export/ExportView.h"

namespace exporting {
namespace {

constexpr FileTask kTask{
    .helpContext = 41,
    .buttonKey = L"BUTTON_SAVE",
    .command = EUICommand::eExport,
    .refusalKey = L"EXPORTRESULT_UNKNOWN",
    .finished = ENotification::ExportFinished,
    .resultElement = L"ExportResult",
};

constexpr int kExportPage = 30;

} // namespace

CEditModel::CEditModel() : CFileTaskEditModel(kTask) {}

void CEditModel::CreateViews()
{
    if (GetBaseServices())
        GetController()->GetIdentificationArea()->SetTitle(GetText(L"KWZ_VENDOR"));
    auto page = std::make_unique<CExportView>(GetBaseServices());
    page->SetEditModel(this);
    AddView(kExportPage, std::move(page));
    GetController()->ActivateView(kExportPage);
}

void CEditModel::OnTaskAction()
{
    const auto* page = GetActiveView<CExportView>();
    // Nothing is sent without an active page or a folder of the file system. Both values are
    // escaped, because the apostrophe in a name such as unit'1.xml would otherwise end the
    // attribute.
    if (const std::wstring path = page ? page->GetSelectedPath() : L""; !path.empty())
        SendRequest(
            path, Format(L"<Export filename='%s' reason='%s' />", EscapeXml(path), EscapeXml(page->GetExportReason())));
}

void CEditModel::OnResult(const std::wstring&, bool succeeded, const CXMLNode& result)
{
    succeeded ? RequestClose() : ShowDetail(result);
}

} // namespace exporting
