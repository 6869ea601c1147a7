#include "platform/com/Registration.h"
#include "platform/com/ComPtr.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test has a server of its own: CTest runs them side by side, on one registry.
struct Sample
{
    CLSID id;
    std::wstring appId;
    std::wstring name; // also the ProgID

    std::wstring ClassKey() const { return L"CLSID\\" + GuidText(id); }
    std::wstring AppIdKey() const { return L"AppID\\" + appId; }
    std::wstring FileKey() const { return L"AppID\\" + name + L".DLL"; }

    ModuleDescription Module(bool yields = false) const
    {
        return {
            .name = name,
            .appId = appId,
            .classes = {{id, name + L" Class", name, nullptr, {{L"Programmable"}, {L"DefaultIcon", L"%MODULE%,3"}}}},
            .typeLibraries = 0,
            .yieldsToOtherServers = yields};
    }
};

const Sample kTable{{0x7C1D4E1A, 0x5B0F, 0x4C55, {0x9E, 0x21, 0x3A, 0x6D, 0x0B, 0x8F, 0x42, 0x17}},
                    L"{0E5B7C52-91F4-4E0C-8B7A-6F2D14C3A9E8}",
                    L"Sample.Table"};
const Sample kYielding{{0x2F8A90C3, 0x4D6E, 0x4B1F, {0xA8, 0x05, 0x71, 0xC9, 0x3E, 0x5D, 0x06, 0xB4}},
                       L"{9B3E61D4-2A7C-4F85-B0E9-5C18D7A2F036}",
                       L"Sample.Yielding"};

// The default value of a key below HKEY_CLASSES_ROOT, or the named value; none when either is missing.
std::optional<std::wstring> Value(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t value[1024];
    DWORD bytes = sizeof value;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool KeyExists(const std::wstring& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

const LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

// Whoever installs may have chosen another locale than the machine's; it must be theirs again afterwards.
struct Registration : testing::Test
{
    void SetUp() override { SetThreadLocale(kGerman); }
    void TearDown() override
    {
        EXPECT_EQ(GetThreadLocale(), kGerman);
        SetThreadLocale(m_locale);
    }

    const LCID m_locale = GetThreadLocale();
};

TEST_F(Registration, WritesTheTableAndTakesAllOfItAwayAgain)
{
    RegisterModule(kTable.Module());
    const std::wstring key = kTable.ClassKey();
    const std::pair<std::optional<std::wstring>, std::wstring> written[] = {
        {Value(key), L"Sample.Table Class"},
        {Value(key, L"AppID"), kTable.appId},
        {Value(key + L"\\InprocServer32"), ModulePath()},
        {Value(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment"},
        {Value(key + L"\\ProgID"), L"Sample.Table.1"},
        {Value(key + L"\\VersionIndependentProgID"), L"Sample.Table"},
        {Value(key + L"\\Programmable"), L""},
        {Value(key + L"\\DefaultIcon"), ModulePath() + L",3"},
        {Value(L"Sample.Table\\CLSID"), GuidText(kTable.id)},
        {Value(L"Sample.Table\\CurVer"), L"Sample.Table.1"},
        {Value(L"Sample.Table.1\\CLSID"), GuidText(kTable.id)},
        {Value(kTable.AppIdKey()), L"Sample.Table"},
        {Value(kTable.FileKey(), L"AppID"), kTable.appId},
    };
    for (const auto& [found, expected] : written)
        EXPECT_EQ(found.value_or(L"missing"), expected);

    UnregisterModule(kTable.Module());
    UnregisterModule(kTable.Module());
    for (const std::wstring& gone :
         {key, std::wstring(L"Sample.Table"), std::wstring(L"Sample.Table.1"), kTable.AppIdKey(), kTable.FileKey()})
        EXPECT_FALSE(KeyExists(gone)) << gone;
    EXPECT_TRUE(KeyExists(L"AppID"));
}

TEST_F(Registration, LeavesAClassThatAnotherServerServesAlone)
{
    const std::wstring server = kYielding.ClassKey() + L"\\InprocServer32";
    const std::wstring other = L"C:\\Elsewhere\\Other.dll";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, server.c_str(), nullptr, REG_SZ, other.c_str(),
                              static_cast<DWORD>((other.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    RegisterModule(kYielding.Module(true));
    UnregisterModule(kYielding.Module(true));
    EXPECT_EQ(Value(server), other);
    EXPECT_FALSE(KeyExists(L"Sample.Yielding"));

    RegisterModule(kYielding.Module());
    EXPECT_EQ(Value(server), ModulePath()) << "a module that does not yield takes over";
    UnregisterModule(kYielding.Module());
    EXPECT_FALSE(KeyExists(kYielding.ClassKey()));
}

} // namespace
