#include "model/ff/FFExportService.h"

#include "base/errors/Guard.h"
#include "base/xml/XmlWriter.h"
#include "dtm/channel/Channel.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/h1/H1Protocol.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "interfaces/Interfaces.h"
#include "model/parameters/Parameters.h"

#include <algorithm>

namespace {

std::wstring_view GetFFDataTypeName(EValueType type)
{
    using enum EValueType;
    static const std::pair<std::wstring_view, std::vector<EValueType>> names[] = {
        {L"Unsigned8", {EUInt8, EEnum8, EBitEnum8}},
        {L"Unsigned16", {EUInt16, EEnum16, EBitEnum16}},
        {L"Unsigned32", {EUInt24, EUInt32, EEnum24, EEnum32, EBitEnum24, EBitEnum32}},
        {L"Integer8", {EInt8}},
        {L"Integer16", {EInt16}},
        {L"Integer32", {EInt24, EInt32}},
        {L"FloatingPoint", {EFloat, EDouble}},
        {L"Octet", {EOctetString}},
        {L"Date", {EDate}},
        {L"Time", {ETime}},
        {L"Visible", {EFFVisible}},
        {L"TimeValue", {EFFTimeValue}},
        {L"Boolean", {EBoolean}},
    };
    for (const auto& [name, types] : names) {
        if (std::ranges::count(types, type))
            return name;
    }
    return L"other";
}

} // namespace

CFFExportService::CFFExportService(ICommonServices& services, IParameters& parameters, IAuditService* audit,
                                   IDtmContext& dtm)
    : CExportServiceBase(services, parameters, audit, dtm.GetNotification()), m_dtm(dtm)
{}

bool CFFExportService::ExportChannels()
{
    const CBaseException error = GuardKeep([&] {
        for (const ParameterId id : m_channelParameters) {
            ++m_channelNumber;
            ExportChannel(id);
        }
    });
    return !m_channelParameters.empty() && !error.HasError();
}

void CFFExportService::ExportChannel(ParameterId id)
{
    const CPrimitiveParameter& parameter = GetParameters().GetPrimitiveParameter(id);
    const std::wstring channelId = parameter.GetName() + L"_Id";

    IChannelAdministration& channels = m_dtm.GetChannelAdministration();
    const ComPtr<IFdtChannel> channel = channels.CreateChannel(kChannelModeProcessValue);
    const ComPtr<IChannelConfiguration> configuration = channel;
    CheckResult(configuration->SetChannelId(ToBstr(channelId)));
    CheckResult(configuration->AddSupportedProtocol(ToBstr(kH1ProtocolId), ToBstr(L"FF H1")));
    CheckResult(configuration->SetParameterXML(ToBstr(BuildChannelParameterXml(parameter, channelId))));
    channels.AddChannel(channelId, *channel);
}

std::wstring CFFExportService::BuildChannelParameterXml(const CPrimitiveParameter& parameter,
                                                        std::wstring_view channelId) const
{
    const CDeviceType& deviceType = m_dtm.GetDeviceType();
    CXMLWriter xml;
    xml.AddElement(L"FDT")
        .SetAttribute(L"xmlns", L"x-schema:FdtFFChannelParameterSchema.xml")
        .SetAttribute(L"xmlns:fdt", L"x-schema:FDTDataTypesSchema.xml")
        .SetAttribute(L"xmlns:fftypes", L"x-schema:FdtFFDataTypesSchema.xml");
    xml.AddElement(L"FDTChannelType")
        .AddElement(L"fdt:VersionInformation")
        .SetAttribute(L"name", parameter.GetName())
        .SetAttribute(L"vendor", deviceType.GetVerInfo_Vendor())
        .SetAttribute(L"version", deviceType.GetVerInfo_Version())
        .SetAttribute(L"date", deviceType.GetVerInfo_Date(false))
        .MoveToParent()
        .MoveToParent();
    xml.AddElement(L"FDTChannel")
        .SetAttribute(L"fdt:tag", channelId)
        .SetAttribute(L"fdt:id", channelId)
        .SetAttribute(L"protectedByChannelAssignment", false)
        .SetAttribute(L"number", m_channelNumber)
        .SetAttribute(L"dataType", GetFFDataTypeName(parameter.GetValueType()))
        .SetAttribute(L"fdt:signalType", L"output");
    return L"<?xml version=\"1.0\"?>" + xml.GetXml();
}
