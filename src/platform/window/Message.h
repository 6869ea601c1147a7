// A window message as a value, and the reflection of a child's notifications back to that child.
#pragma once

#include "platform/Windows.h"

#include <olectl.h>

#include <optional>

struct Message
{
    UINT id = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    // The record that lParam points to, such as the HELPINFO of WM_HELP.
    template <class T>
    T& Record() const
    {
        return *reinterpret_cast<T*>(lParam);
    }

    bool IsCommand(UINT code) const { return id == WM_COMMAND && HIWORD(wParam) == code; }
    bool IsReflectedCommand(UINT code) const { return id == OCM_COMMAND && HIWORD(wParam) == code; }
    bool IsNotification(UINT code) const { return id == WM_NOTIFY && Record<NMHDR>().code == code; }
    bool IsReflectedNotification(UINT code) const { return id == OCM_NOTIFY && Record<NMHDR>().code == code; }
    int CommandId() const { return LOWORD(wParam); }
    HWND Sender() const { return reinterpret_cast<HWND>(lParam); }
};

// What a handler answers: the result of a message that it took, or kNotHandled to pass the message on.
using MessageResult = std::optional<LRESULT>;
inline constexpr std::nullopt_t kNotHandled = std::nullopt;

// Sends a notification back to the child that it came from, as the OCM_ form of the message. A child that does not
// know reflection answers 0, which counts as not handled, so the parent's default colours and behaviour remain.
MessageResult ReflectNotification(HWND parent, const Message& message);

// For a child: answers a reflected message that it has no use for as an indifferent parent would.
MessageResult DefaultReflection(HWND child, const Message& message);
