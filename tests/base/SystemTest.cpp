/*
 * Checks paths, generated ids and version lookup against the running system. The results depend on
 * the test program being called base_tests.exe and on the COM class used below being registered.
 */
#include "base/system/FileVersionReader.h"
#include "base/system/IdGenerator.h"
#include "base/system/Paths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, AreJoinedAndFoundBesideTheModule)
{
    // An empty folder means the current one.
    EXPECT_EQ(CombinePath(L"", L"a.xml"), L".\\a.xml");
    EXPECT_EQ(CombinePath(L"C:\\x\\", L"a.xml"), L"C:\\x\\a.xml");
    EXPECT_EQ(CombinePath(L"C:\\x", L"a.xml"), L"C:\\x\\a.xml");
    EXPECT_EQ(MakeAbsolutePath(L"D:\\f.xml"), L"D:\\f.xml");
    EXPECT_EQ(MakeAbsolutePath(L"\\\\server\\f.xml"), L"\\\\server\\f.xml");
    EXPECT_EQ(GetModuleBaseName(nullptr), L"base_tests");
    EXPECT_TRUE(FileExists(MakeAbsolutePath(L".\\base_tests.exe")));

    const TempFolder folder;
    EXPECT_TRUE(CreateDirectoryTree(folder.Path(L"a\\b")));
    // False also means that the folder was there already, not just that creating it failed.
    EXPECT_FALSE(CreateDirectoryTree(folder.Path(L"a\\b")));
}

TEST(IdGenerator, SkipsZeroAndMakesBareGuids)
{
    LogCapture log;
    // One step past the highest value gives 0, which is logged and skipped, so the next id is 1.
    std::atomic<uint32_t> counter = 0xFFFFFFFF;
    EXPECT_EQ(CIdGenerator::GetId(counter), 1u);
    EXPECT_TRUE(log.Has(L"Id overflow -> 0"));

    const std::wstring guid = CreateGuidString();
    // 32 digits and four hyphens make 36 characters, with no braces.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid.find_first_not_of(L"0123456789abcdef-"), guid.npos);
    EXPECT_NE(guid, CreateGuidString());
}

TEST(FileVersionReader, FindsTheServerOfAClassAndForgetsItAfterAFailure)
{
    CLSID domDocument;
    CLSIDFromString(L"{F5078F32-C551-11D3-89B9-0000F81FE221}", &domDocument);
    CFileVersionReader reader;
    ASSERT_TRUE(reader.LoadFromCLSID(domDocument));
    EXPECT_TRUE(reader.GetFileVersion().starts_with(L"8.")) << reader.GetFileVersion();
    // A failed load must not leave the version of the class before it.
    EXPECT_FALSE(reader.LoadFromCLSID(CLSID_NULL));
    EXPECT_EQ(reader.GetProductVersion(), L"");
}

} // namespace
