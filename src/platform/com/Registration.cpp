/*
 * Turns a ModuleDescription into registry entries for its AppID, classes, ProgIDs and type
 * libraries, and takes them away again. Registering and unregistering both ask first whether the
 * module yields to another server, and then do nothing. Otherwise they work through the
 * description under the system locale. A failure leaves as an exception from CheckResult, and what
 * was written or removed before it stays that way.
 */
#include "platform/com/Registration.h"

#include "platform/com/ComPtr.h"

#include <shlwapi.h>

#include <algorithm>

namespace {

// A null name writes the key's default value. Keys that are missing are created on the way, so no
// caller has to make the parent first.
void Write(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr)
{
    // The size is in bytes and includes the terminating null: "Apartment" has 9 characters, so (9
    // + 1) * 2 = 20.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    CheckResult(
        HRESULT_FROM_WIN32(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes)));
}

void Remove(const std::wstring& key)
{
    // Takes the subkeys along, which is why removing a class's key is enough to remove its server,
    // ProgID and extra entries.
    const LSTATUS status = SHDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND)
        CheckResult(HRESULT_FROM_WIN32(status));
}

std::wstring WithModulePath(std::wstring value)
{
    constexpr std::wstring_view kMark = L"%MODULE%";
    // Replaces the first mark; a value without one is returned as it came.
    if (const size_t at = value.find(kMark); at != value.npos)
        value.replace(at, kMark.size(), ModulePath());
    return value;
}

std::wstring ClassKey(const ComClass& type)
{
    return L"CLSID\\" + GuidText(type.id);
}

// A library with our file name is an earlier installation of this one, wherever it is.
bool HasOtherServer(const ComClass& type)
{
    wchar_t server[2 * MAX_PATH]{};
    DWORD bytes = sizeof server;
    const LSTATUS status = RegGetValueW(HKEY_CLASSES_ROOT, (ClassKey(type) + L"\\InprocServer32").c_str(), nullptr,
                                        RRF_RT_REG_SZ, nullptr, server, &bytes);
    // A missing entry gives an error status and counts as no other server. Otherwise the bare file
    // names are compared, without regard to case.
    return status == ERROR_SUCCESS &&
           lstrcmpiW(PathFindFileNameW(server), PathFindFileNameW(ModulePath().c_str())) != 0;
}

// One class served elsewhere is enough to hold back the whole module, so its entries are never
// split between two servers.
bool Yields(const ModuleDescription& module)
{
    return module.yieldsToOtherServers && std::ranges::any_of(module.classes, HasOtherServer);
}

void RegisterClassEntries(const ComClass& type, const std::wstring& appId)
{
    const std::wstring key = ClassKey(type);
    // Starts from an empty key, so that values of an earlier registration which are no longer
    // described do not linger.
    Remove(key);
    Write(key, type.name);
    Write(key + L"\\InprocServer32", ModulePath());
    Write(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    if (!appId.empty())
        Write(key, appId, L"AppID");
    for (const RegistryKey& extra : type.keys)
        Write(key + L'\\' + extra.path, WithModulePath(extra.value));
    if (type.progId.empty())
        return;

    // For a progId of "Lib.Thing", this is "Lib.Thing.1". Both names lead to the class, and CurVer
    // leads from the first to the second.
    const std::wstring current = type.progId + L".1";
    for (const std::wstring& progId : {current, type.progId}) {
        Write(progId, type.name);
        Write(progId + L"\\CLSID", GuidText(type.id));
    }
    Write(type.progId + L"\\CurVer", current);
    Write(key + L"\\ProgID", current);
    Write(key + L"\\VersionIndependentProgID", type.progId);
}

std::wstring TypeLibraryPath(int resource)
{
    // A path without a number means the first type library in the file; the second is reached by
    // appending "\2" to the path of the module.
    return resource == 1 ? ModulePath() : ModulePath() + L'\\' + std::to_wstring(resource);
}

ComPtr<ITypeLib> LoadTypeLibrary(int resource)
{
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads without registering, so that unregistering does not write entries as a
    // side effect.
    CheckResult(LoadTypeLibEx(TypeLibraryPath(resource).c_str(), REGKIND_NONE, &library));
    return library;
}

void UnregisterTypeLibrary(int resource)
{
    const ComPtr<ITypeLib> library = LoadTypeLibrary(resource);
    TLIBATTR* held = nullptr;
    CheckResult(library->GetLibAttr(&held));
    // Copied because the structure belongs to the library and must not be read after its release.
    const TLIBATTR is = *held;
    library->ReleaseTLibAttr(held);

    CBstr path;
    // UnRegisterTypeLib fails for a library that is not registered, so the registry is asked
    // first. This lets unregistering be repeated.
    if (SUCCEEDED(QueryPathOfRegTypeLib(is.guid, is.wMajorVerNum, is.wMinorVerNum, is.lcid, path.Out())))
        CheckResult(UnRegisterTypeLib(is.guid, is.wMajorVerNum, is.wMinorVerNum, is.lcid, is.syskind));
}

// What is registered is for the whole machine, so it must not depend on the locale of whoever installs.
class CSystemLocaleScope
{
public:
    CSystemLocaleScope() { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    ~CSystemLocaleScope() { SetThreadLocale(m_previous); }

private:
    // Initialised before the constructor's body runs, so it holds the locale from before the
    // change.
    const LCID m_previous = GetThreadLocale();
};

} // namespace

void RegisterModule(const ModuleDescription& module)
{
    if (Yields(module))
        return;
    // Stays in force to the end of the function, and is undone when an exception leaves it as
    // well.
    const CSystemLocaleScope locale;
    if (!module.appId.empty()) {
        Write(L"AppID\\" + module.appId, module.appName);
        Write(L"AppID\\" + module.name + L".DLL", module.appId, L"AppID");
    }
    for (const ComClass& type : module.classes)
        RegisterClassEntries(type, module.appId);
    for (int resource = 1; resource <= module.typeLibraries; ++resource)
        CheckResult(RegisterTypeLib(LoadTypeLibrary(resource), TypeLibraryPath(resource).data(), nullptr));
}

void UnregisterModule(const ModuleDescription& module)
{
    if (Yields(module))
        return;
    const CSystemLocaleScope locale;
    for (const ComClass& type : module.classes) {
        Remove(ClassKey(type));
        if (!type.progId.empty()) {
            Remove(type.progId);
            Remove(type.progId + L".1");
        }
    }
    for (int resource = 1; resource <= module.typeLibraries; ++resource)
        UnregisterTypeLibrary(resource);
    if (!module.appId.empty()) {
        Remove(L"AppID\\" + module.appId);
        Remove(L"AppID\\" + module.name + L".DLL");
    }
}
