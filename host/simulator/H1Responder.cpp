/*
 * Turns one request document into one response document. ParseRequest extracts the fields, then
 * Respond looks at the reference: one held in m_fmsConnections goes to Serve, while the channel's
 * own reference admits identification, tag queries and the opening of FMS connections. Refusals
 * travel upwards as ServiceError, and Refuse writes them in the form that suits the service. A
 * connect or a disconnect clears both the channel's reference and the FMS connections, so no FMS
 * reference outlives the channel connection it was opened under.
 */
#include "host/simulator/H1Responder.h"

#include "base/system/IdGenerator.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

#include <algorithm>

namespace host {
namespace {

// The VCR that find-tag replies name.
constexpr uint32_t kVcrIndex = 300;
// Passed straight to Refuse, which writes the two numbers for an Fms service only. A request of an
// Sm service gets a reason code in their place.
constexpr ServiceError kInitiateRejected{8, 0};

// Ends on the service element, so the attributes that a caller sets next belong to that element
// and not to the root.
CXMLWriter Begin(std::wstring_view element)
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", L"x-schema:FdtFFH1CommunicationSchema.xml")
        .SetAttribute(L"xmlns:fdt", L"x-schema:FDTDataTypesSchema.xml")
        .SetAttribute(L"xmlns:fftypes", L"x-schema:FdtFFDataTypesSchema.xml")
        .SetAttribute(L"xmlns:fms", L"x-schema:FdtFFFmsSchema.xml")
        .AddElement(element);
    return xml;
}

CXMLWriter Begin(std::wstring_view element, std::wstring_view reference)
{
    return Begin(element).SetAttribute(L"fftypes:communicationReference", reference);
}

std::wstring Confirm(const Request& request, std::wstring_view type)
{
    return Begin(L"fms:FmsStandardResponse", request.reference).SetAttribute(L"responseType", type).GetXml();
}

std::wstring WithData(CXMLWriter& xml, const Bytes& data)
{
    return xml.AddElement(L"fdt:CommunicationData")
        .SetAttribute(L"byteArray", CConversions::to_hex_string(data))
        .GetXml();
}

// An attribute of the first element of this name, or empty.
std::wstring AttributeOf(const CXMLNode& document, std::wstring_view query, std::wstring_view name)
{
    const CXMLNode element = document.Select(query);
    return element ? element.Attribute(name) : std::wstring();
}

// A device without a node id answers at every address. Otherwise the address must match as decimal
// text: for node 16, "16" fits, but "016" or a missing address does not.
bool IsAddressed(const SimulatedDevice& device, const CXMLNode& document)
{
    return !device.nodeId ||
           AttributeOf(document, L"//fftypes:DataLinkAddress", L"nodeId") == std::to_wstring(*device.nodeId);
}

// The management VFD needs its exact tag. The application VFD also takes an empty tag, and any tag
// at all while it has none of its own. A null result means that the caller has to refuse.
SimulatedVfd* FindVfd(SimulatedDevice& device, const std::wstring& tag)
{
    if (tag == device.management.tag)
        return &device.management;
    const bool fits = tag.empty() || device.application.tag.empty() || tag == device.application.tag;
    return fits ? &device.application : nullptr;
}

// A block index selects the function block reply and is written into it; without one the reply
// describes the VFD. The index list carries the VCR in both cases, not the block.
std::wstring FoundInVfd(const Request& request, const SimulatedDevice& device, const SimulatedVfd& vfd,
                        std::optional<uint32_t> blockIndex)
{
    CXMLWriter xml = Begin(L"SmFindTagReply", request.reference);
    xml.AddElement(blockIndex ? L"SmReplyFB" : L"SmReplyVFD");
    if (blockIndex)
        xml.SetAttribute(L"fdt:index", *blockIndex);
    // These belong to the reply element, so they are set before IndexList is added.
    xml.SetAttribute(L"vfdRef", vfd.reference).SetAttribute(L"fftypes:versionOd", device.odVersion);
    xml.SetAttribute(L"moreVCRL", false).AddElement(L"fftypes:IndexList").SetAttribute(L"listCount", 1);
    return xml.AddElement(L"fftypes:Index").SetAttribute(L"fdt:index", kVcrIndex).GetXml();
}

// One description: the object's index and its size, two bytes each.
std::wstring DescribeObject(const Request& request, const CObjectDictionary& objects)
{
    // Request::index holds the number of either form, so only the text still tells a start index
    // from the index of one object.
    const bool fromStart = request.text.find(L"StartIndex") != std::wstring::npos;
    const std::vector<uint32_t> indexes = objects.Indexes();
    // The binary search needs ascending indexes, which Indexes() supplies. With objects 0, 300 and
    // 400, a start index of 301 finds 400, while a plain index of 301 is refused. A missing number
    // searches from 0, but without a start index it then equals no object and is refused too.
    const auto found = std::ranges::lower_bound(indexes, request.index.value_or(0));
    if (found == indexes.end() || (!fromStart && *found != request.index))
        throw kObjectNonExistent;
    // Index 0 holds the description of the dictionary itself.
    const Bytes value = objects.Read(*found);
    // Object 300 with a value of 5 bytes becomes 012C0005.
    const Bytes description =
        *found == 0 ? value : CConversions::to_byte_array(Format(L"%04X%04X", *found, value.size()));
    CXMLWriter xml = Begin(L"fms:FmsGetOdResponse", request.reference);
    // Each response describes one object, so a client walks the dictionary by asking again from a
    // higher start index until this turns false at the last one.
    xml.SetAttribute(L"moreFollows", fromStart && *found != indexes.back());
    return WithData(xml.SetAttribute(L"numberOfObjectDescriptions", 1), description);
}

} // namespace

