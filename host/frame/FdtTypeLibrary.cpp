#include "host/frame/FdtTypeLibrary.h"

#include "interfaces/Interfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

namespace host {

void RegisterFdtTypeLibrary()
{
    // Held until the process ends. Wine frees a type library whose last reference goes while another thread's
    // marshalling takes a new one from its cache, and then crashes in a Release.
    [[maybe_unused]] static ITypeLib* const held = [] {
        ComPtr<ITypeLib> library;
        if (FAILED(LoadRegTypeLib(*kFdtLibrary.id, kFdtLibrary.major, kFdtLibrary.minor, LOCALE_NEUTRAL, &library))) {
            std::wstring path = ModulePath();
            path.replace(path.rfind(L'\\') + 1, path.npos, L"Fdt100.tlb");
            CheckResult(LoadTypeLibEx(path.c_str(), REGKIND_REGISTER, &library));
        }
        return library.Detach();
    }();
}

} // namespace host
