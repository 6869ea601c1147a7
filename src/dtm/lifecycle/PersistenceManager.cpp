#include "dtm/lifecycle/PersistenceManager.h"

#include "base/errors/Guard.h"
#include "base/log/Logger.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/lifecycle/StorageHeader.h"

#include <algorithm>

CPersistenceManager::~CPersistenceManager()
{
    if (m_lockCount != 0)
        LogError(L"Missing UnlockDataSet!");
}

void CPersistenceManager::Save(IStream* stream, bool clearDirty)
{
    const bool wasDirty = IsDirty();
    Announce(ELibraryNotification::SaveStarted);

    // Cleared ahead of the write, so that a change that another thread makes meanwhile is not taken as saved.
    const bool wasModified = clearDirty && m_modified.exchange(false);
    CBaseException error = GuardKeep([&] { WriteToStream(stream); });
    if (error.HasError()) {
        if (wasModified)
            SetDirty();
    } else if (clearDirty) {
        ClearDirtyParts();
        if (wasDirty)
            m_dtm.GetNotification().SignalParameterChanged();
    }

    Announce(ELibraryNotification::SaveFinished);
    if (error.HasError())
        error.Throw();
}

void CPersistenceManager::WriteToStream(IStream* target)
{
    // All texts come first: an object that fails must not leave half a data set in the frame's stream.
    const std::wstring deviceType = m_dtm.GetDeviceType().WriteToXML();
    std::vector<std::wstring> texts;
    for (IPersistence* object : m_objects)
        texts.push_back(object->WriteToXML());

    CStreamWrapper stream(target);
    CStorageHeader{.objectCount = static_cast<uint32_t>(texts.size())}.Write(stream);
    stream.WriteString(deviceType);
    stream.WriteDWORD(static_cast<uint32_t>(m_dtm.GetStatus().GetDataSetState()));
    stream.WriteDWORD(m_dtm.GetStatus().IsModifiedInDevice());
    m_repository.Save(stream);
    for (const std::wstring& text : texts)
        stream.WriteString(text);
}

void CPersistenceManager::ClearDirtyParts()
{
    m_dtm.GetDeviceType().ClearDirty();
    m_repository.ClearDirty();
    for (IPersistence* object : m_objects)
        object->ClearDirty();
}

uint32_t CPersistenceManager::CalculatePersistSize()
{
    return GuardRethrow([&] {
        const ComPtr<IStream> stream = CStreamWrapper::CreateMemoryStream();
        WriteToStream(stream);
        ULARGE_INTEGER size{};
        CheckResult(stream->Seek({}, STREAM_SEEK_END, &size));
        return static_cast<uint32_t>(size.LowPart);
    });
}

void CPersistenceManager::Load(IStream* stream)
{
    CBaseException error = GuardKeep([&] { ReadFromStream(stream); });
    Announce(ELibraryNotification::LoadFinished);
    if (error.HasError())
        error.Throw();
}

void CPersistenceManager::ReadFromStream(IStream* source)
{
    CStreamWrapper stream(source);
    stream.FindInitialReadPosition();
    const CStorageHeader header = CStorageHeader::Read(stream);
    const bool firstLoad = ReadDeviceType(stream);
    Announce(ELibraryNotification::LoadStarted);

    if (header.version >= CStorageHeader::WithDataSetState)
        m_dtm.GetStatus().SetDataSetState(static_cast<FdtDataSetState>(stream.ReadDWORD()));
    if (header.version >= CStorageHeader::WithModifiedInDevice)
        m_dtm.GetStatus().SetIsModifiedInDevice(stream.ReadDWORD() != 0);
    if (header.version >= CStorageHeader::WithRepository)
        m_repository.Load(stream);
    ReadObjects(stream, header);
    m_modified = !firstLoad;
}

// Returns whether the DTM took the stored device type; one that has a device type already keeps its own.
bool CPersistenceManager::ReadDeviceType(CStreamWrapper& stream)
{
    CDeviceType stored;
    stored.LoadFromXML(stream.ReadString());
    if (!m_device.Callback_AcceptDeviceType(stored))
        throw CBaseException(EError::DeviceTypeNotSupported);

    if (const CDeviceType& own = m_dtm.GetDeviceType(); own.IsBound()) {
        // Even a load that failed has left the device initialized, and the data of another type would not fit it.
        if (own.GetVerInfo_Name() != stored.GetVerInfo_Name())
            throw CBaseException(EError::DeviceTypeNotSupported);
        return false;
    }
    if (m_dtm.GetStatus().GetState() == EDtmState::Zombie)
        throw CBaseException(EError::RejectedByStateMachine, L"Reload in state Zombie not allowed!");
    m_device.Callback_Initialize(stored);
    stored.CopyTo(m_dtm.GetDeviceType());
    return true;
}

void CPersistenceManager::ReadObjects(CStreamWrapper& stream, const CStorageHeader& header)
{
    const bool counted = header.version >= CStorageHeader::Counted;
    const size_t count = counted ? std::min<size_t>(header.objectCount, m_objects.size()) : m_objects.size();

    std::vector<std::wstring> texts;
    while (texts.size() < count) {
        if (counted && stream.IsAtEnd())
            throw CBaseException(EError::StreamError, L"The data set ends before its last object");
        texts.push_back(stream.ReadString());
    }
    for (size_t i = 0; i < count; ++i)
        m_objects[i]->LoadFromXML(texts[i]);
}

void CPersistenceManager::Announce(ELibraryNotification notification)
{
    GuardLog([&] { m_device.Callback_LibraryNotification(notification); });
}

bool CPersistenceManager::IsDirty() const
{
    return m_modified || m_dtm.GetDeviceType().IsDirty() || m_repository.IsDirty() ||
           std::ranges::any_of(m_objects, &IPersistence::IsDirty);
}

void CPersistenceManager::RequestSaveIfDirty()
{
    if (!IsDirty())
        return;
    std::optional<CDataSetLock> lock;
    if (!IsDataSetLocked())
        lock.emplace(*this);
    if (IsDataSetLocked())
        m_dtm.GetNotification().SignalSaveRequest();
}

bool CPersistenceManager::IsDataSetLocked() const
{
    const std::scoped_lock lock(m_lockCountMutex);
    return m_lockCount > 0 && !m_lockedByOther;
}

bool CPersistenceManager::LockDataSet()
{
    if (m_lockedByOther)
        return false;
    std::unique_lock lock(m_lockCountMutex);
    if (m_lockCount == 0) {
        lock.unlock();
        if (!m_dtm.GetContainerServices().LockDataSet())
            return false;
        lock.lock();
    }
    ++m_lockCount;
    return true;
}

bool CPersistenceManager::UnlockDataSet()
{
    if (m_lockedByOther)
        return false;
    std::unique_lock lock(m_lockCountMutex);
    if (m_lockCount == 1) {
        lock.unlock();
        RequestSaveIfDirty();
        lock.lock();
    }
    if (m_lockCount == 0)
        return false;
    if (--m_lockCount > 0)
        return true;
    lock.unlock();
    return ReleaseFrameLock();
}

bool CPersistenceManager::ReleaseFrameLock()
{
    IContainerServices& frame = m_dtm.GetContainerServices();
    if (!frame.UnlockDataSet()) {
        const std::scoped_lock lock(m_lockCountMutex);
        ++m_lockCount;
        return false;
    }
    // Another thread's request for the lock may have overtaken this release on its way to the frame.
    if (IsDataSetLocked())
        frame.LockDataSet();
    return true;
}