// A number that is missing or unreadable stays empty instead of becoming 0. Serve then supports no
// read or write for lack of an index, and an empty sub-index means the whole object.
Request ParseRequest(const std::wstring& text)
{
    const CXMLNode document = GetXMLLoader().LoadFromString(text);
    const CXMLNode service = document.Select(L"/FDT/*");
    return {service.BaseName(),
            service.Attribute(L"communicationReference"),
            TryParseNumber<uint32_t>(AttributeOf(document, L"(//fftypes:Index|//fms:StartIndex)", L"fdt:index")),
            TryParseNumber<uint32_t>(AttributeOf(document, L"//fftypes:SubIndex", L"subIndex")),
            AttributeOf(document, L"//fdt:CommunicationData", L"byteArray"),
            text};
}

// The try block spans the whole body, so a ServiceError thrown by the dictionary, a hook or
// FindTag becomes a negative response here. Other exceptions pass on to the caller.
std::wstring CH1Responder::Respond(const Request& request, bool shortData)
try {
    // Handled before any reference is checked, because this request is what creates one.
    // Connecting again drops the former connection with all its FMS connections.
    if (request.service == L"ConnectRequest") {
        DropConnection();
        m_reference = CreateGuidString();
        return Begin(L"ConnectResponse", m_reference).GetXml();
    }
    // Must come before the next check, since an FMS connection has a reference of its own that
    // differs from the channel's.
    if (const auto connection = m_fmsConnections.find(request.reference); connection != m_fmsConnections.end())
        return Serve(request, *connection->second, shortData);
    // The test for empty matters: without it, a request that has no reference would match a
    // channel that is not connected.
    if (m_reference.empty() || request.reference != m_reference)
        return CommunicationError(L"invalidCommunicationReference");
    if (request.service == L"DisconnectRequest") {
        DropConnection();
        return Begin(L"DisconnectResponse", request.reference).GetXml();
    }

    const CXMLNode document = GetXMLLoader().LoadFromString(request.text);
    // Checked only for services under the channel's reference. An FMS connection was already
    // opened to this device, and a disconnect concerns the channel alone.
    if (!IsAddressed(*m_device, document))
        return Refuse(request, kInitiateRejected);
    if (request.service == L"SmIdentifyRequest")
        return Identify(request);
    if (request.service == L"SmFindTagQuery")
        return FindTag(request, document);
    if (request.service == L"FmsInitiateRequest")
        return Initiate(request, document);
    return CommunicationError(L"notSupportedFeature");
} catch (const ServiceError& error) {
    return Refuse(request, error);
}

// The prefix of the service decides the form. A ServiceError of {6, 7} for FmsReadRequest gives an
// FmsServiceError with class 6 and code 7; for an Sm service the numbers are dropped, and for the
// rest the answer is a communication error.
std::wstring CH1Responder::Refuse(const Request& request, const ServiceError& error)
{
    if (request.service.starts_with(L"Sm")) {
        const bool identify = request.service == L"SmIdentifyRequest";
        return Begin(L"SmStandardResponse", request.reference)
            .SetAttribute(L"reasonCode", identify ? L"deviceFailedRespondIdentify" : L"deviceFailedRespondWhoHasPDTag")
            .SetAttribute(L"fftypes:smServiceID", identify ? L"SmIdentify" : L"SmFindTagQuery")
            .GetXml();
    }
    if (!request.service.starts_with(L"Fms"))
        return CommunicationError(L"noConnection");

    CXMLWriter xml = Begin(request.service == L"FmsInitiateRequest" ? L"fms:FmsInitiateError" : L"fms:FmsServiceError",
                           request.reference);
    xml.AddElement(L"fms:CommonErrorType")
        .SetAttribute(L"errorClass", error.errorClass)
        .SetAttribute(L"errorCode", error.errorCode);
    if (error.additionalCode)
        xml.SetAttribute(L"additionalCode", *error.additionalCode);
    return xml.GetXml();
}

std::wstring CH1Responder::CommunicationError(std::wstring_view kind)
{
    return Begin(L"fdt:CommunicationError")
        .SetAttribute(L"communicationError", kind)
        .SetAttribute(L"tag", L"H1")
        .GetXml();
}

