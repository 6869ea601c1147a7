// The DTM's data set: what is stored in it and how, whether it is modified, and the frame's lock on it.
// Registering, loading and saving belong to the frame's thread; any thread may call the rest.
#pragma once

#include "base/streams/Repository.h"
#include "dtm/lifecycle/IDTMBaseCallback.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "dtm/lifecycle/IPersistence.h"

#include <atomic>
#include <mutex>
#include <vector>

struct CStorageHeader;

class CPersistenceManager : public IPersistenceManager
{
public:
    CPersistenceManager(IDtmContext& dtm, IDTMBaseCallback& device) : m_dtm(dtm), m_device(device) {}
    ~CPersistenceManager() override;

    // Objects are stored in the order of registration, and must stay until the DTM ends.
    void RegisterPersistentObject(IPersistence& object) { m_objects.push_back(&object); }

    void Save(IStream* stream, bool clearDirty);
    // The first load also initializes the device with the stored device type.
    void Load(IStream* stream);
    // The number of bytes that Save would write now.
    uint32_t CalculatePersistSize();

    bool IsDirty() const override;
    void SetDirty() override { m_modified = true; }
    void RequestSaveIfDirty() override;
    CRepository& GetRepository() override { return m_repository; }

    bool LockDataSet() override;
    bool UnlockDataSet() override;
    bool IsDataSetLocked() const;
    // While another party holds the data set, locking and unlocking fail without asking the frame.
    void SetLockedByOther(bool locked) { m_lockedByOther = locked; }

private:
    void WriteToStream(IStream* stream);
    void ReadFromStream(IStream* stream);
    bool ReadDeviceType(CStreamWrapper& stream);
    void ReadObjects(CStreamWrapper& stream, const CStorageHeader& header);
    void ClearDirtyParts();
    void Announce(ELibraryNotification notification);
    bool ReleaseFrameLock();

    IDtmContext& m_dtm;
    IDTMBaseCallback& m_device;
    std::vector<IPersistence*> m_objects;
    CRepository m_repository;
    std::atomic<bool> m_modified = true;

    std::atomic<bool> m_lockedByOther = false;
    mutable std::mutex m_lockCountMutex;
    uint32_t m_lockCount = 0;
};
