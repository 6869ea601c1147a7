/*
 * Sends the offline settings that differ from the online memory to the device, in the order
 * resource block, system block, segments. FindChanges has to run first, because every write is
 * then filtered through m_changed. Modes and tags are written as they come up, while limits are
 * gathered per block and written together at its end. Each write passes through CStagedValues, so
 * the online memory keeps an offline value only if the device has confirmed it. A refused write is
 * noted with Require and the download goes on, but its result is then an error.
 */
#include "device/transfer/ModuleDownload.h"

#include "device/KWZFFDeviceModel.h"
#include "device/description/EditableRows.h"
#include "device/description/KWZDataModel.h"
#include "device/transfer/DevicePresence.h"
#include "device/transfer/StagedValues.h"

#include <algorithm>

namespace {

constexpr TransferTexts kTexts{L"DOWNLOAD_SERVICE_PROGRESS", L"DOWNLOADING_ERROR", L"Download started.",
                               L"Download finished.",        L"Download aborted.", L"Download finished with error."};

// From this many objects on, the block's whole limits view is written instead.
constexpr size_t kWholeViewThreshold = 30;

// Unlike a command, these do no harm when they are written once too often.
std::vector<ParameterId> GetTagsAndModes()
{
    std::vector<ParameterId> ids{Standard::kModeTarget.In(Block::kResource), Standard::kModeTarget.In(Block::kSystem)};
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        ids.insert(ids.end(), {Segment::Id(segment, Standard::kModeTarget), Segment::Id(segment, Segment::kTag)});
        for (unsigned device = 1; device <= kDevicesPerSegment; ++device)
            ids.push_back(Device::Id(segment, device, Device::kTag));
    }
    return ids;
}

} // namespace

CModuleDownload::CModuleDownload(CModuleAccess& module, const std::atomic<bool>& cancel)
    : CModuleTransfer(module, cancel, kTexts)
{}

ETransferResult CModuleDownload::Perform()
{
    ReportProgress(0);
    AuditStarted();
    const ETransferResult result = Run([&] {
        FindChanges();
        // With no differences nothing is requested, and Run still gives a success.
        if (!m_changed.empty())
            DownloadParamers();
    });
    ReportProgress(kDone);
    AuditFinished(result);
    return result;
}

void CModuleDownload::FindChanges()
{
    IVirtualMemory& offline = m_module.Offline();
    // The lock is held to the end of the method, so the commit, the comparison and the checks
    // below see one state of the offline memory.
    const std::scoped_lock lock(offline.GetLock());
    // Comes before the comparison, so that edits still pending in the buffer count as changes.
    offline.GetBufferAdministration().CommitEdit();
    m_changed = offline.GetDifferingParameterIds(m_module.Online());

    // A setting that the device has not given or confirmed may differ too, whatever the online memory holds.
    for (const CPrimitiveParameter* limit : m_module.GetLimits()) {
        if (!limit->IsValueAvailable())
            m_changed.push_back(limit->GetIdentifier());
    }
    for (const ParameterId id : GetTagsAndModes()) {
        if (!m_module.Online().GetPrimitiveParameter(id).IsValueAvailable())
            m_changed.push_back(id);
    }
    // The binary search in IsParameterChanged needs this order, which the appended identifiers
    // break. An identifier may now be in the list twice; that does no harm, as the list is only
    // searched and tested for being empty.
    std::sort(m_changed.begin(), m_changed.end());
}

bool CModuleDownload::IsParameterChanged(ParameterId id) const
{
    return std::binary_search(m_changed.begin(), m_changed.end(), id);
}

