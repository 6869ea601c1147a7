// What the DTM says about itself and the device types it serves, from its branding data and its version resource.
// For the frame's thread.
#pragma once

#include "dtm/documents/BrandingManager.h"

#include <optional>

class CDTMInformationDocument;

class CProductInformation
{
public:
    // Without branding data the DTM still starts, with nothing to offer.
    void Load() { m_branding.Initialize(L".\\XML\\DTMInfo.xml"); }
    CBrandingManager& GetBranding() { return m_branding; }

    bool SupportsDeviceType(std::wstring_view name) const;
    void FillInformation(CDTMInformationDocument& document) const;
    // The items of IDTMBaseServices::GetItem that describe the product; none for any other key.
    std::optional<std::wstring> FindItem(std::wstring_view key, std::wstring_view deviceTypeName) const;

private:
    CBrandingManager m_branding;
};
