// The base of the edit models. It holds the DTM's services and the identity of the user interface; by itself it builds
// nothing, handles nothing and always lets the control close. Thread of the control.
#pragma once

#include "ui/framework/ExtendedServices.h"
#include "ui/framework/shell/IUIEditModel.h"

// Whether a notification says that the DTM has changed its language.
bool IsLanguageChange(ENotification kind, const std::wstring& data);

class CEditModelBase : public IUIEditModel, public IUIEventCallback
{
public:
    void IsOnline(std::wstring_view dtmState) override;
    void SetUserLevel(const std::wstring& level) override { m_userLevel = level; }
    void Attach(IUIController& controller, const ITextResource& texts, const ComPtr<IUnknown>& dtm,
                const std::wstring& invokeId, const std::wstring& progId) override;
    void SetFunctionCall(const std::wstring& functionCall) override { m_functionCall = functionCall; }
    void CreateUI() override {}
    void Update(ENotification, const std::wstring&) override {}
    bool HandleEvent(CUIEventBase& event) override { return event.Accept(*this); }
    void OpenOnlineHelp(int, int) override {}
    void OnViewAlertStatusChanged(int) override {}
    bool IsEditingAllowed() const override;
    bool CanClose() override { return true; }
    void Detach() override;

protected:
    // Null before Attach.
    IUIController* GetController() const { return m_controller; }
    const ITextResource* GetTextResource() const { return m_texts; }

    // Empty when the DTM does not offer them, and after Detach.
    ComPtr<IDTMBaseServices> GetBaseServices() const { return m_baseServices; }
    ComPtr<IDtmUIServiceAccess> GetUIServiceAccess() const { return m_uiServiceAccess; }

    const std::wstring& GetInvokeId() const { return m_invokeId; }
    const std::wstring& GetProgId() const { return m_progId; }
    const std::wstring& GetUserLevel() const { return m_userLevel; }
    const std::wstring& GetFunctionCall() const { return m_functionCall; }
    // 0 when the function call has none.
    uint32_t GetFunctionId() const;
    // Whether the DTM had its communication set when the user interface started.
    bool WasOnline() const { return m_online; }

    // "##" and the key without a text, or without the DTM.
    std::wstring GetText(std::wstring_view key) const;

private:
    IUIController* m_controller = nullptr;
    const ITextResource* m_texts = nullptr;
    ComPtr<IDtmUIServiceAccess> m_uiServiceAccess;
    ComPtr<IDTMBaseServices> m_baseServices;
    std::wstring m_invokeId;
    std::wstring m_progId;
    std::wstring m_userLevel;
    std::wstring m_functionCall;
    bool m_online = false;
};