void CModuleDownload::DownloadParamers()
{
    WriteIfChanged({Standard::kModeTarget.In(Block::kResource), Standard::kModePermitted.In(Block::kResource),
                    Standard::kModeNormal.In(Block::kResource), Resource::kRestart});
    ReportProgress(kAfterResourceBlock);
    // A cancel takes effect here and before each segment. A block that has been started is
    // therefore written to its end, including the limits that were collected for it.
    if (IsCanceled())
        return;

    if (m_module.GetModel().IsStraleDeviceVariant()) {
        using namespace FieldDiagnostics;
        WriteIfChanged({kMap, kMask, kPriority, kAlarmUnacknowledged});
    }
    WriteSet limits;
    CollectGroup(UiBlock::kSystem, 0, limits);
    WriteLimits(Od::kSystemBlock, limits);
    ReportProgress(kAfterSystemBlock);

    for (unsigned segment = 1; segment <= kSegmentCount && !IsCanceled(); ++segment) {
        DownloadSegment(segment);
        // Gives 30 after segment 1 and 100 after segment 8.
        ReportProgress(AfterSegment(segment));
    }
}

void CModuleDownload::DownloadSegment(unsigned segment)
{
    // The limits of the segment itself (device 0) and of its devices share one set, so that they
    // count together when WriteLimits chooses how to send them.
    WriteSet limits;
    CollectGroup(segment, 0, limits);
    WriteIfChanged({Segment::Id(segment, Segment::kTag)});
    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        // Positions without an address in use are skipped, so changed tags and limits there are
        // not sent.
        if (m_module.GetDeviceState(segment, device) & DeviceState::kAddressInUse) {
            WriteIfChanged({Device::Id(segment, device, Device::kTag)});
            CollectGroup(segment, device, limits);
        }
    }
    WriteLimits(Od::SegmentBlock(segment), limits);
}

// The page's limits wait for the end of the block; its modes and other bit settings go at once.
void CModuleDownload::CollectGroup(unsigned uiBlock, unsigned device, WriteSet& limits)
{
    for (const AlarmRecord& row : m_module.GetModel().GetDataModel().GetAlertLimitBindingParameters(uiBlock, device)) {
        // An identifier of 0 means that the row lacks this limit. Two changed limits of a row with
        // a limits record become one entry with two values and so one write; without a record each
        // limit is an entry of its own.
        for (const ParameterId limit : row.limitIds) {
            if (limit && IsParameterChanged(limit))
                limits[row.limitsRecordId ? row.limitsRecordId : limit].push_back(limit);
        }
        if (row.Has(EBitEnumeratedControl) && IsEditable(row))
            WriteIfChanged({row.paramId});
    }
}

// Counts objects, not single values: 29 records are written and read back one by one, 30 go out as
// one view. An empty set takes the first way and requests nothing.
void CModuleDownload::WriteLimits(uint16_t block, const WriteSet& limits)
{
    if (limits.size() < kWholeViewThreshold) {
        for (const auto& [object, values] : limits) {
            Write(object, values);
            // The object is read back whether or not its write was confirmed, and a refused read
            // also makes the download fail.
            Require(m_module.Read(object));
        }
        return;
    }

    // Every value must be staged before the view is written, since a single request carries them
    // all. The callback confirms identifiers one at a time, and those left over are taken back
    // when this object goes.
    CStagedValues staged(m_module);
    for (const auto& [object, values] : limits)
        staged.Stage(values);
    Require(m_module.WriteView(block, EView::Limits, [&](ParameterId id) { staged.Confirm(id); }));
}

void CModuleDownload::WriteIfChanged(std::initializer_list<ParameterId> ids)
{
    for (const ParameterId id : ids) {
        // Here the object that is written and its only value are the same parameter.
        if (IsParameterChanged(id))
            Write(id, {&id, 1});
    }
}

void CModuleDownload::Write(ParameterId object, std::span<const ParameterId> values)
{
    CStagedValues staged(m_module);
    staged.Stage(values);
    // If this returns false or throws, ConfirmAll is not reached and the destructor of the staged
    // values restores the earlier bytes.
    const bool confirmed = m_module.Write(object);
    if (confirmed)
        staged.ConfirmAll();
    Require(confirmed);
}
