/*
 * Copies the registered DTM library, with the folders beside it, into the temporary folder, loads
 * the copy and registers a class factory that leads to it. COM looks among the class objects
 * registered in the apartment before it turns to the registry, so later creations there reach the
 * copy. The destructor undoes the registration and the load, before the base class is destroyed.
 */
#include "tests/system/faults/PrivateInstallation.h"

#include "platform/com/ComObject.h"

namespace fs = std::filesystem;

namespace {

// Asks the library for its factory each time: one that is held would count as an object that the DTM has left behind.
class Factory : public CComObject<IClassFactory>
{
public:
    Factory(const CLSID& classId, LPFNGETCLASSOBJECT getClassObject)
        : m_classId(classId), m_getClassObject(getClassObject)
    {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        ComPtr<IClassFactory> factory;
        const HRESULT result = m_getClassObject(m_classId, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        return FAILED(result) ? result : factory->CreateInstance(outer, id, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    const CLSID m_classId;
    const LPFNGETCLASSOBJECT m_getClassObject;
};

} // namespace

PrivateInstallation::PrivateInstallation()
{
    CLSID classId{};
    CheckResult(CLSIDFromProgID(L"KWZT563ZDTM.DTMCore", &classId));
    wchar_t registered[MAX_PATH]{};
    LONG size = sizeof registered;
    const std::wstring key = L"CLSID\\" + GuidText(classId) + L"\\InprocServer32";
    // Reads the key's default value, the library's path. The size goes in as bytes, not
    // characters.
    CheckResult(HRESULT_FROM_WIN32(RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), registered, &size)));

    const fs::path library(registered);
    for (const fs::directory_entry& entry : fs::directory_iterator(library.parent_path())) {
        // Folders are copied whole, but of the files only the library itself.
        if (entry.is_directory() || entry.path().filename() == library.filename())
            fs::copy(entry, Path(entry.path().filename().native()), fs::copy_options::recursive);
    }

    m_library = LoadLibraryW(Path(library.filename().native()).c_str());
    const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(m_library, "DllGetClassObject"));
    CheckResult(entry ? S_OK : CO_E_DLLNOTFOUND);
    const auto factory = MakeComObject<Factory>(classId, reinterpret_cast<LPFNGETCLASSOBJECT>(entry));
    CheckResult(
        CoRegisterClassObject(classId, factory.get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_registration));
}

PrivateInstallation::~PrivateInstallation()
{
    // Comes before the unloading, since the registered factory holds a pointer into the library's
    // code.
    CoRevokeClassObject(m_registration);
    FreeLibrary(m_library);
}
