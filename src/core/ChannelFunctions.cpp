/*
 * Carries out single fieldbus commands. HandleChannelFunction chooses by the command and uses the
 * data either as plain text or as XML from which the helpers take their arguments. The SM and FMS
 * requests go straight to the communication service. Monitor-only mode takes more: SetMonitorOnly
 * changes the state of the views, WriteMonitoredSegments brings the mask to the device, and each
 * takes its own change back when the device was not written.
 */
#include "core/ChannelFunctions.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "device/KWZFFDeviceModel.h"
#include "device/description/Identifiers.h"
#include "device/views/KWZUIService.h"
#include "model/ff/FFCommunicationService.h"
#include "model/ff/FFViewService.h"
#include "model/ff/businfo/FFBusInfoBuilder.h"

using namespace CConversions;

namespace {

std::wstring Required(const CXMLNode& element, std::wstring_view attribute)
{
    return CXMLUtilities::GetAttributeValue(element, {}, attribute, true);
}

void FindTag(CFFCommunicationService& bus, const CXMLNode& request)
{
    // The first kind of element found decides; a request with none of the three sends nothing.
    if (const CXMLNode device = request.Select(L"//SmQueryPhysicalDevice")) {
        bus.SMFindTagRaw(CSmQueryPhysicalDevice{Required(device, L"tag")});
    } else if (const CXMLNode vfd = request.Select(L"//SmQueryVFD")) {
        bus.SMFindTagRaw(CSmQueryVFD{Required(vfd, L"tag"), Required(vfd, L"vfdtag")});
    } else if (const CXMLNode block = request.Select(L"//SmQueryFB")) {
        CSmQueryFB query{Required(block, L"tag")};
        if (const auto element = block.FindAttribute(L"elementID"))
            query.elementId = to_uint32(*element);
        bus.SMFindTagRaw(query);
    }
}

void GetOd(CFFCommunicationService& bus, const CXMLNode& document)
{
    const CXMLNode request = document.Select(L"/FmsGetOdRequest");
    bus.FMSGetOdRaw(Required(request, L"vfdTag"), to_bool(Required(request, L"allAttribute")),
                    to_bool(Required(request, L"bStartFlag")), EOdIndexKind::Index,
                    to_uint16(Required(request, L"index")));
}

// Both memories keep the mask only when the device has taken it.
bool WriteMonitoredSegments(CKWZFFDeviceModel& model, uint32_t mask)
{
    // The return type is spelled out because a deduced one would be a copy, and setting that would
    // not reach the memory.
    const auto maskIn = [&](EMemoryId memory) -> CValueWrapper& {
        return model.GetParameters()
            .GetMemory(memory)
            .GetPrimitiveParameter(System::kMonitoredSegments)
            .GetValueWrapper();
    };
    CValueWrapper& online = maskIn(EMemoryId::Online);
    const uint16_t before = online.GetUInt16();
    // The request below names only the parameter, not a value, so the mask has to be in the online
    // memory before it. If online held 3 and the mask is 4, a failed write puts 3 back and leaves
    // offline alone.
    online.SetUInt16(static_cast<uint16_t>(mask));

    bool written = false;
    GuardLog([&] {
        written =
            model.GetCommunication()->HandleCommunicationRequest({ETransferKind::Write, System::kMonitoredSegments});
    });
    if (written)
        maskIn(EMemoryId::Offline).SetUInt16(static_cast<uint16_t>(mask));
    else
        online.SetUInt16(before);
    return written;
}

// The module then watches one segment alone; switching off brings back the segments it watched before.
void SetMonitorOnly(CKWZFFDeviceModel& model, const CXMLNode& document)
{
    const CXMLNode request = document.Select(L"//MonitorOnly");
    const bool on = to_long(Required(request, L"checked")) != 0;
    // The block is read only for switching on, and it is checked before the views change.
    const uint32_t segment = on ? to_uint32(Required(request, L"block")) : 0;
    if (on && !UiBlock::IsSegment(segment))
        throw CBaseException(EError::InvalidArgument, L"block=" + to_string(segment));

    CKWZUIService& views = model.GetKWZUIService();
    // A repeated request ends here, even one for another segment. This also makes !on below the
    // state from before.
    if (views.IsMonitorOnly() == on)
        return;
    views.SetMonitorOnly(on);
    if (!WriteMonitoredSegments(model, on ? System::SegmentBit(segment) : views.GetSavedMonitoredSegments()))
        views.RestoreMonitorOnly(!on);
}

} // namespace

bool HandleChannelFunction(CKWZFFDeviceModel& model, CFFBusInfoBuilder& busInformation, EUICommand command,
                           const std::wstring& data)
{
    CFFCommunicationService& bus = *model.GetFFCommunication();
    // Parsed on demand, since some commands carry a plain name that is no XML.
    const auto document = [&] { return GetXMLLoader().LoadFromString(data); };
    switch (command) {
    case EUICommand::eSmIdentify:
        bus.SMIdentifyRaw();
        break;
    case EUICommand::eSmFindTag:
        FindTag(bus, document());
        break;
    case EUICommand::eFmsStatus:
        bus.FMSStatusRaw(data);
        break;
    case EUICommand::eFmsGetOd:
        GetOd(bus, document());
        break;
    case EUICommand::eFmsIdentify:
        bus.FMSIdentifyRaw(data);
        break;
    case EUICommand::eReadView:
        model.GetViewService()->ReadViewByName(data);
        break;
    case EUICommand::eReadBusInformation:
        // Built directly, without WhilePaused: this already runs on the worker, which cannot pause
        // between requests while it is inside one.
        busInformation.Build(model.GetDTMBase().GetStatus().IsCommunicationSet());
        break;
    // The checked attribute decides between on and off, not which of the two commands came.
    case EUICommand::eMonitorOnly:
    case EUICommand::eMonitorOnlyOff:
        SetMonitorOnly(model, document());
        break;
    default:
        return false;
    }
    return true;
}
