/*
 * Adds the commands, views and mode entries that depend on the edition. Commands are collected in
 * a table and registered together at the end. Views are put together as parameter lists from the
 * block table and then declared as a set. Mode entries go straight into the given memory, so the
 * caller repeats that step for each memory.
 */
#include "device/ResourceBlockSetup.h"

#include "device/description/BlockTables.h"
#include "device/description/BlockViews.h"
#include "device/description/CommandTable.h"
#include "model/commands/ICommandBasedCommunication.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/IVirtualMemory.h"

namespace {

// The module's command table leaves these numbers free.
constexpr int32_t kFirstIdentificationCommand = 1226;
constexpr int32_t kFirstFieldDiagnosticsCommand = 15000;

// The members of FieldDiagnostics::kValues that views 1 and 4 carry.
constexpr unsigned kLastActiveMember = 5;
// Counted within kValues, like the one above. View 4 takes the members from kVersion up to and
// including this one.
constexpr unsigned kLastSettingsMember = 19;

// Starts at the member that the identifier already names and includes the last one. From member 1
// with a last member of 5 it appends 1, 2, 3, 4 and 5; a start beyond the last member appends
// nothing.
void AppendMembers(std::vector<ParameterId>& list, ParameterId first, unsigned lastMember)
{
    for (unsigned member = first.Member(); member <= lastMember; ++member)
        list.push_back(first.WithMember(member));
}

void AddFieldDiagnosticsCommands(CCommandTable& table)
{
    using namespace FieldDiagnostics;
    using enum ECommandAccess;
    std::vector<ParameterId> alarm;
    // The read command and the write command of the whole alarm share this list, so both carry the
    // members in the same order.
    AppendMembers(alarm, kAlarmUnacknowledged, kAlarmValue.Member());

    table.SetNextNumber(kFirstFieldDiagnosticsCommand);
    table.Add(kAlarm, Od::kMaintenanceAlarm, Read, 0, alarm);
    table.Add(kMap, Od::kMaintenanceMap, Write, 0, {kMap});
    table.Add(kMask, Od::kMaintenanceMask, Write, 0, {kMask});
    table.Add(kAlarm, Od::kMaintenanceAlarm, Write, 0, alarm);
    // Writes one member on its own: its member number takes the place of the 0 that the other
    // entries pass, and the list holds just that member.
    table.Add(kAlarmUnacknowledged, Od::kMaintenanceAlarm, Write, kAlarmUnacknowledged.Member(),
              {kAlarmUnacknowledged});
    table.Add(kPriority, Od::kMaintenancePriority, Write, 0, {kPriority});
}

// The order of the arguments becomes the order of the values in the view. An index that the table
// lacks makes FindObject throw.
ViewMembers ResourceView(std::initializer_list<ObjectRow::Index> objects)
{
    ViewMembers view;
    AppendObjects(view, Block::kResource, ResourceBlockTable(), objects);
    return view;
}

} // namespace

void AddResourceBlockCommands(ICommandBasedCommunication& communication, const std::wstring& vfdTag, bool strale)
{
    CCommandTable table(vfdTag);
    if (strale)
        AddFieldDiagnosticsCommands(table);

    // Setting the number again gives the identification commands the same start in both editions,
    // whether or not field diagnostics were added before. Only the object indexes passed with them
    // follow the edition.
    table.SetNextNumber(kFirstIdentificationCommand);
    table.AddObject(FindObject(ResourceBlockTable(), Resource::kMeasurementIdentification), Block::kResource,
                    Od::MeasurementIdentification(strale));
    table.AddObject(FindObject(ResourceBlockTable(), Resource::kFieldbusIdentification), Block::kResource,
                    Od::FieldbusIdentification(strale));
    // Comes last, when the table holds all its entries.
    table.Register(communication.GetCommandAssembler(), communication.GetCommandSelector());
}

void AddResourceBlockViews(CFFViewService& service, const std::wstring& vfdTag, bool strale)
{
    using namespace Resource;
    using namespace Standard;
    const ViewMembers view3 =
        ResourceView({kStaticRevision, kMode, kBlockError, kState, kFreeTime, kFaultState, kAlarmSummary});
    const ViewMembers view2 =
        ResourceView({kStaticRevision, kGrantDeny, kFeatureSelection, kCycleSelection, kNvCycleTime, kFreeSpace,
                      kShedRemoteCascade, kShedRemoteOut, kLimitNotify, kConfirmTime, kWriteLock});
    // View 1 begins as a copy of view 3, so the values added to it below leave view 3 as it is.
    ViewMembers view1 = view3;
    ViewMembers view4 =
        ResourceView({kStaticRevision, kStrategy, kAlertKey, kManufacturer, kDeviceType, kDeviceRevision, kDdRevision,
                      kHardwareTypes, kFeatures, kCycleType, kMinCycleTime, kMemorySize, kMaxNotify, kAcknowledgeOption,
                      kWritePriority, kItkVersion});
    // The extra members go to the end, so the values before them keep their places in both
    // editions.
    if (strale) {
        AppendMembers(view1, FieldDiagnostics::kValues.WithMember(1), kLastActiveMember);
        AppendMembers(view4, FieldDiagnostics::kVersion, kLastSettingsMember);
    }
    // The position in the array gives the number of the view, so the names run from __res_2_view_1
    // to __res_2_view_4.
    BlockViews{Od::kResourceBlock, Od::kResourceViews, L"__res_2_view_", {view1, view2, view3, view4}}.Declare(service,
                                                                                                               vfdTag);
}

void AddActualModeEntries(IVirtualMemory& memory, bool strale)
{
    // The same completion serves every block below. The manual mode is added between the other
    // two, so it also stands there in the list of values.
    const auto complete = [&](uint8_t block) {
        auto& mode = memory.Get<CBitEnumParameter>(Standard::kModeActual.In(block));
        mode.AddPossibleValue(ModeBit::kAutomatic, L"mode_automatic", L"mode_automatic_help");
        if (strale)
            mode.AddPossibleValue(ModeBit::kManual, L"mode_manual", L"mode_manual");
        mode.AddPossibleValue(ModeBit::kOutOfService, L"mode_out_of_service", L"mode_out_of_service_help");
        mode.SetLabel(L"actual_mode");
        mode.SetHelp(L"actual_mode_help");
        mode.SetUnit(L"blank");
        mode.SetHandling(EHandling::Read);
    };
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment)
        complete(Block::OfSegment(segment));
    complete(Block::kSystem);
}
