#include "ui/filebrowser/FileTaskEditModel.h"

#include "base/errors/Guard.h"
#include "base/text/StringUtilities.h"
#include "platform/com/Module.h"
#include "ui/filebrowser/FileBrowseView.h"
#include "ui/filebrowser/Resources.h"
#include "ui/framework/DtmItems.h"
#include "ui/framework/GlobalUtilities.h"

namespace {

constexpr int kCloseAction = 0;
constexpr int kHelpAction = 2;
constexpr int kToolbarHelpAction = 10;

constexpr LONG kTaskViewType = 3;

} // namespace

void CFileTaskEditModel::CreateUI()
{
    m_messages.emplace(ComPtr<IUserInteraction>(GetBaseServices()));
    FillIdentificationArea();
    AddToolbarHelpButton();
    AddActionButtons();
    GetController()->HideNavigationArea(true);
    CreateViews();
}

void CFileTaskEditModel::Detach()
{
    m_messages.reset();
    m_unanswered.clear();
    CEditModelBase::Detach();
}

void CFileTaskEditModel::FillIdentificationArea()
{
    const ComPtr<IDTMBaseServices> dtm = GetBaseServices();
    if (!dtm)
        return;
    IIdentificationArea& area = *GetController()->GetIdentificationArea();
    area.SetRightImageFile(GetDtmItem(dtm, L"CompanyLogoPath"));
    area.SetLeftImageFile(GetDtmItem(dtm, L"DeviceLogoPath"));
    area.SetSubtitle(
        CStringUtilities::ReplaceFirst(GetText(L"DTM_DESCRIPTION"), L"%s", GetDtmItem(dtm, L"DTMVersionNum")));
    area.SetAdditionalInfo(GetDtmItem(dtm, L"AdditionalInfo"), GetText(L"ADDINTIONAL_INFO_ITALIC"));
}

// Here and below: the areas still hold their buttons when a frame initialises the same control again.
void CFileTaskEditModel::AddToolbarHelpButton()
{
    IToolbarArea& toolbar = *GetController()->GetToolbarArea();
    toolbar.DeleteButton(kToolbarHelpAction);
    toolbar.AddButton(kToolbarHelpAction, LoadSmallIcon(ModuleInstance(), IDI_HELP).get(), ECheckState::PushButton,
                      GetText(L"TOOLTIP_HELP"));
}

void CFileTaskEditModel::AddActionButtons()
{
    IActionArea& actions = *GetController()->GetActionArea();
    actions.RemoveAllActions();
    actions.AddAction(kHelpAction, GetText(L"ACTIONTEXT_HELP"));
    actions.AddAction(kTaskAction, GetText(m_task.buttonKey));
    actions.AddAction(kCloseAction, GetText(L"BUTTON_CLOSE"));
    SetWindowContextHelpId(actions.GetHwnd(), m_task.helpContext);
}

void CFileTaskEditModel::AddView(int viewId, std::unique_ptr<CApplicationViewBase> view)
{
    view->SetController(GetController());
    view->SetTextResource(GetTextResource());
    if (!view->Create(GetController()->GetViewParentWindow()))
        throw _com_error(E_FAIL);
    SetWindowContextHelpId(view->Hwnd(), m_task.helpContext);
    view->SetViewId(viewId);
    GetController()->AddView(viewId, std::move(view));
}

bool CFileTaskEditModel::OnAction(CActionEvent& event)
{
    switch (event.actionId) {
    case kCloseAction:
        RequestClose();
        return true;
    case kTaskAction:
    case CFileBrowseView::kFileActivated:
        Guard([this] { OnTaskAction(); }, [this] { ShowMessage(GetText(m_task.refusalKey)); });
        return true;
    case kHelpAction:
    case kToolbarHelpAction:
        OpenOnlineHelp(0, m_task.helpContext);
        return true;
    case CFileBrowseView::kNameChanged:
        OnFileNameChange();
        return true;
    default:
        return false;
    }
}

void CFileTaskEditModel::OpenOnlineHelp(int, int helpContextId)
{
    if (const ComPtr<IKWZT563ZDTMAccess> dtm{GetBaseServices()})
        dtm->OpenOnlineHelp(ToBstr(CGlobalUtilities::ToString(helpContextId)));
}

void CFileTaskEditModel::RequestClose()
{
    if (const ComPtr<IDTMBaseServices> dtm = GetBaseServices(); dtm && !GetInvokeId().empty())
        dtm->CloseRequest(ToBstr(GetInvokeId()));
}

void CFileTaskEditModel::SendRequest(const std::wstring& path, const std::wstring& data)
{
    const ComPtr<IParameterAccess> dtm(GetBaseServices());
    if (!dtm)
        return;
    m_unanswered.insert(path); // first, because the answer may come before the call returns
    VARIANT_BOOL accepted = VARIANT_FALSE;
    if (FAILED(dtm->ExecuteCommand(kTaskViewType, static_cast<LONG>(m_task.command), ToBstr(data), &accepted)) ||
        !accepted) {
        TakeRequest(path);
        ShowMessage(GetText(m_task.refusalKey));
    }
}

bool CFileTaskEditModel::TakeRequest(const std::wstring& path)
{
    return !m_unanswered.extract(path).empty();
}

void CFileTaskEditModel::Update(ENotification kind, const std::wstring& data)
{
    if (kind != m_task.finished)
        return;
    // The DTM could do nothing about a document that we cannot read.
    CatchAsResult([&] {
        const CXMLNode result = CGlobalUtilities::LoadXMLDocument(data).Select(m_task.resultElement);
        _variant_t code = ToVariant(result.Attribute(L"result"));
        CheckResult(VariantChangeType(&code, &code, 0, VT_I8));
        if (const std::wstring path = result.Attribute(L"destinationFile"); TakeRequest(path))
            OnResult(path, code.llVal != 0, result);
        return S_OK;
    });
}

void CFileTaskEditModel::ShowDetail(const CXMLNode& result)
{
    if (const std::optional<std::wstring> detail = result.FindAttribute(L"detail"))
        ShowMessage(*detail);
}

void CFileTaskEditModel::ShowMessage(std::wstring text)
{
    if (m_messages)
        m_messages->Post(std::move(text));
}
