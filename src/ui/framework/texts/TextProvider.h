// The texts of one control, asked from its DTM each time so that they follow the language. Thread of the control.
#pragma once

#include "platform/com/ComPtr.h"
#include "ui/framework/ExtendedServices.h"
#include "ui/framework/texts/ITextResource.h"

#include <optional>

class CTextProvider : public ITextResource
{
public:
    // While extended services are attached, the base services are not asked.
    void SetExtendedServices(ComPtr<IDtmUIServiceAccess> services) { m_extendedServices = services; }
    void SetBaseServices(ComPtr<IDTMBaseServices> services) { m_baseServices = services; }

    std::wstring GetText(std::wstring_view key) const override;
    std::wstring GetText(EText number) const override;

    // The text of a key; anything else comes back as it is.
    std::wstring Translate(std::wstring_view text) const;

    static std::wstring GetDefaultText(EText number);

private:
    // Nothing when the DTM has no text for the key or the call fails. An empty answer is a text.
    std::optional<std::wstring> LookupText(std::wstring_view key) const;

    ComPtr<IDtmUIServiceAccess> m_extendedServices;
    ComPtr<IDTMBaseServices> m_baseServices;
};
