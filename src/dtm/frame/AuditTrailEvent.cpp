#include "dtm/frame/AuditTrailEvent.h"

#include "base/errors/BaseException.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

namespace {

CXMLWriter StartEvent(std::wstring_view kind)
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:DTMAuditTrailSchema.xml").SetAttribute(L"xmlns:fdt", kFdtDataTypesNamespace);
    xml.AddElement(L"AuditTrailEvent").AddElement(kind);
    return xml;
}

} // namespace

void CAuditTrailEvent::InitFunctionEvent(std::wstring_view display)
{
    m_document = StartEvent(L"AuditTrailFunctionEvent").SetAttribute(L"fdt:display", display).GetXml();
}

void CAuditTrailEvent::InitVariableEvent(std::wstring_view name, std::wstring_view oldDisplay,
                                         std::wstring_view newDisplay)
{
    CXMLWriter xml = StartEvent(L"AuditTrailVariableEvent");
    xml.SetAttribute(L"fdt:name", name);
    for (const auto& [side, display] : {std::pair{L"ChangedFrom", oldDisplay}, {L"ChangedTo", newDisplay}}) {
        xml.AddElement(side).AddElement(L"AuditTrailVariable").SetAttribute(L"fdt:display", display);
        xml.MoveToParent().MoveToParent();
    }
    m_document = xml.GetXml();
}

std::wstring CAuditTrailEvent::GetXML() const
{
    if (m_document.empty())
        throw CBaseException(EError::NotInitialized);
    std::wstring document = L"<?xml version=\"1.0\"?>" + m_document;
    GetXMLLoader().Validate(L"CAuditTrailEvent::GetXML", document);
    return document;
}
