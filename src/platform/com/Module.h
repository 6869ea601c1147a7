// The library (or program) that this code is linked into, and the table that makes it a COM server. Any thread.
#pragma once

#include "platform/Windows.h"

#include <span>
#include <string>
#include <vector>

HINSTANCE ModuleInstance();
// Empty when it cannot be had.
std::wstring ModulePath(HINSTANCE module = ModuleInstance());

// While one exists, the library tells COM that it cannot be unloaded.
class CModuleLock
{
public:
    CModuleLock() { Lock(); }
    CModuleLock(const CModuleLock&) { Lock(); }
    CModuleLock& operator=(const CModuleLock&) = default;
    ~CModuleLock() { Unlock(); }

    static void Lock();
    static void Unlock();
    static bool IsLocked();
};

// A key below a class's key, with its default value; in that, "%MODULE%" stands for the library's path.
struct RegistryKey
{
    std::wstring path;
    std::wstring value = {};
};

// A creatable class. All are registered with the threading model "Apartment".
struct ComClass
{
    CLSID id;
    std::wstring name;
    std::wstring progId; // version-independent; the current version is this with ".1". Empty for none.
    HRESULT (*create)(IUnknown* outer, REFIID id, void** result);
    std::vector<RegistryKey> keys = {}; // beyond the server and the ProgIDs
};

struct tagProxyFileInfo;

struct ModuleDescription
{
    std::wstring name;           // the file's, without ".dll"
    std::wstring appId = {};     // with braces; empty for none
    std::wstring appName = name; // the AppID key's value
    std::vector<ComClass> classes = {};
    int typeLibraries = 1;                   // the TYPELIB resources 1 to this
    const tagProxyFileInfo* proxy = nullptr; // proxy and stub code, served under the identifier of its interface
    // For classes that another product may serve too: while it does, the registry is left alone.
    bool yieldsToOtherServers = false;
};

// Each COM server defines this; its four exports do the rest.
const ModuleDescription& DescribeModule();
