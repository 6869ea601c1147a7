#include "dtm/topology/ChildBusInformation.h"

#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

std::wstring Bus(const std::wstring& content)
{
    return L"<FDT xmlns='x-schema:DTMParameterSchema.xml' "
           L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><BusInformation>" +
           content + L"</BusInformation></FDT>";
}

} // namespace

TEST(BusInformation, AHartAddressIsCheckedButKeptAsWritten)
{
    CSlaveAddressInfo hart;
    for (const std::wstring address : {L"-1", L"7a", L"", L"4294967296"})
        EXPECT_EQ(ERROR_OF(hart.LoadFromXML(Bus(L"<SlaveAddress slaveAddress='" + address + L"'/>"))), 550) << address;
    EXPECT_TRUE(hart.IsDirty());

    hart.LoadFromXML(Bus(L"<SlaveAddress slaveAddress='007' fdt:writeAccess='true'/>"));
    EXPECT_FALSE(hart.IsDirty());
    EXPECT_TRUE(hart.Clone()->IsDirty());
    EXPECT_EQ(hart.WriteToXML(),
              L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\n"
              L"<SlaveAddress slaveAddress='007' fdt:writeAccess='true' />\n</BusInformation>");

    hart.Parse(Bus(L""));
    EXPECT_EQ(hart.GetXml(), CSlaveAddressInfo().GetXml());
}

TEST(BusInformation, ProfibusComparesAddressAndConfigurationOnly)
{
    LogCapture log;
    CMasterSlaveBusInfo first;
    EXPECT_EQ(ERROR_OF(first.Parse(Bus(L""))), 558);
    first.Parse(Bus(L"<MasterSlaveBus busAddress='3' busMasterConfigurationPart=\"it's &lt;\" fdt:readAccess='1'/>"));

    CMasterSlaveBusInfo second;
    second.Parse(first.Clone()->GetXml());
    EXPECT_TRUE(first.Equals(second));
    second.Parse(Bus(L"<MasterSlaveBus busAddress='3' busMasterConfigurationPart=\"it's &lt;\"/>"));
    EXPECT_TRUE(first.Equals(second));
    second.Parse(Bus(L"<MasterSlaveBus busAddress='3' busMasterConfigurationPart=''/>"));
    EXPECT_FALSE(first.Equals(second));
    EXPECT_FALSE(first.Equals(CSlaveAddressInfo()));
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(BusInformation, TheProtocolChoosesTheForm)
{
    EXPECT_TRUE(CreateBusInformation(L"036d1498-387b-11d4-86e1-00e0987270b9")->Equals(CSlaveAddressInfo()));
    EXPECT_TRUE(CreateBusInformation(L"036D1499-387B-11D4-86E1-00E0987270B9")->Equals(CMasterSlaveBusInfo()));
    EXPECT_FALSE(CreateBusInformation(L"{036D1498-387B-11D4-86E1-00E0987270B9}"));
    RegisterBusInformation(L"further", std::make_unique<CSlaveAddressInfo>());
    EXPECT_TRUE(CreateBusInformation(L"further"));
}
