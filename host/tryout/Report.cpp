/*
 * Turns an export document into a table of segments and a list of alerts on the console. Each
 * parameter's alert bits become one phrase, from which both the status of a segment and the lines
 * of the list are drawn. Text is wide until PrintLine converts it.
 */
#include "host/tryout/Report.h"

#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"

#include <cstdio>
#include <stdexcept>

namespace host {
namespace {

// The bits of an alertStatus, the gravest first.
constexpr std::pair<uint32_t, std::wstring_view> kAlertBits[] = {
    {2, L"low alert"}, {8, L"high alert"}, {1, L"low pre-alert"}, {4, L"high pre-alert"}};

// Empty when all is well.
std::wstring_view AlertOf(const CXMLNode& element)
{
    // A device's live flag has its own value as its status.
    if (element.Attribute(L"name").find(L"DEVICE_LIVE") != std::wstring::npos)
        return {};
    // A parameter without the attribute counts as well. Of several bits the gravest names the
    // alert: a status of 3 holds 1 and 2 and gives "low alert".
    const uint32_t status = CConversions::to_uint32(element.FindAttribute(L"alertStatus").value_or(L"0"));
    for (const auto& [bit, name] : kAlertBits) {
        if (status & bit)
            return name;
    }
    return {};
}

std::wstring_view StatusOf(const CXMLNode& segment)
{
    std::wstring_view status = L"good";
    for (const CXMLNode& parameter : segment.SelectAll(L".//Parameter")) {
        const std::wstring_view alert = AlertOf(parameter);
        // The blank matters: "low pre-alert" ends in "-alert" and must not match. A full alert
        // settles the status at once, while a pre-alert may still be outranked by a later
        // parameter, including one of a device.
        if (alert.ends_with(L" alert"))
            return L"alert";
        if (!alert.empty())
            status = L"pre-alert";
    }
    return status;
}

std::wstring ValueOf(const CXMLNode& parameter)
{
    // Trimming removes the blank that is left over when there is no unit.
    return CStringUtilities::Trim(parameter.Attribute(L"value") + L' ' + parameter.Attribute(L"unit"));
}

// Most names have their block's in front.
std::wstring ValueOf(const CXMLNode& block, std::wstring_view name)
{
    // Looks only at the block's own children, so a device's parameter cannot answer for its
    // segment. The first match wins.
    for (const CXMLNode& parameter : block.SelectAll(L"Parameter")) {
        if (parameter.Attribute(L"name").ends_with(name))
            return ValueOf(parameter);
    }
    throw std::runtime_error("The export lacks " + CStringUtilities::ToAnsi(name) + ".");
}

void PrintAlertsOf(const CXMLNode& owner, const std::wstring& place)
{
    for (const CXMLNode& parameter : owner.SelectAll(L"Parameter")) {
        if (const std::wstring_view alert = AlertOf(parameter); !alert.empty())
            PrintLine(Format(L"  %s: %s is %s (%s)", place, parameter.Attribute(L"label"), ValueOf(parameter), alert));
    }
}

} // namespace

void PrintLine(std::wstring_view text)
{
    std::puts(CStringUtilities::ToUtf8(text).c_str());
    // Shows each line at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

void PrintSegments(const CXMLNode& exported)
{
    constexpr std::wstring_view kRow = L"  %-7s  %-16s  %9s  %8s  %12s  %s";
    PrintLine(Format(kRow, L"Segment", L"Tag", L"Voltage", L"FF noise", L"Live devices", L"Status"));
    for (const CXMLNode& segment : exported.SelectAll(L"//Segment")) {
        PrintLine(Format(kRow, segment.Attribute(L"index"), ValueOf(segment, L"SEGMENT_TAG"),
                         ValueOf(segment, L"SEGMENT_VOLTAGE"), ValueOf(segment, L"AVG_FF_NOISE"),
                         ValueOf(segment, L"LIVE_DEVICE_COUNT"), StatusOf(segment)));
    }
}

void PrintAlerts(const CXMLNode& exported)
{
    PrintAlertsOf(exported.Select(L"//SystemTransducerBlock"), L"Module");
    for (const CXMLNode& segment : exported.SelectAll(L"//Segment")) {
        const std::wstring place = L"Segment " + segment.Attribute(L"index");
        // Takes only the segment's own parameters. Those of its devices follow below with their
        // own place, so none is printed twice.
        PrintAlertsOf(segment, place);
        for (const CXMLNode& device : segment.SelectAll(L"Devices/Device"))
            PrintAlertsOf(device, place + L", device " + device.Attribute(L"index"));
    }
}

} // namespace host
