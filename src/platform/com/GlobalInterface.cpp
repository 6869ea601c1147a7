#include "platform/com/GlobalInterface.h"

namespace {

// The table is one object for the process and cheap to ask for, so no reference is kept that could outlive COM.
ComPtr<IGlobalInterfaceTable> Table() noexcept
{
    ComPtr<IGlobalInterfaceTable> table;
    CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER, IID_IGlobalInterfaceTable,
                     reinterpret_cast<void**>(&table));
    return table;
}

} // namespace

DWORD CGIT::RegisterInterface(IUnknown* object, REFIID id)
{
    DWORD cookie = 0;
    CheckResult(Table()->RegisterInterfaceInGlobal(object, id, &cookie));
    return cookie;
}

void* CGIT::GetInterface(DWORD cookie, REFIID id) noexcept
{
    void* object = nullptr;
    const auto table = cookie ? Table() : nullptr;
    return table && SUCCEEDED(table->GetInterfaceFromGlobal(cookie, id, &object)) ? object : nullptr;
}

void CGIT::RevokeInterface(DWORD cookie) noexcept
{
    if (const auto table = cookie ? Table() : nullptr)
        table->RevokeInterfaceFromGlobal(cookie);
}
