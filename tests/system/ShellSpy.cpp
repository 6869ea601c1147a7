#include "tests/system/ShellSpy.h"

#include <shellapi.h>
#include <stdexcept>
#include <utility>

namespace {

ShellSpy* spy = nullptr;

HINSTANCE WINAPI RecordOpening(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT)
{
    constexpr INT_PTR kOpened = 33;
    spy->opened.push_back(file);
    return reinterpret_cast<HINSTANCE>(spy->canOpen ? kOpened : SE_ERR_NOASSOC);
}

// The entry of the library's import table through which it calls the function.
void** FindImport(HMODULE library, void* function)
{
    auto* const base = reinterpret_cast<BYTE*>(library);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* source = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + table); source->Name; ++source) {
        for (auto** entry = reinterpret_cast<void**>(base + source->FirstThunk); *entry; ++entry) {
            if (*entry == function)
                return entry;
        }
    }
    throw std::runtime_error("The library does not import the function.");
}

void* Redirect(void** import, void* function)
{
    DWORD protection = 0;
    VirtualProtect(import, sizeof *import, PAGE_READWRITE, &protection);
    void* const previous = std::exchange(*import, function);
    VirtualProtect(import, sizeof *import, protection, &protection);
    return previous;
}

} // namespace

ShellSpy::ShellSpy()
{
    const FARPROC shellExecute = GetProcAddress(GetModuleHandleW(L"shell32.dll"), "ShellExecuteW");
    m_import = FindImport(GetModuleHandleW(L"KWZT563ZDTM.dll"), reinterpret_cast<void*>(shellExecute));
    m_original = Redirect(m_import, reinterpret_cast<void*>(&RecordOpening));
    spy = this;
    GetTempPathW(MAX_PATH, m_temporaryFolder);
    SetEnvironmentVariableW(L"TMP", folder.Path().c_str());
}

ShellSpy::~ShellSpy()
{
    SetEnvironmentVariableW(L"TMP", m_temporaryFolder);
    Redirect(m_import, m_original);
}
