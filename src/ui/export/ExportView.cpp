/*
 * Adds a choice of reasons and a proposed file name to the file browser. The base class sets up
 * its own items first, and the additions are filled in afterwards. The reason is later read back
 * as the text shown in the combo, not as a key or an index.
 */
#include "ui/export/ExportView.h"

namespace {

constexpr const wchar_t* kReasonKeys[] = {L"ROUTINE_CHECK",        L"SEGMENT_DEVICE_ALARM", L"FACTORY_ACCEPTANCE_TEST",
                                          L"SITE_ACCEPTANCE_TEST", L"COMMISSIONING",        L"PLANT_START_UP"};

using enum CFileBrowseView::ItemId;
// The name lacks ES_READONLY, so the base class subclasses it for editing. The heights of the
// combo boxes, 37 and 90, include their dropped lists.
constexpr DialogItem kItems[] = {
    {kTitle, WC_STATICW, L"", CExportView::kLabelStyle, 8, 35, 358, 11},
    {kFolderLabel, WC_STATICW, L"", CExportView::kLabelStyle, 7, 55, 62, 11},
    {kFolderCombo, FolderCombo::kClass, L"", WS_VISIBLE | WS_TABSTOP, 69, 54, 150, 14},
    {kToolbarPlace, WC_STATICW, L"", WS_BORDER | WS_GROUP, 223, 53, 43, 14},
    {kFileList, FileList::kClass, L"", WS_VISIBLE | WS_TABSTOP, 69, 70, 296, 101},
    {kNameLabel, WC_STATICW, L"", CExportView::kLabelStyle, 7, 179, 62, 11},
    {kName, WC_EDITW, L"", CExportView::kNameStyle, 69, 177, 296, 12},
    {kTypeLabel, WC_STATICW, L"", CExportView::kLabelStyle, 7, 194, 62, 11},
    {kType, WC_COMBOBOXW, L"", CExportView::kComboStyle, 69, 193, 296, 37},
    {CExportView::kReasonLabel, WC_STATICW, L"", CExportView::kLabelStyle, 7, 14, 77, 11},
    {CExportView::kReason, WC_COMBOBOXW, L"", CExportView::kComboStyle, 88, 13, 176, 90},
};
constexpr DialogTemplate kTemplate{WS_CHILD, WS_EX_CONTROLPARENT, 374, 222, L"Tahoma", kItems};

} // namespace

// The true lets the user create folders and rename files in the list.
CExportView::CExportView(ComPtr<IDTMBaseServices> services)
    : CFileBrowseView(kTemplate, L"LABEL_EXPORT_TO", true), m_services(std::move(services))
{}

void CExportView::OnInitDialog()
{
    CFileBrowseView::OnInitDialog();
    SetLabel(kReasonLabel, L"EXPORT_REASON");
    // Index 0 preselects ROUTINE_CHECK, so the user can save without touching the combo.
    FillCombo(kReason, kReasonKeys, 0);
    // Empty when there are no services or they do not offer this interface; the name field is then
    // left alone.
    if (const ComPtr<IKWZT563ZDTMAccess> dtm{m_services}) {
        // The name holds the device's tag, in which a slash or a colon would lead to another folder.
        CBstr name;
        dtm->GetDefaultExportedFileName(name.Out());
        SetText(Item(kName), CFileNameEdit::MakeFileNameValid(name.Text()));
    }
}
