/*
 * Checks what the device model offers right after it is connected: default values, permitted
 * modes, view layouts, accepted revisions and the parameter lists of the generic transfer
 * services. The fixture has already initialized and connected the model, so most tests simply read
 * from it. The two editions are tested side by side where they differ.
 */
#include "tests/device/transfer/ConnectedModule.h"

#include "base/text/Format.h"
#include "model/ff/FFViewService.h"
#include "model/parameters/EnumParameter.h"
#include "model/services/DownloadService.h"
#include "model/services/UploadService.h"

namespace {

std::vector<uint32_t> Modes(CPrimitiveParameter& mode)
{
    std::vector<uint32_t> modes;
    // The cast to a reference throws if the parameter is not a bit enumeration, so a wrong
    // identifier fails the test.
    for (const CPossibleEnumValue& entry : dynamic_cast<CBitEnumParameter&>(mode).GetPossibleValues())
        modes.push_back(entry.value);
    return modes;
}

TEST_F(ConnectedModule, StartsWithTheDefaultsAppliedInBothMemories)
{
    // Defaults with decimals are written as floats, because the parameters hold floats: 19.2f
    // widened to double is not the same number as 19.2, and the comparison is exact.
    const std::pair<uint32_t, double> defaults[] = {
        {0x03050001, 0x80},   {0x01050001, 0x08}, {0x14050003, 0x88}, {0x01170003, 19.2f}, {0x01190001, 65},
        {0x011C0000, 0xFF00}, {0x02440001, 32},   {0x14440004, 20},   {0x0E460002, 75},    {0x0E4A0001, 65535},
        {0x0E4B0001, 32},     {0x14A90002, 1200}, {0x14A90004, 150},  {0x14AA0000, 65535}, {0x14AB0000, 0.1f},
    };
    for (const auto& [id, value] : defaults) {
        EXPECT_EQ(Offline(id), value) << std::hex << id;
        EXPECT_EQ(Online(id), value) << std::hex << id;
    }
    // The defaults count as changes that are committed but not yet transferred, not as an edit in
    // progress.
    EXPECT_FALSE(DataSet().IsModified());
    EXPECT_TRUE(DataSet().HasCommittedChanges());
    EXPECT_FALSE(Parameter(EMemoryId::Offline, 0x14440002).SetFromEngineeringValue(L"40.5"));
    EXPECT_EQ(Modes(Parameter(EMemoryId::Offline, 0x01050002)), (std::vector<uint32_t>{0x08, 0x80}));
}

TEST_F(ConnectedStraleModule, HasItsOwnVoltageLimitsAndAManualMode)
{
    EXPECT_EQ(Offline(0x14440004), 18);
    // 0x10 is the mode that the plain edition does not offer.
    EXPECT_EQ(Modes(Parameter(EMemoryId::Online, 0x14050002)), (std::vector<uint32_t>{0x08, 0x10, 0x80}));
}

TEST_F(ConnectedStraleModule, ResourceViewsHaveTheLayoutOfTheModule)
{
    for (uint16_t view = 1; view <= 4; ++view) {
        const std::wstring index = std::to_wstring(3999 + view);
        // The bytes are taken before the view is read into the model and written back. Equal bytes
        // in both directions show that the model's layout matches the module's for every member of
        // the view.
        const std::wstring data = module.Hex(3999 + view);
        EXPECT_TRUE(model.GetViewService()->ReadViewByName(L"__res_2_view_" + std::to_wstring(view)));
        model.GetViewService()->WriteView(L"FBAP", 400, view);
        // Traffic hands out what has gathered since the last call, so each pass sees just its own
        // read and write.
        EXPECT_EQ(Traffic(), (Texts{index, index + L"=" + data}));
    }
}

// Each edition accepts only its own device revision, and both only DD revision 1: "device revision/DD revision".
std::vector<std::wstring> AcceptedRevisions(host::CModule& module, IIdentificationService& identity)
{
    std::vector<std::wstring> accepted;
    for (const uint8_t deviceRevision : {1, 2, 3, 4}) {
        // All twelve combinations are tried. The module is changed before each call, so the
        // identification has to read both revisions anew and may not rely on those seen when
        // connecting.
        for (const uint8_t ddRevision : {0, 1, 2}) {
            module.Set(host::ResourceAt(host::resource::DeviceRevision), deviceRevision);
            module.Set(host::ResourceAt(host::resource::DdRevision), ddRevision);
            if (identity.IsExpectedDeviceTypeConnected())
                accepted.push_back(Format(L"%u/%u", deviceRevision, ddRevision));
        }
    }
    return accepted;
}

TEST_F(ConnectedModule, AcceptsDeviceRevision2WithDdRevision1)
{
    EXPECT_EQ(AcceptedRevisions(module, *model.GetIdentificationService()), std::vector<std::wstring>{L"2/1"});
}

TEST_F(ConnectedStraleModule, AcceptsDeviceRevision3WithDdRevision1)
{
    EXPECT_EQ(AcceptedRevisions(module, *model.GetIdentificationService()), std::vector<std::wstring>{L"3/1"});
}

TEST_F(ConnectedModule, GenericServicesGetThePagesAndTheirLimits)
{
    const std::vector<ParameterId>& upload = model.GetUploadService()->GetParameterList();
    const std::vector<ParameterId>& download = model.GetDownloadService()->GetParameterList();

    EXPECT_EQ(upload.front(), 0x02050002u);
    // A parameter from the last segment block must be listed, and not twice.
    EXPECT_EQ(std::ranges::count(upload, ParameterId(0x14410020)), 1);
    EXPECT_EQ(std::ranges::count_if(upload, Derived::IsAlarm), 0);
    // A segment has 18 limits, each of its devices 6, and the system block 10.
    EXPECT_EQ(download.size(), 8u * (18 + 32 * 6) + 10);
    EXPECT_EQ(download.front(), 0x02440003u);
}

} // namespace
