// A text that is saved with the data set. Any thread may call it.
#pragma once

#include "dtm/lifecycle/IPersistence.h"

#include <atomic>
#include <mutex>

class CStringObject : public IPersistence
{
public:
    std::wstring GetValue() const;
    // Returns whether the text differs from the one before.
    bool SetValue(std::wstring_view value);

    // Takes the plain text that WriteToXML gives, or a document with the text in a StringObject element.
    void LoadFromXML(std::wstring_view text) override;
    std::wstring WriteToXML() override { return GetValue(); }
    bool IsDirty() const override { return m_modified; }
    void ClearDirty() override { m_modified = false; }

private:
    mutable std::mutex m_mutex;
    std::wstring m_value;
    std::atomic<bool> m_modified = true;
};
