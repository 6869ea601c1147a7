// Holds an interface in COM's global interface table, so that any thread with an apartment can call it. All members
// may be used from any such thread at once.
#pragma once

#include "platform/com/ComPtr.h"

#include <atomic>

// The table itself, by cookie. Cookie 0 stands for no entry.
namespace CGIT {

// Throws _com_error when the table refuses.
DWORD RegisterInterface(IUnknown* object, REFIID id);
// Null when there is no such entry or it cannot be reached. The caller owns the reference.
void* GetInterface(DWORD cookie, REFIID id) noexcept;
void RevokeInterface(DWORD cookie) noexcept;

} // namespace CGIT

template <class I>
class CGlobalInterface
{
public:
    CGlobalInterface() = default;
    explicit CGlobalInterface(I* object) { Reset(object); }
    CGlobalInterface(CGlobalInterface&& other) noexcept : m_cookie(other.m_cookie.exchange(0)) {}
    CGlobalInterface& operator=(CGlobalInterface&& other) noexcept
    {
        CGIT::RevokeInterface(m_cookie.exchange(other.m_cookie.exchange(0)));
        return *this;
    }
    ~CGlobalInterface() { Reset(); }

    // Lets go of the held interface, and holds the given one. Throws _com_error when the table refuses it.
    void Reset(I* object = nullptr)
    {
        CGIT::RevokeInterface(m_cookie.exchange(0));
        if (object)
            CGIT::RevokeInterface(m_cookie.exchange(CGIT::RegisterInterface(object, __uuidof(I))));
    }

    // A pointer for the calling thread only; empty when none is held or it cannot be reached.
    ComPtr<I> Get() const { return ComPtr<I>(static_cast<I*>(CGIT::GetInterface(m_cookie, __uuidof(I))), false); }

    explicit operator bool() const { return m_cookie != 0; }

private:
    std::atomic<DWORD> m_cookie = 0;
};
