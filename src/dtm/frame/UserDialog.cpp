#include "dtm/frame/UserDialog.h"

#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"
#include "dtm/frame/IContainerServices.h"

namespace {

std::wstring MakeMessage(FdtMessageType type, std::wstring_view title, std::wstring_view text, FdtButtonSet buttons,
                         FdtDefaultButton defaultButton)
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:FDTUserMessageSchema.xml").SetAttribute(L"xmlns:fdt", kFdtDataTypesNamespace);
    xml.AddElement(L"FDTUserMessage")
        .SetAttribute(L"messageType", MessageTypeToString(type))
        .SetAttribute(L"messageButtons", ButtonSetToString(buttons))
        .SetAttribute(L"messageDefault", ButtonToString(defaultButton))
        .SetAttribute(L"title", title);
    xml.AddElement(L"TextLine").SetAttribute(L"fdt:string", text);

    std::wstring message = L"<?xml version=\"1.0\"?>" + xml.GetXml();
    GetXMLLoader().Validate(L"CUserDialog::ShowDialog", message);
    return message;
}

} // namespace

void CUserDialog::ShowDialog(FdtMessageType type, std::wstring_view title, std::wstring_view text) const
{
    m_container.UserDialog(MakeMessage(type, title, text, FdtButtonSet::Ok, FdtDefaultButton::Ok));
}

FdtButtonResult CUserDialog::ShowDialog(FdtMessageType type, std::wstring_view title, std::wstring_view text,
                                        FdtButtonSet buttons, FdtDefaultButton defaultButton) const
{
    const std::wstring answer = m_container.UserDialog(MakeMessage(type, title, text, buttons, defaultButton));
    const CXMLNode document = GetXMLLoader().LoadFromString(answer);
    return StringToButton(CXMLUtilities::GetNodeValue(document, L"//@resultMessage", true));
}
