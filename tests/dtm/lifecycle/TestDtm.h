// The framework with the smallest device in it, and a frame's container to talk to.
#pragma once

#include "dtm/lifecycle/DTMBase.h"
#include "dtm/lifecycle/StringObject.h"
#include "host/frame/Frame.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using host::Texts;

inline const std::wstring kTestDeviceType =
    L"<fdt:DtmDeviceType xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><fdt:VersionInformation name=\"Test\"/>"
    L"</fdt:DtmDeviceType>";

class CFragileObject : public CStringObject
{
public:
    std::wstring WriteToXML() override { return broken ? throw CBaseException(EError::InternalError) : GetValue(); }
    bool broken = false;
};

class CTestDevice : public CDTMBase
{
public:
    using CDTMBase::Dtm;

    CStringObject first;
    CFragileObject second;
    std::vector<int> announced;
    bool acceptsCommunication = true;
    std::function<EOutcome(int32_t)> invoke;
    std::wstring information;

    bool Callback_AcceptDeviceType(const CDeviceType& type) override { return type.GetVerInfo_Name() == L"Test"; }
    bool Callback_SetCommunication() override { return acceptsCommunication; }
    std::wstring Callback_GetInformation() override { return information; }
    EOutcome Callback_InvokeFunction(int32_t id, std::wstring_view) override { return invoke(id); }
    void Callback_LibraryNotification(ELibraryNotification what) override
    {
        announced.push_back(static_cast<int>(what));
    }
    void Callback_Initialize(const CDeviceType&) override
    {
        Dtm().GetPersistenceManager().RegisterPersistentObject(first);
        Dtm().GetPersistenceManager().RegisterPersistentObject(second);
    }
};

class TestDtm : public testing::Test
{
protected:
    TestDtm() { Renew(); }
    ~TestDtm() override { device->FinalRelease(); }

    void Renew()
    {
        if (device)
            device->FinalRelease();
        device = std::make_shared<CTestDevice>();
        EXPECT_TRUE(device->InitializeWithDecoupler());
    }

    CDTMBaseImpl& Dtm() { return device->Dtm(); }

    // The flag that an entry point answers.
    template <class... Parameters, class... Arguments>
    bool Flag(HRESULT (CDTMBase::*entry)(Parameters...), Arguments&&... arguments)
    {
        VARIANT_BOOL flag = 1;
        EXPECT_EQ(((*device).*entry)(arguments..., &flag), S_OK);
        return flag == VARIANT_TRUE;
    }

    void HandOverEnvironment() { EXPECT_TRUE(Flag(&CDTMBase::_Environment, ToBstr(frame->systemTag), frame.get())); }

    void Configure()
    {
        VARIANT_BOOL accepted = VARIANT_FALSE;
        EXPECT_EQ(device->_PersistInitNew(), S_OK);
        HandOverEnvironment();
        device->_InitNew(ToBstr(kTestDeviceType), &accepted);
        EXPECT_TRUE(Flag(&CDTMBase::_Config, ToBstr(host::UserInformation(L"maintenance"))));
        events.Clear();
    }

    LogCapture log;
    const std::shared_ptr<host::CContainer> frame = MakeComObject<host::CContainer>();
    host::CEventLog& events = frame->events;
    std::shared_ptr<CTestDevice> device;
};

class ConfiguredDtm : public TestDtm
{
protected:
    ConfiguredDtm() { Configure(); }
};
