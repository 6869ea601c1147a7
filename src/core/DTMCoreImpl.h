// The DTM of the T563Z. It owns the device model, the way to the bus and the worker, wires them to the framework's
// hooks, and adds the entry points that need a device. Everything here runs on the frame's thread.
#pragma once

#include "core/BusIdentity.h"
#include "core/Connection.h"
#include "core/ProductInformation.h"
#include "core/UICommandQueue.h"
#include "device/KWZFFDeviceModel.h"
#include "dtm/lifecycle/DTMBase.h"
#include "model/ff/cff/CffExtractor.h"

class CDTMCoreImpl final : public CDTMBase, private IStateObserver
{
public:
    bool InitializeWithDecoupler() override;

    // IDtmOnlineParameter, IDtmDocumentation
    HRESULT _UploadRequest(BSTR invokeId, VARIANT_BOOL* result);
    HRESULT _DownloadRequest(BSTR invokeId, VARIANT_BOOL* result);
    HRESULT _CancelAction(BSTR invokeId, VARIANT_BOOL* result);
    HRESULT _GetDocumentation(BSTR functionCall, BSTR* documentation);

    // The private interfaces. An error is logged and is E_FAIL, as is a call before there is a device.
    // IParameterAccess
    HRESULT _GetLayoutDescription(LONG option, BSTR* layout);
    HRESULT _GetViewDataById(BSTR progId, LONG memoryId, LONG viewId, BSTR* viewData);
    HRESULT _GetViewData(LONG viewType, BSTR request, BSTR* viewData);
    HRESULT _GetParameterDescription(LONG memoryId, ULONG parameterId, LONG* category, BSTR* controlData);
    HRESULT _SetEngineeringValue(LONG mode, ULONG parameterId, BSTR value, BSTR* result);
    HRESULT _RequestParameterRead(LONG viewType, BSTR key, ULONG parameterId);
    HRESULT _CancelParameterReads(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done);
    HRESULT _CancelParameterWrites(BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done);
    HRESULT _ExecuteCommand(LONG viewType, LONG command, BSTR data, VARIANT_BOOL* accepted);
    HRESULT _GetViewType(BSTR functionCall, LONG* viewType);
    HRESULT _GetMenuLayoutDescription(BSTR progId, LONG memoryId, LONG viewId, BSTR* layout);
    // IMethodInteraction
    HRESULT _ExecuteMethod(BSTR progId, BSTR name, VARIANT_BOOL* accepted);
    HRESULT _CancelMethod(VARIANT_BOOL* done);
    HRESULT _SetMethodResponse(BSTR response, VARIANT_BOOL* done);
    // IUserInteraction, IKWZT563ZDTMAccess; these need no device
    HRESULT _ShowMessage(LONG type, BSTR title, BSTR text);
    HRESULT _AskUser(LONG type, BSTR title, BSTR text, LONG buttons, LONG defaultButton, LONG* pressed);
    HRESULT _OpenOnlineHelp(BSTR contextId);
    HRESULT _GetDefaultExportedFileName(BSTR* fileName);

private:
    CLSID Callback_GetClassID() const override;
    std::wstring Callback_GetTag() const override { return m_bus.tag.GetValue(); }
    void Callback_GetDTMInformation(CDTMInformationDocument& document) override { m_product.FillInformation(document); }
    std::wstring Callback_GetDeviceIdentificationInformation(const CDeviceType& deviceType,
                                                             std::wstring_view protocolId) override;
    void Callback_ConfigureLogging() override;
    void Callback_SetLanguage(std::wstring_view languageId) override;
    bool Callback_AcceptDeviceType(const CDeviceType& deviceType) override;
    void Callback_Initialize(const CDeviceType& deviceType) override;
    bool Callback_SetCommunication() override;
    EOutcome Callback_PrepareToReleaseCommunication() override;
    bool Callback_ReleaseCommunication() override;
    bool Callback_PrepareToRelease() override;
    bool Callback_StopThreads() override { return m_connection.Abort(); }
    void Callback_GetParameterDocument(CDTMParameterDocument& document) override { m_bus.WriteTo(document); }
    bool Callback_SetParameterDocument(CDTMParameterDocument& document) override { return m_bus.ReadFrom(document); }
    void Callback_UpdateFunctions(const CXMLNode& functions, FdtOperationPhase phase) override;
    EOutcome Callback_InvokeFunction(int32_t functionId, std::wstring_view invokeId) override;
    _variant_t Callback_GetItem(std::wstring_view key) override;
    bool Callback_SetItem(std::wstring_view key, const _variant_t& value) override;
    void OnStateChanged(EDtmState previous, EDtmState current, std::wstring_view argument) override;

    void ReadCapabilities();
    void InitializeDeviceModel();
    void RequireDevice() const;

    HRESULT EnterDevice(const std::function<void()>& work, Location where = Location::current());
    HRESULT EnterDeviceForText(BSTR* result, const std::function<std::wstring()>& work,
                               Location where = Location::current());
    HRESULT EnterDeviceForFlag(VARIANT_BOOL* result, const std::function<bool()>& work,
                               Location where = Location::current());
    HRESULT CancelParameterRequests(EUICommand code, BSTR key, VARIANT_BOOL allKeys, VARIANT_BOOL* done);

    Settings m_settings;
    CProductInformation m_product;
    std::wstring m_deviceTypeName;
    bool m_hasDevice = false;

    // Each of these uses only those above it. The threads have ended before any of them is destroyed.
    CCffExtractor m_capabilities;
    H1Link m_link;
    CKWZFFDeviceModel m_model;
    CCommandWorker m_worker{&m_link.provider};
    CBusIdentity m_bus{m_model, m_link.access, m_worker};
    CDeviceIdentity m_identity{Dtm(), m_model};
    CTransfers m_transfers{Dtm(), m_model, m_worker, m_identity};
    CMethods m_methods{m_model, m_worker};
    CStandardPrint m_print{Dtm(), m_model, m_worker};
    CUICommandProcessor m_processor{Dtm(), m_model, m_bus.busInformation, m_identity, m_transfers};
    CUICommandQueue m_commands{Dtm(), m_model, m_worker, m_processor, m_identity, m_transfers, m_print};
    CConnection m_connection{Dtm(), m_link, m_worker, m_transfers, m_methods};
};
