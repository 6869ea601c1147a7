#include "dtm/h1/FFH1XMLBuilder.h"

#include "base/text/EnumTexts.h"
#include "base/xml/NamespaceManager.h"
#include "base/xml/XmlWriter.h"
#include "dtm/h1/H1Protocol.h"

namespace {

using Declaration = CNamespaceManager::Declaration;
constexpr Declaration kFdt{L"xmlns:fdt", kFdtDataTypesNamespace};
constexpr Declaration kFfTypes{L"xmlns:fftypes", kFFDataTypesNamespace};
constexpr Declaration kFms{L"xmlns:fms", kFmsNamespace};

constexpr std::wstring_view kReference = L"fftypes:communicationReference";

constexpr EnumText<EOdIndexKind> kIndexElements[] = {
    {EOdIndexKind::Index, L"fftypes:Index"},
    {EOdIndexKind::StartIndex, L"fms:StartIndex"},
};

constexpr EnumText<EOdNameKind> kNameElements[] = {
    {EOdNameKind::Variable, L"fms:VariableName"},    {EOdNameKind::VariableList, L"fms:VariableListName"},
    {EOdNameKind::Domain, L"fms:DomainName"},        {EOdNameKind::Event, L"fms:EventName"},
    {EOdNameKind::ProgramInvocation, L"fms:PiName"},
};

// A document with the service's element open.
CXMLWriter Begin(std::initializer_list<Declaration> declarations, std::wstring_view service)
{
    CXMLWriter xml;
    xml.AddXml(LR"(<?xml version="1.0"?>)").AddElementNS(L"FDT", kH1CommunicationNamespace);
    for (const auto& [attribute, uri] : declarations)
        xml.SetAttribute(attribute, uri);
    xml.AddElement(service);
    return xml;
}

CXMLWriter Begin(std::initializer_list<Declaration> declarations, std::wstring_view service,
                 std::wstring_view reference)
{
    CXMLWriter xml = Begin(declarations, service);
    xml.SetAttribute(kReference, reference);
    return xml;
}

void AddAddress(CXMLWriter& xml, const CDataLinkAddress& address)
{
    xml.AddElement(L"fftypes:DataLinkAddress").SetAttribute(L"linkId", address.linkId);
    xml.SetAttribute(L"nodeId", address.nodeId).SetAttribute(L"selector", address.selector).MoveToParent();
}

template <class Value>
void SetOptional(CXMLWriter& xml, std::wstring_view name, const std::optional<Value>& value)
{
    if (value)
        xml.SetAttribute(name, *value);
}

CXMLWriter BeginFindTag(std::wstring_view reference, const CDataLinkAddress& address, std::wstring_view query,
                        std::wstring_view tag)
{
    CXMLWriter xml = Begin({kFfTypes, kFdt}, L"SmFindTagQuery", reference);
    AddAddress(xml, address);
    xml.AddElement(query).SetAttribute(L"fdt:tag", tag);
    return xml;
}

CXMLWriter BeginAccess(std::wstring_view service, std::wstring_view reference, uint32_t index,
                       std::optional<uint32_t> subIndex)
{
    CXMLWriter xml = Begin({kFfTypes, kFdt, kFms}, service, reference);
    xml.AddElement(L"fms:AccessSpecificationVar").AddElement(L"fftypes:Index").SetAttribute(L"fdt:index", index);
    xml.MoveToParent().MoveToParent();
    if (subIndex)
        xml.AddElement(L"fftypes:SubIndex").SetAttribute(L"subIndex", *subIndex).MoveToParent();
    return xml;
}

std::wstring GetOd(std::wstring_view reference, bool allAttributes, bool startFlag, std::wstring_view element,
                   std::wstring_view attribute, std::wstring_view value)
{
    CXMLWriter xml = Begin({kFfTypes, kFdt, kFms}, L"fms:FmsGetOdRequest", reference);
    xml.SetAttribute(L"allAttributes", allAttributes).SetAttribute(L"startFlag", startFlag);
    xml.AddElement(L"fms:AccessSpecificationOd");
    if (!element.empty())
        xml.AddElement(element).SetAttribute(attribute, value);
    return xml.GetXml();
}

} // namespace

