#include "ui/about/NavigationRules.h"

#include "base/text/StringUtilities.h"
#include "platform/Windows.h"

#include <shlwapi.h>

#include <algorithm>
#include <filesystem>

namespace {

bool HasPrefix(std::wstring_view address, std::wstring_view prefix)
{
    return CStringUtilities::IsEqual(address.substr(0, prefix.size()), prefix, true);
}

// A library that was registered under its 8.3 path names its page that way too; a browser reports the long one.
std::wstring LongPath(const std::wstring& path)
{
    if (path.find(L'~') == path.npos)
        return path;
    std::wstring full(GetLongPathNameW(path.c_str(), nullptr, 0), L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), full.data(), static_cast<DWORD>(full.size()));
    return length > 0 && length < full.size() ? full.substr(0, length) : path;
}

std::wstring Canonical(std::wstring address)
{
    if (HasPrefix(address, L"file:")) {
        std::wstring path(address.size() + 1, L'\0');
        DWORD length = static_cast<DWORD>(path.size());
        if (SUCCEEDED(PathCreateFromUrlW(address.c_str(), path.data(), &length, 0)))
            address = path.c_str();
    }
    if (!PathIsURLW(address.c_str()))
        address = LongPath(std::filesystem::path(address).lexically_normal().make_preferred());
    CharLowerBuffW(address.data(), static_cast<DWORD>(address.size()));
    return address;
}

} // namespace

bool IsSamePage(const std::wstring& first, const std::wstring& second)
{
    return Canonical(first) == Canonical(second);
}

bool MayOpenOutside(const std::wstring& address)
{
    constexpr std::wstring_view kSchemes[] = {L"http:", L"https:", L"mailto:"};
    return std::ranges::any_of(kSchemes, [&](std::wstring_view scheme) { return HasPrefix(address, scheme); });
}
