/*
 * Checks the helpers that work without a shell: text lookup with its fallbacks, XML loading and
 * editing, rounding, registry strings and module folders. Most cases sit on a boundary, such as an
 * empty value against a missing one or the last length that still fits. Files, folders and
 * registry keys are made for the test, under temporary or unique names.
 */
#include "platform/window/Gdi.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FakeDtmObject.h"
#include "ui/framework/GlobalUtilities.h"
#include "ui/framework/texts/TextProvider.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace CGlobalUtilities;

namespace {

TEST(TextProvider, TheDtmsTextWinsAndAFailedCallIsNoText)
{
    CTextProvider texts;
    EXPECT_EQ(texts.GetText(L"KEY"), L"##KEY");
    EXPECT_EQ(texts.GetText(EText{2}), L"##UI_TEXT_2");
    // The number in the key is printed as signed, so the largest unsigned value becomes -1.
    EXPECT_EQ(texts.GetText(EText{4294967295}), L"##UI_TEXT_-1");

    const auto dtm = MakeComObject<CFakeDtmObject>();
    dtm->texts = {{L"KEY", L"#"}, {L"UI_TEXT_1", L"Getrennt"}, {L"UI_TEXT_17", L""}};
    texts.SetBaseServices(static_cast<IDTMBaseServices*>(dtm.get()));
    EXPECT_EQ(texts.GetText(EText::Disconnected), L"Getrennt");
    // The DTM has no such text, so the built-in one is used. Before the services were set, a
    // numbered text gave just its marked key.
    EXPECT_EQ(texts.GetText(EText::Connected), L"Connected");
    // An empty text from the DTM is still an answer and is not replaced by the built-in one.
    EXPECT_EQ(texts.GetText(EText::Ok), L"");
    EXPECT_EQ(texts.Translate(L"KEY"), L"#");
    // Translate falls back to the bare key, where GetText would put ## in front of it.
    EXPECT_EQ(texts.Translate(L"No key"), L"No key");

    dtm->textResult = E_FAIL;
    EXPECT_EQ(texts.GetText(EText::Disconnected), L"Disconnected");
    EXPECT_EQ(texts.GetText(L"KEY"), L"##KEY");
    EXPECT_EQ(texts.Translate(L"KEY"), L"KEY");
}

TEST(GlobalUtilities, AnyWellFormedDocumentLoadsWithoutFetching)
{
    EXPECT_FALSE(LoadXMLDocument(L""));
    EXPECT_FALSE(LoadXMLDocument(L"<a>"));
    EXPECT_TRUE(LoadXMLDocument(L"<!DOCTYPE a SYSTEM 'missing.dtd'><a xmlns='x-schema:Missing.xml'/>"));
    const TempFolder folder;
    EXPECT_FALSE(LoadXMLFile(folder.Path(L"missing.xml")));
    EXPECT_EQ(GetNodeValue(LoadXMLFile(folder.Write(L"a.xml", "<a><b c='d'/></a>")), L"//@c"), L"d");
}

TEST(GlobalUtilities, NoEntityIsExpanded)
{
    const TempFolder folder;
    const std::string nested = "<!DOCTYPE a [<!ENTITY x 'x'><!ENTITY y '&x;&x;'>]><a>&y;</a>";
    // The document is well formed, yet it is refused because of the entities it declares.
    EXPECT_FALSE(LoadXMLDocument(std::wstring(nested.begin(), nested.end())));
    EXPECT_FALSE(LoadXMLFile(folder.Write(L"nested.xml", nested)));

    const std::wstring dtd = folder.Write(L"outside.dtd", "<!ENTITY x 'fetched'>");
    const CXMLNode document = LoadXMLDocument(L"<!DOCTYPE a SYSTEM '" + dtd + L"'><a>&x;</a>");
    // Refusing the document and leaving the entity unexpanded are both accepted. The null check
    // comes first, so Root is not called on an empty document.
    EXPECT_TRUE(!document || document.Root().Text() != L"fetched");
}

TEST(GlobalUtilities, NodesAreReadAndWrittenByQuery)
{
    const CXMLNode target = LoadXMLDocument(L"<a empty=''><old/></a>").Root();
    // The default stands in for a missing node, not for an empty value.
    EXPECT_EQ(GetNodeValue(target, L"./@empty", L"0"), L"");
    EXPECT_EQ(GetNodeValue(target, L"./@tag", L"0"), L"0");
    EXPECT_THROW(GetNodeValue({}, L"."), _com_error);

    // A query that finds nothing makes the write fail; no node is created for it.
    EXPECT_FALSE(SetNodeValue(target, L"./@tag", L"1") || SetAttributeValue(target, L"./b", L"tag", L"1") ||
                 SetAttributeValue({}, L"", L"tag", L"1"));
    // The order matters: the first call creates the attribute on the node itself, and only then
    // can the query in the second find it.
    EXPECT_TRUE(SetAttributeValue(target, L"", L"tag", L"1") && SetNodeValue(target, L"./@tag", L"2"));
    EXPECT_EQ(target.Attribute(L"tag"), L"2");

    const CXMLNode source = LoadXMLDocument(L"<s>one<b>two</b></s>").Root();
    ReplaceChildNodes(target, source);
    EXPECT_FALSE(target.Select(L"./old"));
    EXPECT_EQ(target.SelectText(L"./b"), L"two");
    // The children were copied: the source still has its text and its element.
    EXPECT_EQ(source.ChildNodes().size(), 2u);
}

TEST(GlobalUtilities, HalvesRoundAwayFromZero)
{
    // 2.25 and 0.125 are exact in binary and therefore true halves. The double nearest to 1.005
    // lies slightly below it, so it rounds down to 1.0. A negative count rounds to tens.
    for (const auto& [value, decimals, rounded] :
         {std::tuple{2.25, 1, 2.3}, {-2.25, 1, -2.3}, {0.125, 2, 0.13}, {1.005, 2, 1.0}, {1234.0, -1, 1230.0}})
        EXPECT_DOUBLE_EQ(RoundToDecimals(value, decimals), rounded);
}

TEST(GlobalUtilities, ARegistryStringThatDoesNotFitIsEmpty)
{
    const std::wstring key = L"Software\\" + CreateGuidString();
    // With its terminator the first string takes 255 characters and fits. One more character gives
    // an empty result, not a shortened one.
    for (const auto& [length, read] : {std::pair{254u, 254u}, {255u, 0u}}) {
        RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Value", REG_SZ, std::wstring(length, L'x').c_str(),
                        (length + 1) * sizeof(wchar_t));
        EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, key, L"Value").size(), read);
    }
    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, key, L"Value"), L"");
}

TEST(GlobalUtilities, TheModuleFolderIsWholeBeyond259CharactersAndEmptyWithoutAModule)
{
    const TempFolder temp;
    const std::wstring folder = temp.Path(std::wstring(120, L'a') + L"\\" + std::wstring(120, L'b'));
    // The two names alone come to 241 characters with their separator, so the rest depends on the
    // temporary path and has to be checked.
    ASSERT_GT(folder.size(), 259u);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(L"GalvetResources.dll", folder + L"\\Icons.dll");
    const UniqueLibrary library(LoadLibraryW((folder + L"\\Icons.dll").c_str()));
    ASSERT_TRUE(library);
    EXPECT_EQ(GetModuleFolder(library.get()), folder + L"\\");
    // The address of a local variable serves as a handle that belongs to no loaded module.
    int notAModule = 0;
    EXPECT_EQ(GetModuleFolder(reinterpret_cast<HMODULE>(&notAModule)), L"");
}

} // namespace
