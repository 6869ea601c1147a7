/*
 * Runs a wizard of two pages around one request to the DTM. While the file page is active, each
 * activation and each change of the name refreshes m_chosenPath and enables the button only for an
 * existing file. The same button then sends that path and shows the result page, or leads back.
 * m_comparedPath keeps what was sent, so that OnResult can match an answer with the latest
 * request.
 */
#include "ui/compare/CompareEditModel.h"

#include "base/errors/Guard.h"
#include "ui/compare/CompareView.h"
#include "ui/filebrowser/FileBrowseView.h"

namespace compare {
namespace {

constexpr FileTask kTask{
    .helpContext = 31,
    .buttonKey = L"BUTTON_NEXT",
    .command = EUICommand::eCompareWithFile,
    .refusalKey = L"COMPARERESULT_FAILED",
    .finished = ENotification::CompareFinished,
    .resultElement = L"CompareResult",
};

constexpr int kFilePage = 1;
constexpr int kResultPage = 2;

using enum CFileBrowseView::ItemId;
// The name is read-only here: the user changes it by selecting in the list, and CFileBrowseView
// does not subclass the field.
constexpr DialogItem kFilePageItems[] = {
    {kTitle, WC_STATICW, L"", CFileBrowseView::kLabelStyle, 7, 7, 358, 11},
    {kFolderLabel, WC_STATICW, L"", CFileBrowseView::kLabelStyle, 7, 26, 62, 11},
    {kFolderCombo, FolderCombo::kClass, L"", WS_VISIBLE | WS_TABSTOP, 69, 25, 150, 14},
    {kToolbarPlace, WC_STATICW, L"", WS_BORDER | WS_GROUP, 223, 24, 43, 14},
    {kFileList, FileList::kClass, L"", WS_VISIBLE | WS_TABSTOP, 69, 41, 296, 101},
    {kNameLabel, WC_STATICW, L"", CFileBrowseView::kLabelStyle, 7, 150, 62, 11},
    {kName, WC_EDITW, L"", CFileBrowseView::kNameStyle | ES_READONLY, 69, 148, 296, 12},
    {kTypeLabel, WC_STATICW, L"", CFileBrowseView::kLabelStyle, 7, 165, 62, 11},
    {kType, WC_COMBOBOXW, L"", CFileBrowseView::kComboStyle, 69, 164, 296, 37},
};
constexpr DialogTemplate kFilePageTemplate{WS_CHILD, WS_EX_CONTROLPARENT, 372, 186, L"Tahoma", kFilePageItems};

// False for an empty path, a missing file and a folder. A path without a file name, such as
// C:\data\, has a folder's attributes and so leaves Next disabled.
bool IsFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

CEditModel::CEditModel() : CFileTaskEditModel(kTask) {}

void CEditModel::CreateViews()
{
    auto browser = std::make_unique<CFileBrowseView>(kFilePageTemplate, L"LABEL_FILEBROWSER_TITLE_COMPARE");
    browser->SetEditModel(this);
    AddView(kFilePage, std::move(browser));
    AddView(kResultPage, std::make_unique<CCompareView>());
    GetController()->ActivateView(kFilePage);
}

bool CEditModel::OnViewActivated(CViewActivatedEvent&)
{
    UpdateNextButton();
    return false;
}

void CEditModel::UpdateNextButton()
{
    const auto* browser = GetActiveView<CFileBrowseView>();
    if (!browser)
        return;
    // GetSelectedPath can throw when the list fails; the path then counts as empty, which IsFile
    // rejects.
    m_chosenPath = Guard([&] { return browser->GetSelectedPath(); }, [] { return std::wstring(); });
    GetController()->GetActionArea()->EnableAction(kTaskAction, IsFile(m_chosenPath));
}

void CEditModel::OnTaskAction()
{
    IActionArea& actions = *GetController()->GetActionArea();
    const bool forward = GetController()->GetActiveViewId() != kResultPage;
    // A file opened in a list that shows no folder has no path that the DTM could open.
    if (forward && m_chosenPath.empty())
        return;
    actions.SetActionCaption(GetText(forward ? L"BUTTON_BACK" : L"BUTTON_NEXT"), kTaskAction);
    // A file can be opened in the list while Next is disabled, and there has to be a way back.
    actions.EnableAction(kTaskAction, true);
    // Comes after the button is enabled: on the way back, OnViewActivated judges the button anew
    // by the chosen file, and enabling it later would undo that.
    GetController()->ActivateView(forward ? kResultPage : kFilePage);
    if (!forward)
        return;
    SetFocus(actions.FindActionById(kTaskAction)); // or it would stay in the hidden list
    // Stored before sending, so that an answer arriving while SendRequest still runs is accepted.
    m_comparedPath = m_chosenPath;
    // The first argument is what OnResult gets back as its path, the second is the content of the
    // request, here the bare path.
    SendRequest(m_comparedPath, m_comparedPath);
}

void CEditModel::OnResult(const std::wstring& path, bool succeeded, const CXMLNode& result)
{
    // If a.xml is sent, then Back is pressed and b.xml is sent, the late answer for a.xml ends
    // here. Two requests for the same path cannot be told apart, and either answer is taken.
    if (path != m_comparedPath)
        return;
    if (!succeeded)
        ShowDetail(result);
    // After Back the file page is active, and an answer that arrives then changes no page.
    if (auto* view = GetActiveView<CCompareView>())
        succeeded ? view->ShowResult(result.SelectAll(L"Difference")) : view->ShowFailure();
}

} // namespace compare
