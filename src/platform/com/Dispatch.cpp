#include "platform/com/Dispatch.h"

#include "platform/com/ComPtr.h"

namespace dispatch {

// Nothing is kept between calls: late binding is rare, and a cache would have to be released before the library is.
HRESULT GetTypeInfo(const TypeLibrary& library, REFIID id, UINT index, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    ComPtr<ITypeLib> types;
    // Asking for English also finds a neutral library, but not the other way round.
    constexpr LCID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const HRESULT loaded = LoadRegTypeLib(*library.id, library.major, library.minor, kEnglish, &types);
    return FAILED(loaded) ? loaded : types->GetTypeInfoOfGuid(id, info);
}

HRESULT GetIDsOfNames(const TypeLibrary& library, REFIID id, LPOLESTR* names, UINT count, DISPID* members)
{
    ComPtr<ITypeInfo> info;
    const HRESULT found = GetTypeInfo(library, id, 0, &info);
    return FAILED(found) ? found : info->GetIDsOfNames(names, count, members);
}

HRESULT Invoke(const TypeLibrary& library, REFIID id, IDispatch* object, DISPID member, WORD flags,
               DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception, UINT* badArgument)
{
    ComPtr<ITypeInfo> info;
    const HRESULT found = GetTypeInfo(library, id, 0, &info);
    return FAILED(found) ? found : info->Invoke(object, member, flags, arguments, result, exception, badArgument);
}

} // namespace dispatch
