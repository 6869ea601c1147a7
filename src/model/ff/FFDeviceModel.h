// The device model of a FOUNDATION Fieldbus H1 device. It supplies the FF services and has them filled from the
// device's description. It is initialised on the frame's thread; afterwards any thread may use the getters.
#pragma once

#include "model/DeviceModelBase.h"

class CCffExtractor;
class CFFCommunicationService;
class CFFExportService;
class CFFH1AccessSynchron;
class CFFMIBCache;
class CFFViewService;
class IFFDeviceDescription;

// The objects outlive the model.
struct FFModelSetup
{
    IDtmContext& dtm;
    CFFH1AccessSynchron& h1Access;
    EUIServiceKind uiKind = EUIServiceKind::Menus;
    EMemoryId mibMemoryId = EMemoryId::Mib;
    std::wstring offlineProgId{};
    std::wstring onlineProgId{};
    const CCffExtractor* capabilities = nullptr;
};

class CFFDeviceModel : public CDeviceModelBase
{
public:
    CFFDeviceModel();
    ~CFFDeviceModel() override;

    // Runs once. The description is used again for the working copies of methods, so it must stay.
    void InitializeModel(const FFModelSetup& setup, IFFDeviceDescription& description);

    // These raise NotInitialized before InitializeModel.
    IDtmContext& GetDTMBase() const;
    CFFMIBCache& GetMIBCache() const;

    // Null until InitializeModel has created the service.
    CFFCommunicationService* GetFFCommunication() const;
    CFFExportService* GetFFExportService() const;
    CFFViewService* GetViewService() const { return m_viewService.get(); }

    // The tag of the VFD that holds the blocks; empty when the capabilities file names none.
    const std::wstring& GetVFDTag() const { return m_vfdTag; }

    // In FF neither is a parameter of a block, so both are 0.
    ParameterId GetNodeAddressParameterId() const { return {}; }
    ParameterId GetPdTagParameterId() const { return {}; }

protected:
    void CreateCommunicationService() override;
    void CreateIdentificationService() override;
    void CreateOperations() override;
    void CreateExportService(IDtmContext& dtm) override;
    void CreateParameterDescriptionBuilder() override;
    void Callback_RunInitializers(CDeviceType& deviceType) override;

private:
    // For a capabilities file that does not tell.
    static constexpr uint16_t kUsualResourceBlockIndex = 400;

    IDtmContext* m_dtm = nullptr;
    CFFH1AccessSynchron* m_h1Access = nullptr;
    IFFDeviceDescription* m_description = nullptr;
    uint16_t m_resourceBlockIndex = kUsualResourceBlockIndex;
    std::wstring m_vfdTag;
    std::unique_ptr<CFFViewService> m_viewService;
    std::unique_ptr<CFFMIBCache> m_mibCache;
};
