// All of a UI service but its layouts; IUIService.h describes the operations and their threads.
#pragma once

#include "model/views/IUIService.h"

class IAuditService;
class ICommonServices;
class IOperations;

// All of it outlives the service.
struct UIServiceEnvironment
{
    IParameters& parameters;
    ICommonServices& services;
    IAuditService& audit;
    // Null in a model without methods.
    IOperations* operations = nullptr;
};

// Leaves GetLayoutDescription and GetMenuLayoutDescription to the derived class. GetViewData calls
// the latter, so a derived class that answers an empty layout there also gets views without
// controls.
class CUIServiceBase : public IUIService
{
public:
    std::wstring GetViewData(EMemoryId memory, std::wstring_view request) override;
    std::wstring GetViewData(const CUserInfo& user, std::wstring_view progId, EMemoryId memory,
                             uint32_t viewId) override;
    std::wstring GetParameterDescription(EMemoryId memory, ParameterId id) override;
    CategorizedDescription GetCategorizedDescription(EMemoryId memory, ParameterId id) override;
    std::wstring SetEngineeringValue(EMemoryId memory, ParameterId id, std::wstring_view text) override;
    void ExecutePreEditActions(EMemoryId memory, std::wstring_view layout, uint32_t viewId) override;
    void ExecutePreEditActions(EMemoryId memory, std::wstring_view request) override;
    void ExecutePostEditAction(EMemoryId memory, ParameterId id) override;
    void SetParameterDescriptionBuilder(std::unique_ptr<CParameterDescriptionBuilder> builder) override;
    void SetBrandingManager(CBrandingManager* branding) override { m_branding = branding; }
    void SetValueValidityPeriod(uint32_t seconds) override;

protected:
    explicit CUIServiceBase(const UIServiceEnvironment& environment);

    const UIServiceEnvironment& GetEnvironment() const { return m_environment; }
    // Null until SetBrandingManager is called. The service does not own it.
    CBrandingManager* GetBrandingManager() const { return m_branding; }
    // From then on every document is answered empty.
    void DropBuilders() { m_descriptions.reset(); }

private:
    // Both checks write a log entry when the builder is missing, so call them once for each
    // request.
    bool CanBuildViews() const;
    bool CanDescribe() const;
    // May throw, so call it through SetEngineeringValue, which promises to raise nothing.
    std::wstring StoreValue(EMemoryId memory, ParameterId id, std::wstring_view text);

    // A copy of the struct, but its members still refer to the caller's objects.
    UIServiceEnvironment m_environment;
    // Null after DropBuilders, and then for good. A running request holds a plain reference to the
    // builder, so replacing or dropping it meanwhile would leave that reference dangling.
    std::unique_ptr<CParameterDescriptionBuilder> m_descriptions;
    CBrandingManager* m_branding = nullptr;
};
