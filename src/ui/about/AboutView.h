// The DTM's About page in a web browser that goes nowhere else, and a Close button. Thread of the control.
#pragma once

#include "interfaces/Interfaces.h"
#include "ui/framework/views/ApplicationViewBase.h"

#include <exdisp.h>
#include <mshtmhst.h>

class CAboutView : public CApplicationViewBase
{
public:
    static constexpr int kBrowser = 201;
    static constexpr int kCloseButton = 203;

    // Without the services the view stays empty and its button does nothing.
    CAboutView(ComPtr<IDTMBaseServices> services, std::wstring invokeId);

    void Activate() override { LabelCloseButton(); }
    void Update(ENotification kind, const std::wstring& data) override;

protected:
    void OnInitDialog() override;
    MessageResult OnMessage(const Message& message) override;

private:
    void LabelCloseButton();
    void Layout();
    void OnBeforeNavigate2(const CEventArguments& arguments);
    void OnDocumentComplete();

    const ComPtr<IDTMBaseServices> m_services;
    const std::wstring m_invokeId;
    ComPtr<IWebBrowser2> m_browser;
    ComPtr<IDocHostUIHandler> m_hostUIHandler;
};
