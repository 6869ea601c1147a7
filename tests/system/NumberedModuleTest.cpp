// Each value and limit of the module has a number of its own, and must turn up under its own name and nowhere else.
#include "base/text/Format.h"
#include "tests/support/TempFolder.h"
#include "tests/system/Fixtures.h"

#include <array>

namespace {

// In the order of a control's alertType, and as the export calls them.
constexpr const wchar_t* kLimitNames[] = {L"LowLimit", L"LowLowLimit", L"HighLimit", L"HighHighLimit"};
using Limits = std::array<std::optional<Address>, std::size(kLimitNames)>;

struct Row
{
    std::wstring name; // how the parameter's name ends
    Address value;
    Limits limits;
};

struct Page
{
    int block;
    int device;
    std::wstring exportElement;
    std::vector<Row> rows;
};

Limits Four(Address record)
{
    return {record[limit::Low], record[limit::LowLow], record[limit::High], record[limit::HighHigh]};
}

Limits Highs(Address record)
{
    return {{{}, {}, record[limit::High], record[limit::HighHigh]}};
}

Page SystemPage()
{
    return {kSystemPage,
            0,
            L"SystemTransducerBlock",
            {{L"POWER_FEED_A_VOLTAGE", SystemAt(unit::FeedAVoltage), Four(SystemAt(unit::FeedALimits))},
             {L"POWER_FEED_B_VOLTAGE", SystemAt(unit::FeedBVoltage), Four(SystemAt(unit::FeedBLimits))},
             {L"MODULE_TEMPERATURE", SystemAt(unit::Temperature), Highs(SystemAt(unit::TemperatureLimits))}}};
}

Page SegmentPage(int number)
{
    const auto at = [=](int object) { return SegmentAt(number, object); };
    std::vector<Row> rows = {
        {L"SEGMENT_VOLTAGE", at(segment::Voltage), Four(at(segment::VoltageLimits))},
        {L"LAS_SIGNAL_LEVEL", at(segment::LasSignal)},
        {L"LOWEST_SIGNAL_LEVEL", at(segment::WeakestSignal)},
        {L"RETRANSMISSIONS", at(segment::Retransmissions)},
        {L"RETRANSMISSION_RATE", at(segment::RetransmissionRate)},
    };
    for (int noise = 0;
         const std::wstring band : {L"AVG_LF", L"AVG_FF", L"AVG_HF", L"PEAK_LF", L"PEAK_FF", L"PEAK_HF"}) {
        rows.push_back(
            {band + L"_NOISE", at(segment::AverageLfNoise + noise), Highs(at(segment::FirstNoiseLimits + noise))});
        ++noise;
    }
    for (Row& row : rows)
        row.name = Format(L"DITB%d__%s", number, row.name);
    return {number, 0, Format(L"SegmentBlocks/Segment[@index='%d']", number), rows};
}

Page DevicePage(int number, int position)
{
    const Address record = DeviceAt(number, position);
    const std::wstring name = Format(L"DITB%d__DEVICE_DATA_%d__", number, position);
    return {number,
            position,
            Format(L"SegmentBlocks/Segment[@index='%d']/Devices/Device[@index='%d']", number, position),
            {{name + L"DEVICE_SIGNAL_LEVEL", record[device::Signal], Four(SignalLimitsAt(number, position))},
             {name + L"RETRANSMISSIONS_",
              record[device::Retransmissions],
              {{{}, {}, RetransmissionsLimitAt(number, position)}}},
             {name + L"RETRANSMISSION_RATE_",
              record[device::RetransmissionRate],
              {{{}, {}, RateLimitAt(number, position)}}}}};
}

std::vector<Page> PagesOfSegment(int number)
{
    std::vector<Page> pages = {SegmentPage(number)};
    for (int position = 1; position <= kDevicesPerSegment; ++position)
        pages.push_back(DevicePage(number, position));
    return pages;
}

std::vector<Page> AllPages()
{
    std::vector<Page> pages = {SystemPage()};
    for (int number = 1; number <= kSegments; ++number)
        std::ranges::move(PagesOfSegment(number), std::back_inserter(pages));
    return pages;
}

std::optional<double> Number(const std::optional<std::wstring>& text)
{
    return text ? std::optional(std::stod(*text)) : std::nullopt;
}

class NumberedModule : public testing::WithParamInterface<EEdition>, public SynchronizedDtm
{
protected:
    NumberedModule() : SynchronizedDtm(GetParam(), MakeNumberedModule(GetParam())) {}

    // `limitOf` finds the text of a row's limit by its position in Limits.
    void ExpectRows(const Page& page, const CXMLNode& shown, const auto& limitOf) const
    {
        const std::vector<CXMLNode> elements = shown.Children();
        for (const Row& row : page.rows) {
            SCOPED_TRACE(testing::PrintToString(row.name));
            const auto element = std::ranges::find_if(
                elements, [&](const CXMLNode& each) { return each.Attribute(L"name").ends_with(row.name); });
            ASSERT_NE(element, elements.end());
            EXPECT_EQ(Number(element->FindAttribute(L"value")), module->Get(row.value));
            for (size_t role = 0; role < row.limits.size(); ++role) {
                const auto& address = row.limits[role];
                EXPECT_EQ(Number(limitOf(*element, role)),
                          address ? std::optional(module->Get(*address)) : std::nullopt);
            }
        }
    }

    void ExpectView(const Page& page) const
    {
        ExpectRows(page, client->View(page.block, page.device), [](const CXMLNode& control, size_t role) {
            return control.SelectText(Format(L"ControlData[@alertType='%u']/@value", role));
        });
    }
};
INSTANTIATE_FOR_BOTH_EDITIONS(NumberedModule);

TEST_P(NumberedModule, ViewsShowEachValueAndLimitUnderItsOwnParameter)
{
    for (const Page& page : AllPages())
        ExpectView(page);

    // A page is refreshed with other requests than those of an upload.
    for (const Page& page : {SystemPage(), SegmentPage(8), DevicePage(5, 32)}) {
        for (const Row& row : page.rows)
            module->Set(row.value, NumberOf(row.value) - 15000);
        ASSERT_TRUE(client->Refresh(page.block, page.device));
        ExpectView(page);
    }
}

TEST_P(NumberedModule, ExportHasEachValueAndLimitUnderItsOwnParameter)
{
    const TempFolder folder;
    ASSERT_EQ(client->Export(folder.Path(L"all.xml"), L"").Attribute(L"result"), L"1");
    const CXMLNode file = GetXMLLoader().LoadFromFile(folder.Path(L"all.xml")).Root();
    for (const Page& page : AllPages()) {
        const CXMLNode element = file.Select(page.exportElement);
        ExpectRows(page, element,
                   [](const CXMLNode& row, size_t role) { return row.FindAttribute(kLimitNames[role]); });
        if (page.device != 0) {
            EXPECT_EQ(element.Children().at(0).Attribute(L"value"), std::to_wstring(16 + page.device));
            EXPECT_TRUE(
                element.Children().at(1).Attribute(L"value").starts_with(Format(L"S%dD%d ", page.block, page.device)));
        }
    }
}

} // namespace
