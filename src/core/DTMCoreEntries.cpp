// The entry points of CDTMCoreImpl: the frame's transfers and printing, and the requests of the user interfaces.
#include "core/DTMCoreImpl.h"

#include "base/system/HtmlHelp.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "core/Functions.h"
#include "core/Messages.h"
#include "device/views/KWZUIService.h"
#include "dtm/lifecycle/FunctionCall.h"
#include "model/views/IUIService.h"

HRESULT CDTMCoreImpl::_UploadRequest(BSTR invokeId, VARIANT_BOOL* result)
{
    return EnterForFlag({}, result, [&] { return m_transfers.UploadRequest(ToText(invokeId)); });
}

HRESULT CDTMCoreImpl::_DownloadRequest(BSTR invokeId, VARIANT_BOOL* result)
{
    return EnterForFlag({}, result, [&] { return m_transfers.DownloadRequest(ToText(invokeId)); });
}

HRESULT CDTMCoreImpl::_CancelAction(BSTR invokeId, VARIANT_BOOL* result)
{
    return EnterForFlag({}, result, [&] {
        m_transfers.CancelRequest(ToText(invokeId));
        return true;
    });
}

HRESULT CDTMCoreImpl::_GetDocumentation(BSTR functionCall, BSTR* documentation)
{
    if (!documentation)
        return E_POINTER;
    *documentation = nullptr;
    Enter(ECondition::Documentation, [&] {
        if (const std::wstring text = m_print.TakeDocumentation(GetFunctionId(ToText(functionCall))); !text.empty())
            *documentation = ToBstr(text).Detach();
    });
    GuardLog([&] { m_print.SetPrintRunning(false); });
    return S_OK;
}

HRESULT CDTMCoreImpl::EnterDevice(const std::function<void()>& work, Location where)
{
    const auto checkAndWork = [&] {
        RequireDevice();
        work();
    };
    return OkOrFail(Enter({}, checkAndWork, where));
}

HRESULT CDTMCoreImpl::EnterDeviceForText(BSTR* result, const std::function<std::wstring()>& work, Location where)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return EnterDevice([&] { *result = ToBstr(work()).Detach(); }, where);
}

HRESULT CDTMCoreImpl::EnterDeviceForFlag(VARIANT_BOOL* result, const std::function<bool()>& work, Location where)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    return EnterDevice([&] { *result = ToVariantBool(work()); }, where);
}

HRESULT CDTMCoreImpl::_GetLayoutDescription(LONG option, BSTR* layout)
{
    return EnterDeviceForText(layout, [&] { return m_model.GetKWZUIService().GetLayoutDescription(option); });
}

HRESULT CDTMCoreImpl::_GetMenuLayoutDescription(BSTR progId, LONG memoryId, LONG viewId, BSTR* layout)
{
    return EnterDeviceForText(layout, [&] {
        return m_model.GetUIService()->GetMenuLayoutDescription(Dtm().GetUserInfo(), ToText(progId),
                                                                static_cast<EMemoryId>(memoryId), viewId);
    });
}

HRESULT CDTMCoreImpl::_GetViewDataById(BSTR progId, LONG memoryId, LONG viewId, BSTR* viewData)
{
    return EnterDeviceForText(viewData, [&] {
        return m_model.GetUIService()->GetViewData(Dtm().GetUserInfo(), ToText(progId),
                                                   static_cast<EMemoryId>(memoryId), viewId);
    });
}

HRESULT CDTMCoreImpl::_GetViewData(LONG viewType, BSTR request, BSTR* viewData)
{
    return EnterDeviceForText(viewData, [&] {
        const auto type = static_cast<EViewType>(viewType);
        if (type == EViewType::Online || type == EViewType::File)
            return m_model.GetKWZUIService().GetViewData(ToText(request));
        return m_model.GetUIService()->GetViewData(static_cast<EMemoryId>(viewType), ToText(request));
    });
}

HRESULT CDTMCoreImpl::_GetParameterDescription(LONG memoryId, ULONG parameterId, LONG* category, BSTR* controlData)
{
    if (!category || !controlData)
        return E_FAIL;
    return EnterDeviceForText(controlData, [&] {
        const CategorizedDescription found =
            m_model.GetUIService()->GetCategorizedDescription(static_cast<EMemoryId>(memoryId), parameterId);
        *category = static_cast<LONG>(found.category);
        return found.description;
    });
}

// Whichever page it is made on, an edit goes into the data set; only Apply sends it to the device.
HRESULT CDTMCoreImpl::_SetEngineeringValue(LONG mode, ULONG parameterId, BSTR value, BSTR* result)
{
    CBstr unwanted;
    return EnterDeviceForText(result ? result : unwanted.Out(), [&] {
        if (const auto page = static_cast<EViewType>(mode); page != EViewType::Offline && page != EViewType::Online)
            throw CBaseException(EError::InvalidArgument);
        return m_model.GetUIService()->SetEngineeringValue(EMemoryId::Offline, parameterId, ToText(value));
    });
}