namespace CFFH1XMLBuilder {

std::wstring ConnectRequest()
{
    return L"<?xml version=\"1.0\"?>\t\t<FDT "
           L"xmlns=\"x-schema:FdtFFH1CommunicationSchema.xml\">\t\t<ConnectRequest/>\t\t</FDT>";
}

std::wstring DisconnectRequest(std::wstring_view reference)
{
    return Begin({kFfTypes}, L"DisconnectRequest", reference).GetXml();
}

std::wstring AbortRequest(std::wstring_view reference)
{
    return Begin({kFfTypes}, L"Abort", reference).GetXml();
}

std::wstring SmIdentifyRequest(std::wstring_view reference, const CDataLinkAddress& address)
{
    CXMLWriter xml = Begin({kFms, kFdt, kFfTypes}, L"SmIdentifyRequest", reference);
    AddAddress(xml, address);
    return xml.GetXml();
}

std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address,
                            const CSmQueryPhysicalDevice& query)
{
    return BeginFindTag(reference, address, L"SmQueryPhysicalDevice", query.tag).GetXml();
}

std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address, const CSmQueryVFD& query)
{
    return BeginFindTag(reference, address, L"SmQueryVFD", query.tag)
        .SetAttribute(L"fftypes:vfdTag", query.vfdTag)
        .GetXml();
}

std::wstring SmFindTagQuery(std::wstring_view reference, const CDataLinkAddress& address, const CSmQueryFB& query)
{
    CXMLWriter xml = BeginFindTag(reference, address, L"SmQueryFB", query.tag);
    SetOptional(xml, L"elementID", query.elementId);
    return xml.GetXml();
}

std::wstring FmsInitiateRequest(const CFmsInitiateRequest& request)
{
    CXMLWriter xml = Begin({kFdt, kFfTypes, kFms}, L"fms:FmsInitiateRequest");
    xml.SetAttribute(L"connectOption", ConnectOptionToString(request.connectOption));
    xml.SetAttribute(kReference, request.communicationReference).SetAttribute(L"fdt:tag", request.tag);
    SetOptional(xml, L"versionOdCalling", request.odVersion);
    SetOptional(xml, L"profileNumberCalling", request.profileNumber);
    SetOptional(xml, L"accessProtectionSupportedCalling", request.accessProtectionSupported);
    SetOptional(xml, L"passwordAndAccessGroupsCallingAvailable", request.passwordAndAccessGroups);
    AddAddress(xml, request.address);
    return xml.AddElement(L"fftypes:VfdTag").SetAttribute(L"vfdTag", request.vfdTag).GetXml();
}

std::wstring FmsAbortRequest(std::wstring_view reference, EFmsAbortIdentifier identifier, uint8_t reason,
                             std::wstring_view detail)
{
    return Begin({kFfTypes, kFms}, L"fms:FmsAbortRequest", reference)
        .SetAttribute(L"abortIdentifier", AbortIdentifierToString(identifier))
        .SetAttribute(L"abortReason", reason)
        .SetAttributeIfNotEmpty(L"abortDetail", detail)
        .GetXml();
}

std::wstring FmsStatusRequest(std::wstring_view reference)
{
    return Begin({kFfTypes, kFms}, L"fms:FmsStatusRequest", reference).GetXml();
}

std::wstring FmsIdentifyRequest(std::wstring_view reference)
{
    return Begin({kFfTypes, kFms}, L"fms:FmsIdentifyRequest", reference).GetXml();
}

std::wstring FmsReadRequest(std::wstring_view reference, uint32_t index, std::optional<uint32_t> subIndex)
{
    return BeginAccess(L"fms:FmsReadRequest", reference, index, subIndex).GetXml();
}

std::wstring FmsWriteRequest(std::wstring_view reference, uint32_t index, std::optional<uint32_t> subIndex,
                             std::wstring_view data)
{
    CXMLWriter xml = BeginAccess(L"fms:FmsWriteRequest", reference, index, subIndex);
    return xml.AddElement(L"fdt:CommunicationData").SetAttribute(L"byteArray", data).GetXml();
}

std::wstring FmsGetOdRequest(std::wstring_view reference, bool allAttributes, bool startFlag, EOdIndexKind kind,
                             uint32_t index)
{
    return GetOd(reference, allAttributes, startFlag, EnumToText(kIndexElements, kind), L"fdt:index",
                 std::to_wstring(index));
}

std::wstring FmsGetOdRequest(std::wstring_view reference, bool allAttributes, bool startFlag, EOdNameKind kind,
                             std::wstring_view name)
{
    return GetOd(reference, allAttributes, startFlag, EnumToText(kNameElements, kind), L"fdt:name", name);
}

} // namespace CFFH1XMLBuilder
