#include "host/frame/FdtTypeLibrary.h"

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

namespace host {

void RegisterFdtTypeLibrary()
{
    ComPtr<ITypeLib> library;
    if (SUCCEEDED(LoadRegTypeLib(*kFdtLibrary.id, kFdtLibrary.major, kFdtLibrary.minor, LOCALE_NEUTRAL, &library)))
        return;
    std::wstring path = ModulePath();
    path.replace(path.rfind(L'\\') + 1, path.npos, L"Fdt100.tlb");
    CheckResult(LoadTypeLibEx(path.c_str(), REGKIND_REGISTER, &library));
}

} // namespace host
