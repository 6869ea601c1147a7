// The device model of the T563Z: the FF model, filled from the module's description, with the map of its pages and
// the two services that refresh and show them. It is initialised on the frame's thread; afterwards any thread may use
// the getters.
#pragma once

#include "model/ff/FFDeviceModel.h"

class CKWZCommunicationService;
class CKWZDataModel;
class CKWZUIService;

// Whether the name of a device type is that of the Strale edition.
inline bool ContainsStrale(std::wstring_view deviceTypeName)
{
    return deviceTypeName.find(L"Strale") != deviceTypeName.npos;
}

class CKWZFFDeviceModel final : public CFFDeviceModel
{
public:
    CKWZFFDeviceModel();
    ~CKWZFFDeviceModel() override;

    // Both run once, in this order. Errors pass to the caller.
    void Initialize(const FFModelSetup& setup, bool strale);
    void InitializeResourceBlock();

    // False before Initialize.
    bool IsStraleDeviceVariant() const { return m_strale; }

    // These exist from construction. GetUIService is the generic one of the base.
    const CKWZDataModel& GetDataModel() const;
    CKWZUIService& GetKWZUIService() const { return *m_moduleUIService; }
    CKWZCommunicationService& GetCommunicationService() const { return *m_communicationService; }

    IUIManager& GetUIManager() const { return GetDTMBase().GetUIManager(); }

private:
    void InitializeUIService();

    bool m_strale = false;
    std::unique_ptr<IFFDeviceDescription> m_description;
    std::unique_ptr<CKWZCommunicationService> m_communicationService;
    std::unique_ptr<CKWZUIService> m_moduleUIService;
};
