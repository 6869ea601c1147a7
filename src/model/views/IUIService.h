// The device model's face towards the user interfaces. Any thread may call it once the model is built.
//
// A document that cannot be made is logged and answered as an empty element. Only an unknown memory raises an error.
#pragma once

#include "model/parameters/ParameterDescriptionBuilder.h"

class CBrandingManager;
class CUserInfo;

class IUIService
{
public:
    static constexpr const wchar_t* kEmptyLayout = L"<UILayoutDescription />";

    virtual ~IUIService() = default;

    // ViewData for a ListOfControls document, and for one view of a user interface.
    virtual std::wstring GetViewData(EMemoryId memory, std::wstring_view request) = 0;
    virtual std::wstring GetViewData(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                                     uint32_t viewId) = 0;

    // UILayoutDescription with the navigation of a user interface, and with the controls of one view.
    virtual std::wstring GetLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory) = 0;
    virtual std::wstring GetMenuLayoutDescription(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                                                  uint32_t viewId) = 0;

    // ControlData, alone and with the kind of control that fits.
    virtual std::wstring GetParameterDescription(EMemoryId memory, ParameterId id) = 0;
    virtual CategorizedDescription GetCategorizedDescription(EMemoryId memory, ParameterId id) = 0;

    // Sets the value in the memory, whatever the parameter's handling, and caches an audit event. Answers an error
    // text for the user, empty on success; raises nothing.
    virtual std::wstring SetEngineeringValue(EMemoryId memory, ParameterId id, std::wstring_view text) = 0;

    // For the parameters of one view of a layout, and of a ListOfControls document. Errors are logged.
    virtual void ExecutePreEditActions(EMemoryId memory, std::wstring_view layout, uint32_t viewId) = 0;
    virtual void ExecutePreEditActions(EMemoryId memory, std::wstring_view request) = 0;
    virtual void ExecutePostEditAction(EMemoryId memory, ParameterId id) = 0;

    // For start-up. A null builder leaves the present one in place.
    virtual void SetParameterDescriptionBuilder(std::unique_ptr<CParameterDescriptionBuilder> builder) = 0;
    virtual void SetBrandingManager(CBrandingManager* branding) = 0;
    virtual void SetValueValidityPeriod(uint32_t seconds) = 0;
};
