#include "platform/threads/Thread.h"

#include "platform/com/Module.h"
#include "platform/threads/Apartment.h"

namespace {

struct Start
{
    CModuleLock lock;
    std::function<void()> body;
};

void Run(std::unique_ptr<Start> start) noexcept
{
    CatchAsResult([&] {
        const CApartment apartment;
        std::exchange(start->body, nullptr)();
        return S_OK;
    });
}

DWORD WINAPI ThreadMain(void* start)
{
    Run(std::unique_ptr<Start>(static_cast<Start*>(start)));
    // The module lock is gone, and COM may free the library now; the loader's count keeps this code in place.
    FreeLibraryAndExitThread(ModuleInstance(), 0);
}

} // namespace

CThread::CThread(std::function<void()> body)
{
    auto start = std::make_unique<Start>();
    start->body = std::move(body);

    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(ModuleInstance()), &library);
    const HANDLE thread = CreateThread(nullptr, 0, ThreadMain, start.get(), CREATE_SUSPENDED, &m_id);
    if (!thread) {
        const DWORD error = GetLastError();
        FreeLibrary(library);
        throw _com_error(HRESULT_FROM_WIN32(error));
    }
    start.release();
    m_handle = UniqueHandle(thread);
    ResumeThread(thread);
}

CThread& CThread::operator=(CThread&& other)
{
    Join();
    m_handle = std::move(other.m_handle);
    m_id = other.m_id;
    return *this;
}

CThread::~CThread()
{
    Join();
}

bool CThread::Join(std::chrono::milliseconds timeout, EPump pump)
{
    // A copy, because a message dispatched during the wait may join or restart this same object.
    const std::shared_ptr<void> thread = m_handle;
    if (thread && !IsCurrent() && !WaitForAny({thread.get()}, timeout, pump))
        return false;
    if (m_handle == thread)
        Detach();
    return true;
}

bool CThread::IsRunning() const
{
    return m_handle && WaitForSingleObject(Handle(), 0) == WAIT_TIMEOUT;
}
