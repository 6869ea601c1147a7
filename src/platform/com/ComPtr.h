// The values that cross COM: interface pointers, results, texts and flags.
#pragma once

#include "platform/Windows.h"

#include <string>
#include <string_view>
#include <utility>

// Owns one reference. Made from a pointer to another interface, it queries for I and is empty when the object lacks
// it. A call through an empty one throws _com_error E_POINTER. `&pointer` empties it, for use as an out argument.
template <class I>
using ComPtr = _com_ptr_t<_com_IIID<I, &__uuidof(I)>>;

// Throws a failure as _com_error.
inline void CheckResult(HRESULT result)
{
    if (FAILED(result))
        throw _com_error(result);
}

template <class I>
ComPtr<I> CreateComInstance(REFCLSID classId, DWORD context = CLSCTX_INPROC_SERVER)
{
    ComPtr<I> object;
    CheckResult(CoCreateInstance(classId, nullptr, context, __uuidof(I), reinterpret_cast<void**>(&object)));
    return object;
}

// A null BSTR is the empty text.
inline std::wstring ToText(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

// An owned BSTR. Pass it as an in argument, Detach() it into an out argument, or receive one at Out().
class CBstr
{
public:
    CBstr() = default;
    explicit CBstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!m_text)
            throw _com_error(E_OUTOFMEMORY);
    }
    CBstr(CBstr&& other) noexcept : m_text(other.Detach()) {}
    ~CBstr() { SysFreeString(m_text); }

    operator BSTR() const { return m_text; }
    std::wstring Text() const { return ToText(m_text); }
    BSTR Detach() { return std::exchange(m_text, nullptr); }
    BSTR* Out()
    {
        SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

inline CBstr ToBstr(std::wstring_view text)
{
    return CBstr(text);
}

// A VARIANT of type VT_BSTR.
inline _variant_t ToVariant(std::wstring_view text)
{
    _variant_t value;
    value.bstrVal = ToBstr(text).Detach();
    value.vt = VT_BSTR;
    return value;
}

constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
inline std::wstring GuidText(REFGUID guid)
{
    wchar_t text[39] = {};
    StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

// Runs the body of a COM method that has no log to report to, and turns whatever it throws into a result.
template <class Body>
HRESULT CatchAsResult(Body&& body) noexcept
{
    try {
        return body();
    } catch (const _com_error& error) {
        return error.Error();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
