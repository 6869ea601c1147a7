/*
 * Reads the device block by block into the online memory and records the state of each device
 * position in the presence object. Read and the view requests pass their outcome to Require, so a
 * refused one lets the upload continue but makes it fail in the end. Cancels are noticed between
 * blocks and, within a segment, before each device. Perform puts the audit trail, the progress and
 * the final copy to the offline memory around this.
 */
#include "device/transfer/ModuleUpload.h"

#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"
#include "device/KWZFFDeviceModel.h"

namespace {

constexpr TransferTexts kTexts{L"UPLOAD_SERVICE_PROGRESS", L"UPLOADING_ERROR", L"Upload started.",
                               L"Upload finished.",        L"Upload aborted.", L"Error during Upload."};

std::wstring FormatProgressElement(std::wstring_view message, int position)
{
    return Format(L"<progress\tmessage='%s' pos='%d' />", EscapeXml(message), position);
}

} // namespace

CModuleUpload::CModuleUpload(CModuleAccess& module, CDevicePresence& presence, const std::atomic<bool>& cancel,
                             const std::atomic<bool>& quiet, bool full)
    : CModuleTransfer(module, cancel, kTexts), m_presence(presence), m_quiet(quiet), m_full(full)
{}

// The percentage is the last argument of the translated text, after any leading ones: segment 3
// passes 3 and then 50. The quiet flag silences only the frame's progress bar; the user interface
// is notified either way.
void CModuleUpload::ReportStep(int percent, std::wstring_view key, const auto&... leadingArguments) const
{
    if (!m_quiet)
        ReportProgress(percent);
    const std::wstring message = Format(TranslateText(key), leadingArguments..., percent);
    m_module.GetModel().GetUIManager().NotifyAll(ENotification::UploadProgress,
                                                 FormatProgressElement(message, percent));
}

ETransferResult CModuleUpload::Perform()
{
    AuditStarted();
    ReportStep(0, L"UPLOADING_PROGRESS_INFO_START");
    const ETransferResult result = Run([&] { UploadParameters(); });

    // The frame can take a quiet upload over while it runs.
    if (!m_quiet) {
        // The full copy waits for a success, so an upload that was canceled or had a refused read
        // does not replace the offline values with a partial set.
        if (result == ETransferResult::Success)
            m_module.CopyAllToOffline();
        ReportProgress(kDone);
    }
    if (result == ETransferResult::Success)
        m_module.GetModel().GetUIManager().NotifyAll(ENotification::UploadFinished, TranslateText(L"SUCCEEDED"));
    AuditFinished(result);
    return result;
}

void CModuleUpload::UploadParameters()
{
    if (m_full)
        m_module.ReadModuleTag();
    if (IsCanceled())
        return;

    ReadResourceBlock();
    ReportStep(kAfterResourceBlock, L"UPLOADING_PROGRESS_INFO_SRB");
    if (IsCanceled())
        return;

    ReadSystemBlock();
    ReportStep(kAfterSystemBlock, L"UPLOADING_PROGRESS_INFO_STB");
    if (IsCanceled())
        return;

    // Placed after the first two blocks, so that a cancel up to here leaves the earlier presence
    // data as it was.
    m_presence.Reset();
    for (unsigned segment = 1; segment <= kSegmentCount && !IsCanceled(); ++segment) {
        // After a cancel in mid-segment no step is reported, and the loop condition then ends the
        // loop.
        if (ReadSegment(segment))
            ReportStep(AfterSegment(segment), L"UPLOADING_PROGRESS_INFO_TB", segment);
    }
}

void CModuleUpload::ReadResourceBlock()
{
    Read({Standard::kMode.In(Block::kResource), Resource::kRestart});
    Require(m_module.ReadFieldDiagnostics());
    if (m_full) {
        Require(m_module.ReadView(Od::kResourceBlock, EView::Limits));
        Read({Resource::kMeasurementIdentification, Resource::kFieldbusIdentification});
    }
    Read({Resource::kBlockTag});
}

void CModuleUpload::ReadSystemBlock()
{
    Require(m_module.ReadView(Od::kSystemBlock, EView::Measurements));
    Read({System::kBlockTag, System::kAlarmsToLatch, System::kDateTime});
    ReadAlarmsAndLimits(Od::kSystemBlock);
    // Runs in every upload, even one that did not read the alarms view just before.
    m_module.CopyAlarmsToOffline(UiBlock::kSystem);
}

// False when a cancel cuts it short.
bool CModuleUpload::ReadSegment(unsigned segment)
{
    Require(m_module.ReadView(Od::SegmentBlock(segment), EView::Measurements));
    ReadAlarmsAndLimits(Od::SegmentBlock(segment));
    Read({Segment::Id(segment, Segment::kBlockTag)});
    // Taken after the segment's reads, so that the count reflects what they brought into the
    // online memory.
    m_presence.SetCount(segment, m_module.GetValue(Segment::Id(segment, Segment::kLiveDeviceCount)));

    for (unsigned device = 1; device <= kDevicesPerSegment; ++device) {
        if (IsCanceled())
            return false;
        Read({Device::Id(segment, device, Device::kRecord)});
        // The state is looked up only once the device's record has been read, so the order of
        // these two lines matters.
        m_presence.SetState(segment, device, m_module.GetDeviceState(segment, device));
    }
    // Reached only when all devices have been handled; a canceled segment leaves its offline
    // alarms alone.
    m_module.CopyAlarmsToOffline(segment);
    return true;
}

void CModuleUpload::Read(std::initializer_list<ParameterId> ids)
{
    // A refusal does not end the loop, so the remaining parameters are still read.
    for (const ParameterId id : ids)
        Require(m_module.Read(id));
}

void CModuleUpload::ReadAlarmsAndLimits(uint16_t block)
{
    if (!m_full)
        return;
    Require(m_module.ReadView(block, EView::Alarms));
    Require(m_module.ReadView(block, EView::Limits));
}
