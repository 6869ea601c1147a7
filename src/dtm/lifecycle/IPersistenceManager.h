// The DTM's data set as the rest of the library sees it: whether it is modified, and the frame's lock on it.
// Any thread may call it.
#pragma once

class CRepository;

class IPersistenceManager
{
public:
    virtual ~IPersistenceManager() = default;

    virtual bool IsDirty() const = 0;
    virtual void SetDirty() = 0;
    virtual void RequestSaveIfDirty() = 0;

    // Locks nest; only the outermost pair reaches the frame. The last unlock first asks it to save any changes.
    virtual bool LockDataSet() = 0;
    virtual bool UnlockDataSet() = 0;

    // Small named values that are saved with the data set.
    virtual CRepository& GetRepository() = 0;
};

// One level of the data-set lock, held for a scope if the frame grants it.
class CDataSetLock
{
public:
    explicit CDataSetLock(IPersistenceManager& dataSet) : m_dataSet(dataSet), m_held(dataSet.LockDataSet()) {}
    CDataSetLock(const CDataSetLock&) = delete;
    CDataSetLock& operator=(const CDataSetLock&) = delete;
    ~CDataSetLock() { Release(); }

    explicit operator bool() const { return m_held; }

    void Release()
    {
        if (m_held)
            m_dataSet.UnlockDataSet();
        m_held = false;
    }

private:
    IPersistenceManager& m_dataSet;
    bool m_held;
};
