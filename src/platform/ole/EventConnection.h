// For as long as it lives, hands the events of one dispatch interface of a control to a function. Thread of the
// control.
#pragma once

#include "platform/com/ComPtr.h"

#include <functional>
#include <memory>

// The arguments of an event, from 0 in the order of their declaration.
class CEventArguments
{
public:
    explicit CEventArguments(const DISPPARAMS& arguments) : m_arguments(arguments) {}

    // As it was passed, perhaps by reference. Both throw _com_error for an argument that is missing.
    VARIANT& At(UINT index) const;
    // A copy of the value behind any reference.
    _variant_t Value(UINT index) const;

private:
    const DISPPARAMS& m_arguments;
};

class CEventConnection
{
public:
    // An exception ends at the sink. The handler may destroy the connection.
    using Handler = std::function<void(DISPID event, const CEventArguments& arguments)>;

    // Throws _com_error when the source does not offer these events.
    CEventConnection(const ComPtr<IUnknown>& source, REFIID events, Handler handler);
    CEventConnection(const CEventConnection&) = delete;
    CEventConnection& operator=(const CEventConnection&) = delete;
    ~CEventConnection();

    // The default source interface of a control, from its class information. Throws _com_error when it names none.
    static IID DefaultEvents(const ComPtr<IUnknown>& source);

private:
    std::shared_ptr<Handler> m_handler;
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};
