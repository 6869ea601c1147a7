/*
 * Reads the list from the device into the offline memory, all or nothing. Transfer takes a before
 * image of the current memory, lets the base class read each parameter through TransferParameter,
 * and puts the image back unless everything succeeded. OfferForSaving then runs after the
 * transfer, when the memory has its final content.
 */
#include "model/services/UploadService.h"

#include "base/errors/Guard.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/commands/ICommunication.h"
#include "model/parameters/Parameters.h"

namespace {

// The base class keeps a reference to these texts, so they must live as long as the service does.
constexpr TransferTexts kTexts = {
    .progressKey = L"UPLOAD_SERVICE_PROGRESS",
    .parameterErrorKey = L"UPLOAD_SERVICE_ERROR_READING_PARAM",
    .started = L"Upload started.",
    .finished = L"Upload finished.",
    .canceled = L"Upload aborted. Before image was applied.",
    .failed = L"Error during Upload. Before image was applied.",
};

// All that an upload changes in a memory, so that applied values and unapplied edits both come back as they were.
class CBeforeImage
{
public:
    explicit CBeforeImage(IVirtualMemory& memory) : m_memory(memory)
    {
        // Held across both buffers and the mark, so that the three belong to the same moment.
        const std::scoped_lock lock(memory.GetLock());
        m_applied.Assign(memory.GetBuffer(EBuffer::Primary));
        m_current.Assign(memory.GetBuffer(EBuffer::Edit));
        m_committedChanges = memory.GetBufferAdministration().HasCommittedChanges();
    }

    void Restore() const
    {
        const std::scoped_lock lock(m_memory.GetLock());
        m_memory.GetBuffer(EBuffer::Primary).Assign(m_applied);
        m_memory.GetBuffer(EBuffer::Edit).Assign(m_current);
        m_memory.GetBufferAdministration().SetCommittedChanges(m_committedChanges);
        // Last, so that the actions work on the restored values and not on those of the broken
        // upload.
        m_memory.RunAllAttachedActions();
    }

private:
    IVirtualMemory& m_memory;
    CBinaryBuffer m_applied;
    CBinaryBuffer m_current;
    bool m_committedChanges = false;
};

} // namespace

CUploadService::CUploadService(const CUpDownLoadEnvironment& environment) : CListTransfer(environment, kTexts) {}

ETransferResult CUploadService::Transfer()
{
    // The base class has made the offline memory current before this call. The image must be taken
    // before the first read.
    IVirtualMemory& memory = GetEnvironment().parameters.GetCurrentMemory();
    const CBeforeImage before(memory);
    ETransferResult result = ETransferResult::Error;
    GuardLog([&] {
        const ETransferResult transferred = TransferParameters();
        if (transferred == ETransferResult::Success)
            memory.RunAllAttachedActions();
        // Set only after the actions have run: if one of them throws, the result is still Error
        // and the memory is restored, although every parameter was read.
        result = transferred;
    });
    if (result != ETransferResult::Success)
        before.Restore();
    return result;
}

bool CUploadService::TransferParameter(ParameterId id)
{
    return GetEnvironment().communication.ReadParameter(id);
}

void CUploadService::OfferForSaving(ETransferResult result)
{
    // A cancelled upload has put the memory back, so there is nothing new to save.
    if (result == ETransferResult::Canceled)
        return;
    IPersistenceManager& dataSet = GetEnvironment().dtm.GetPersistenceManager();
    // Marked first, because the request that follows depends on the data set being dirty.
    dataSet.SetDirty();
    dataSet.RequestSaveIfDirty();
}

bool CUploadService::DiscardOfflineChanges()
{
    // Names the offline memory itself, as no transfer is running here that would have made it the
    // current one.
    auto& edits = GetEnvironment().parameters.GetMemory(EMemoryId::Offline).GetBufferAdministration();
    if (edits.IsModified())
        edits.DiscardEdit();
    return true;
}
