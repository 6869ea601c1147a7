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

std::wstring Canonical(std::wstring address)
{
    if (HasPrefix(address, L"file:")) {
        std::wstring path(address.size() + 1, L'\0');
        DWORD length = static_cast<DWORD>(path.size());
        if (SUCCEEDED(PathCreateFromUrlW(address.c_str(), path.data(), &length, 0)))
            address = path.c_str();
    }
    if (!PathIsURLW(address.c_str()))
        address = std::filesystem::path(address).lexically_normal().make_preferred();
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
