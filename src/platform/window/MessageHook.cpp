#include "platform/window/MessageHook.h"

#include "platform/com/Module.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

using Callbacks = std::vector<std::weak_ptr<CMessageHook::Callback>>;

// One system hook serves all callbacks of a thread.
struct ThreadHook
{
    HHOOK handle = nullptr;
    Callbacks callbacks;
};

std::mutex g_mutex;
std::map<DWORD, ThreadHook> g_hooks;

Callbacks CopyCallbacks()
{
    const std::scoped_lock lock(g_mutex);
    const auto hook = g_hooks.find(GetCurrentThreadId());
    return hook != g_hooks.end() ? hook->second.callbacks : Callbacks();
}

LRESULT CALLBACK HookProcedure(int code, WPARAM removal, LPARAM message)
{
    // A key may close the last control, here or in the next hook, and the host may then free unused libraries.
    const CModuleLock library;
    if (code >= 0 && (removal & PM_REMOVE)) {
        try {
            for (const auto& entry : CopyCallbacks()) {
                if (const auto callback = entry.lock())
                    (*callback)(*reinterpret_cast<MSG*>(message));
            }
        } catch (...) {
            // The caller is the host's GetMessage, which no exception may cross.
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

} // namespace

CMessageHook::CMessageHook(Callback callback)
{
    const std::scoped_lock lock(g_mutex);
    ThreadHook& hook = g_hooks[m_thread];
    if (!hook.handle)
        hook.handle = SetWindowsHookExW(WH_GETMESSAGE, HookProcedure, nullptr, m_thread);
    if (!hook.handle) {
        g_hooks.erase(m_thread);
        return;
    }
    m_callback = std::make_shared<Callback>(std::move(callback));
    hook.callbacks.push_back(m_callback);
}

CMessageHook::~CMessageHook()
{
    if (!m_callback)
        return;
    const std::scoped_lock lock(g_mutex);
    ThreadHook& hook = g_hooks[m_thread];
    std::erase_if(hook.callbacks, [this](const auto& entry) { return entry.lock() == m_callback; });
    if (hook.callbacks.empty()) {
        UnhookWindowsHookEx(hook.handle);
        g_hooks.erase(m_thread);
    }
}