void CH1Responder::DropConnection()
{
    m_reference.clear();
    m_fmsConnections.clear();
}

std::wstring CH1Responder::Identify(const Request& request) const
{
    return Begin(L"SmIdentifyResponse", request.reference)
        .AddElement(L"SmIdentifyResponseEntry")
        .SetAttribute(L"fdt:tag", m_device->tag)
        .SetAttribute(L"fftypes:devID", m_device->deviceId)
        .GetXml();
}

std::wstring CH1Responder::FindTag(const Request& request, const CXMLNode& document) const
{
    const CXMLNode query = document.Select(L"(//SmQueryPhysicalDevice|//SmQueryVFD|//SmQueryFB)");
    const std::wstring tag = query.Attribute(L"fdt:tag");
    // A block is looked up by its own tag in the application VFD, without comparing the device's
    // tag. The element is an offset from the block's index: block 400 with element 7 gives 407,
    // and a missing element gives 400 itself.
    if (query.Name() == L"SmQueryFB") {
        const SimulatedVfd& vfd = m_device->application;
        const uint32_t element = TryParseNumber<uint32_t>(query.Attribute(L"elementID")).value_or(0);
        if (const auto block = vfd.blocks.find(tag); block != vfd.blocks.end())
            return FoundInVfd(request, *m_device, vfd, block->second + element);
    } else if (tag == m_device->tag) {
        if (query.Name() == L"SmQueryPhysicalDevice") {
            CXMLWriter xml = Begin(L"SmFindTagReply", request.reference);
            return xml.AddElement(L"SmReplyPhysicalDevice").SetAttribute(L"fftypes:devID", m_device->deviceId).GetXml();
        }
        if (const SimulatedVfd* vfd = FindVfd(*m_device, query.Attribute(L"fftypes:vfdTag")))
            return FoundInVfd(request, *m_device, *vfd, std::nullopt);
    }
    // Reached when no tag fits. Respond catches it and answers with SmStandardResponse.
    throw kObjectNonExistent;
}

std::wstring CH1Responder::Initiate(const Request& request, const CXMLNode& document)
{
    const CXMLNode initiate = document.Select(L"//fms:FmsInitiateRequest");
    // NMAAccess leads to the management VFD whatever VFD tag the request names.
    SimulatedVfd* const vfd = initiate.Attribute(L"connectOption") == L"NMAAccess"
                                  ? &m_device->management
                                  : FindVfd(*m_device, AttributeOf(document, L"//fftypes:VfdTag", L"vfdTag"));
    if (!vfd || initiate.Attribute(L"fdt:tag") != m_device->tag)
        return Refuse(request, kInitiateRejected);
    const std::wstring reference = CreateGuidString();
    // The pointer leads into the device, which m_device keeps alive. Several connections may be
    // open at once, even to the same VFD.
    m_fmsConnections[reference] = vfd;
    return Begin(L"fms:FmsInitiateResponse", reference)
        .SetAttribute(L"fftypes:versionOd", m_device->odVersion)
        .GetXml();
}

std::wstring CH1Responder::Serve(const Request& request, SimulatedVfd& vfd, bool shortData)
{
    // A read or write without an index falls through to the unsupported answer at the end.
    if (request.service == L"FmsReadRequest" && request.index) {
        Bytes data = vfd.objects.Read(*request.index, request.subIndex);
        if (shortData && !data.empty())
            data.pop_back();
        CXMLWriter xml = Begin(L"fms:FmsReadResponse", request.reference);
        return WithData(xml, data);
    }
    if (request.service == L"FmsWriteRequest" && request.index) {
        // Returns only if the size fits, the object is writable and its hook agrees; otherwise the
        // throw skips the confirmation.
        vfd.objects.Write(*request.index, request.subIndex, CConversions::to_byte_array(request.data));
        return Confirm(request, L"FmsWrite");
    }
    if (request.service == L"FmsGetOdRequest")
        return DescribeObject(request, vfd.objects);
    if (request.service == L"FmsStatusRequest") {
        return Begin(L"fms:FmsStatusResponse", request.reference)
            .SetAttribute(L"logicalStatus", L"stateChangesAllowed")
            .SetAttribute(L"physicalStatus", L"operational")
            .GetXml();
    }
    if (request.service == L"FmsIdentifyRequest") {
        return Begin(L"fms:FmsIdentifyResponse", request.reference)
            .SetAttribute(L"fdt:vendor", m_device->vendor)
            .SetAttribute(L"modelName", m_device->modelName)
            .SetAttribute(L"revision", m_device->revision)
            .GetXml();
    }
    if (request.service == L"FmsAbortRequest") {
        // Only the map entry goes. The VFD belongs to the device, and the channel's connection
        // stays open.
        m_fmsConnections.erase(request.reference);
        return Confirm(request, L"FmsAbort");
    }
    return CommunicationError(L"notSupportedFeature");
}

} // namespace host
