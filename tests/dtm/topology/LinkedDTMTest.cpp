#include "dtm/topology/LinkedDTMList.h"

#include "dtm/topology/DTMProxy.h"
#include "tests/support/ChildDtm.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kHart[] = L"036D1498-387B-11D4-86E1-00E0987270B9";
constexpr wchar_t kAddress9[] = L"<BusInformation><SlaveAddress slaveAddress='9'/></BusInformation>";

class LinkedDTMs : public testing::Test
{
protected:
    LinkedDTMs() { list.SetContainerServices(frame); }
    ~LinkedDTMs() override { EXPECT_EQ(frame.Calls(L"ReleaseDTM").size(), frame.Calls(L"GetDTM").size()); }

    CChildDtm& AddChild(const std::wstring& systemTag, const std::wstring& tag)
    {
        const auto child = MakeComObject<CChildDtm>();
        child->parameters = L"<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
                            L"<fdt:DtmDeviceType><fdt:VersionInformation name='Sensor'/></fdt:DtmDeviceType>"
                            L"<DtmDevice fdt:tag='" +
                            tag +
                            L"'><BusInformation><SlaveAddress slaveAddress='5'/></BusInformation>"
                            L"</DtmDevice></FDT>";
        frame.children[systemTag] = static_cast<IDtm*>(child.get());
        return *child;
    }

    void Refresh(std::wstring_view protocolId = kHart) { list.Refresh(L"parent", L"parent/channel", protocolId); }
    bool HasAddress(const std::wstring& address)
    {
        return list.GetAt(0).GetBusInformation().find(L"slaveAddress='" + address + L"'") != std::wstring::npos;
    }

    LogCapture log;
    CFakeDtm frame;
    CLinkedDTMList list;
};

} // namespace

TEST_F(LinkedDTMs, AChildThatCannotBeReadIsLeftOut)
{
    AddChild(L"1", L"First");
    AddChild(L"2", L"").parameters.clear();
    AddChild(L"3", L"Third");
    Refresh();

    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(1).GetTag(), L"Third");
    EXPECT_EQ(list.GetAt(1).GetDeviceTypeName(), L"Sensor");
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 1u);
    EXPECT_EQ(ERROR_OF(list.GetAt(2)), 513);
}

TEST_F(LinkedDTMs, AnUnknownProtocolMattersOnlyWithChildren)
{
    EXPECT_EQ(ERROR_OF(Refresh(L"unknown")), 0);
    AddChild(L"1", L"First");
    Refresh();
    EXPECT_EQ(ERROR_OF(Refresh(L"unknown")), 557);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(ERROR_OF(CLinkedDTMList().Refresh(L"", L"", kHart)), 528);
}

TEST_F(LinkedDTMs, ANewAddressIsWrittenAndNothingElseChanges)
{
    AddChild(L"1", L"{A}");
    Refresh();
    list.GetAt(0).SetBusInformation(kAddress9);
    EXPECT_TRUE(HasAddress(L"9"));
    EXPECT_EQ(list.GetAt(0).GetTag(), L"{A}");
}

TEST_F(LinkedDTMs, AnAddressThatTheChildDropsOrRefusesIsAnError)
{
    CChildDtm& child = AddChild(L"1", L"First");
    Refresh();
    child.keeps = false;
    EXPECT_EQ(ERROR_OF(list.GetAt(0).SetBusInformation(kAddress9)), 541);
    child.keeps = true;
    child.accepts = VARIANT_FALSE;
    EXPECT_EQ(ERROR_OF(list.GetAt(0).SetBusInformation(kAddress9)), 541);
    EXPECT_TRUE(HasAddress(L"5"));
}

TEST(DTMProxy, AChildThatWasNotLentIsNotHandedBack)
{
    CFakeDtm frame;
    EXPECT_EQ(ERROR_OF(CDTMProxy(frame, L"absent").LoadDTM()), 539);
    EXPECT_EQ(frame.Calls(), CFakeDtm::Texts{L"GetDTM absent"});
}
