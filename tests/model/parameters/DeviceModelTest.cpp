/*
 * Starts a whole device model on a fake DTM and checks the state it comes up in, or the error it
 * reports. Initialize calls back into Model, which supplies silent services and fills both
 * memories from one small table. Connect has to come before Initialize, because the start fails
 * without the library interfaces.
 */
#include "dtm/documents/DeviceType.h"
#include "model/DeviceModelBase.h"
#include "model/commands/ICommunication.h"
#include "model/menus/MenuBuilder.h"
#include "model/parameters/Initializer.h"
#include "model/parameters/ParameterFactory.h"
#include "model/services/IIdentificationService.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeDtm.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Stands in for both the communication and the identification of a device. It reports success for
// whatever is asked, so a start cannot fail because of the device.
struct SilentDevice : ICommunication, IIdentificationService
{
    bool ReadParameter(ParameterId) override { return true; }
    bool WriteParameter(ParameterId, bool) override { return true; }
    bool HandleCommunicationRequest(const CommunicationRequest&) override { return true; }
    ICommunicationOptimizer* GetCommunicationOptimizer() override { return nullptr; }
    void SetCommunicationOptimizer(std::unique_ptr<ICommunicationOptimizer>) override {}
    bool IsExpectedDeviceTypeConnected() override { return true; }
};

struct Table : CParameterInitializerBase
{
    using CParameterInitializerBase::CParameterInitializerBase;

    void Initialize() override
    {
        // Packed ASCII puts four characters into three bytes. The length 4 fills its bytes
        // exactly, whereas 5 is refused and makes the table fail.
        CParameterFactory(m_memory, m_services).CreateStringParameter(1, L"TEXT", EValueType::EPackedAscii, length);
    }

    uint32_t length = 4;
};

struct Model : CDeviceModelBase
{
    void Connect(IDtmContext& dtm) { m_libraryInterfaces = std::make_unique<CBaseLibraryInterfaces>(dtm); }

    void CreateCommunicationService() override { m_communication = std::make_unique<SilentDevice>(); }
    void CreateIdentificationService() override { m_identificationService = std::make_unique<SilentDevice>(); }
    void CreateExportService(IDtmContext&) override {}
    void Callback_RunInitializers(CDeviceType&) override
    {
        // Both memories get the same table, so a parameter can be found under the same identifier
        // offline and online.
        for (CVirtualMemory* memory : {m_offlineMemory.get(), m_onlineMemory.get()}) {
            CParameterInitializerCustom<Table> table(*memory, &m_commonServices, nullptr);
            // Must be set before Initialize, which reads the length when it creates the parameter.
            table.length = textLength;
            table.Initialize();
        }
    }

    uint32_t textLength = 4;
};

} // namespace

class DeviceModel : public testing::Test
{
protected:
    DeviceModel() { dtm.deviceType = &type; }

    int Start(EUIServiceKind kind = EUIServiceKind::Menus)
    {
        // Turns the outcome into a number: 0 for a start that succeeded, otherwise the error code.
        return ERROR_OF(model.Initialize(dtm, kind, L"OfflineUi", L"OnlineUi"));
    }

    // The order of these members matters. The log exists before the model and captures its whole
    // life, and the model is destroyed before the DTM and the device type it was started with.
    LogCapture log;
    CDeviceType type;
    CFakeDtm dtm;
    Model model;
};

TEST_F(DeviceModel, StartsWithTheOnlineMemoryCurrentAndTheOfflineOneOpenForEditing)
{
    model.Connect(dtm);
    ASSERT_EQ(Start(), 0);
    EXPECT_TRUE(log.Has(L"Device Model is up and running!"));
    EXPECT_NE(dynamic_cast<CMenuBuilder*>(model.GetUIService()), nullptr);
    EXPECT_NE(model.GetOnlineConsistencyService(), nullptr);

    CParameters& parameters = model.GetParameters();
    EXPECT_EQ(parameters.GetMemoryName(), L"OnlineParameters");
    EXPECT_EQ(parameters.GetUIControls(), CFakeDtm::Texts{L"OnlineUi"});
    for (const EMemoryId id : {EMemoryId::Offline, EMemoryId::Online}) {
        IVirtualMemory& memory = parameters.GetMemory(id);
        EXPECT_FALSE(memory.GetBufferAdministration().IsModified());
        // The same entry is made in both memories. Offline it remains a pending edit, online it
        // takes effect at once and leaves nothing modified.
        memory.GetPrimitiveParameter(1).SetFromEngineeringValue(L"A");
        EXPECT_EQ(memory.GetBufferAdministration().IsModified(), id == EMemoryId::Offline);
    }
}

TEST_F(DeviceModel, HalfATableFailsTheStartAndTellsTheUser)
{
    model.Connect(dtm);
    // Has to be changed before the start, since the table is built during Initialize.
    model.textLength = 5;
    EXPECT_EQ(Start(), 550);
    EXPECT_EQ(log.Messages(ELogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Has(L"Could not create Device Model"));
    EXPECT_EQ(dtm.Errors(), CFakeDtm::Texts{L"##ERROR_CREATING_DEVICE_MODEL"});
}

TEST_F(DeviceModel, StartsWithoutItsLayoutFileButTellsTheUser)
{
    model.Connect(dtm);
    ASSERT_EQ(Start(EUIServiceKind::LayoutFile), 0);
    EXPECT_EQ(dtm.Errors(), CFakeDtm::Texts{L"Error Loading UI Description! DTM's User Interfaces won't work!"});
    // The service exists even without its layout, but it describes a parameter that is present as
    // an empty element.
    EXPECT_EQ(model.GetUIService()->GetParameterDescription(EMemoryId::Online, 1), L"<ControlData />");
}

TEST_F(DeviceModel, NeedsItsLibraryInterfacesButNoUIService)
{
    EXPECT_EQ(Start(), 512);
    model.Connect(dtm);
    // A kind that matches no service is not an error: the model starts and has no UI service. The
    // failed attempt before does not prevent this second start.
    EXPECT_EQ(Start(EUIServiceKind{2}), 0);
    EXPECT_EQ(model.GetUIService(), nullptr);
}