HRESULT CDTMCoreImpl::_RequestParameterRead(LONG viewType, BSTR key, ULONG parameterId)
{
    return EnterDevice(
        [&] { m_commands.RequestParameterRead(static_cast<EViewType>(viewType), ToText(key), parameterId); });
}

HRESULT CDTMCoreImpl::CancelParameterRequests(EUICommand code, BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done)
{
    return EnterDeviceForFlag(done, [&] {
        m_commands.CancelRequests(code, allKeys == VARIANT_TRUE ? std::nullopt : std::optional(ToText(key)));
        return true;
    });
}

HRESULT CDTMCoreImpl::_CancelParameterReads(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done)
{
    return CancelParameterRequests(EUICommand::eReadParameter, key, allKeys, done);
}

HRESULT CDTMCoreImpl::_CancelParameterWrites(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done)
{
    return CancelParameterRequests(EUICommand::eWriteParameter, key, allKeys, done);
}

HRESULT CDTMCoreImpl::_ExecuteCommand(LONG viewType, LONG command, BSTR data, VARIANT_BOOL* accepted)
{
    ECommandAnswer answer = ECommandAnswer::Refused;
    const HRESULT result = EnterDeviceForFlag(accepted, [&] {
        answer = m_commands.ExecuteCommand(
            {static_cast<EViewType>(viewType), static_cast<EUICommand>(command), ToText(data)});
        return answer == ECommandAnswer::Accepted;
    });
    return answer == ECommandAnswer::Failed ? E_FAIL : result;
}

HRESULT CDTMCoreImpl::_GetViewType(BSTR functionCall, LONG* viewType)
{
    if (!viewType)
        return E_POINTER;
    return OkOrFail(Enter({}, [&] {
        const int32_t id = GetFunctionId(ToText(functionCall));
        if (id == Function::kOnlineParameterize || id == Function::kOfflineParameterize)
            *viewType = static_cast<LONG>(EViewType::Online);
    }));
}

HRESULT CDTMCoreImpl::_ExecuteMethod(BSTR progId, BSTR name, VARIANT_BOOL* accepted)
{
    return EnterDeviceForFlag(accepted, [&] { return m_methods.ExecuteMethod(ToText(progId), ToText(name)); });
}

HRESULT CDTMCoreImpl::_CancelMethod(VARIANT_BOOL* done)
{
    return EnterDeviceForFlag(done, [&] {
        m_methods.CancelRunningMethod();
        return true;
    });
}

HRESULT CDTMCoreImpl::_SetMethodResponse(BSTR response, VARIANT_BOOL* done)
{
    return EnterDeviceForFlag(done, [&] {
        m_methods.SetResponse(ToText(response));
        return true;
    });
}

HRESULT CDTMCoreImpl::_ShowMessage(LONG type, BSTR title, BSTR text)
{
    return OkOrFail(Enter({}, [&] {
        CUserDialog(Dtm().GetContainerServices())
            .ShowDialog(static_cast<FdtMessageType>(type), ToText(title), ToText(text));
    }));
}

HRESULT CDTMCoreImpl::_AskUser(LONG type, BSTR title, BSTR text, LONG buttons, LONG defaultButton, LONG* pressed)
{
    if (!pressed)
        return E_POINTER;
    *pressed = static_cast<LONG>(FdtButtonResult::None);
    return OkOrFail(Enter({}, [&] {
        const CUserDialog dialog(Dtm().GetContainerServices());
        *pressed = static_cast<LONG>(dialog.ShowDialog(static_cast<FdtMessageType>(type), ToText(title), ToText(text),
                                                       static_cast<FdtButtonSet>(buttons),
                                                       static_cast<FdtDefaultButton>(defaultButton)));
    }));
}

HRESULT CDTMCoreImpl::_OpenOnlineHelp(BSTR contextId)
{
    return OkOrFail(Enter({}, [&] {
        if (!Dtm().GetStatus().IsPrivateDialogEnabled())
            return ReportError(Dtm(), L"CANNOT_OPEN_PRIVATE_DIALOG");
        const uint32_t context = CConversions::to_uint32(ToText(contextId));
        const std::wstring file = MakeAbsolutePath(L"KWZT563ZDTM_Help.chm");
        if (!FileExists(file))
            return ReportError(Dtm(), L"HELP_FILE_DOESNOT_EXIST");
        ShowHtmlHelpContext(file, context);
    }));
}

HRESULT CDTMCoreImpl::_GetDefaultExportedFileName(BSTR* fileName)
{
    return EnterForText({}, fileName, [&] {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return Format(L"%s %04d%02d%02d%02d%02d%02d.xml", Callback_GetTag(), now.wYear, now.wMonth, now.wDay, now.wHour,
                      now.wMinute, now.wSecond);
    });
}
