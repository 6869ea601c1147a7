/*
 * Keeps what an edit model is given at Attach and answers simple questions from it, such as
 * whether editing is allowed or which function was called. Detach drops only the DTM's interfaces;
 * the controller and text pointers stay, so both objects must outlive the model.
 */
#include "ui/framework/shell/EditModelBase.h"

#include "base/text/NumberParser.h"
#include "base/xml/NamespaceManager.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/texts/TextProvider.h"

bool IsLanguageChange(ENotification kind, const std::wstring& data)
{
    // Only DtmInfo data is parsed; other kinds leave the node empty and yield false.
    const CXMLNode info = kind == ENotification::DtmInfo ? CGlobalUtilities::LoadXMLDocument(data) : CXMLNode();
    return info && CGlobalUtilities::GetNodeValue(info, L"/DTMInfo/@languageChanged") == L"1";
}

void CEditModelBase::IsOnline(std::wstring_view dtmState)
{
    m_online = dtmState == L"CommunicationSet" || dtmState == L"GoingOnline" || dtmState == L"GoingOffline" ||
               dtmState == L"Online";
}

void CEditModelBase::Attach(IUIController& controller, const ITextResource& texts, const ComPtr<IUnknown>& dtm,
                            const std::wstring& invokeId, const std::wstring& progId)
{
    m_uiServiceAccess = dtm;
    m_baseServices = dtm;
    m_invokeId = invokeId;
    m_controller = &controller;
    m_texts = &texts;
    m_progId = progId;
}

void CEditModelBase::Detach()
{
    m_uiServiceAccess = nullptr;
    m_baseServices = nullptr;
}

bool CEditModelBase::IsEditingAllowed() const
{
    return m_controller && m_controller->GetUserLevel() != L"observer" && m_controller->IsDtmAccessGranted();
}

uint32_t CEditModelBase::GetFunctionId() const
{
    const CXMLNode call = CGlobalUtilities::LoadXMLDocument(m_functionCall);
    if (!call)
        return 0;
    // Without the registered prefix the query for @func:functionId below could not be resolved.
    GetFdtCommonNamespaceManager().ApplyTo(call);
    return TryParseNumber<uint32_t>(CGlobalUtilities::GetNodeValue(call, L"//@func:functionId")).value_or(0);
}

std::wstring CEditModelBase::GetText(std::wstring_view key) const
{
    // A provider made for the call takes the services as they are now, so after Detach it has
    // none.
    CTextProvider texts;
    texts.SetBaseServices(m_baseServices);
    return texts.GetText(key);
}
