/*
 * Loads language texts from XML and binary files and translates keys with them. The fixture has
 * its own CLanguageSupport, while the translation functions use the shared one, which that test
 * fills and must clear again. Most checks compare two keys at once, so they show whether a load
 * replaced, kept or dropped earlier texts.
 */
#include "base/language/LanguageSupport.h"
#include "base/language/Translator.h"
#include "base/system/Paths.h"
#include "base/xml/XmlLoader.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// NO has no German text, which makes it visible whether the English one survived a switch to 1031.
constexpr char kFile[] = R"(<r><languages><language lcid="1033" code="en"/><language lcid="1031" code="de"/></languages>
    <t key="YES"><locale code="en">Yes</locale><locale code="de">Ja</locale></t>
    <t key="NO"><locale code="en">No</locale></t></r>)";

struct Language : testing::Test
{
    // A key without a text comes back with ## in front, so "Ja ##NO" means that NO is not loaded.
    std::wstring Both() const { return language.GetText(L"YES") + L' ' + language.GetText(L"NO"); }

    TempFolder folder;
    CLanguageSupport language;
};

TEST_F(Language, SwitchesAndKeepsOrDropsTheOldTexts)
{
    const std::wstring path = folder.Write(L"Language.xml", kFile);
    language.SetLanguageFromFile(path, L"1033", false);
    // With true the old texts stay beneath the new ones, so the English No remains.
    language.SetLanguageFromFile(path, L"1031", true);
    EXPECT_EQ(Both(), L"Ja No");
    language.SetLanguageFromFile(path, L"1031", false);
    EXPECT_EQ(Both(), L"Ja No") << "a language that is loaded is not read again";
    // The same language from another path is read again, and false now drops the old texts.
    language.SetLanguageFromFile(folder.Write(L"Copy.xml", kFile), L"1031", false);
    EXPECT_EQ(Both(), L"Ja ##NO");

    // Both failed loads leave the texts and the language number as they were.
    EXPECT_EQ(ERROR_OF(language.SetLanguageFromFile(path, L"' or '1'='1", false)), 520);
    EXPECT_EQ(ERROR_OF(language.SetLanguageFromString(L"<r>", L"1033", false)), 526);
    EXPECT_EQ(Both() + language.GetLcid(), L"Ja ##NO1031");
}

TEST_F(Language, BinaryFileEndsAtTheFirstEntryThatDoesNotFit)
{
    // The layout is a language number, 0x0407 = 1031, then keys and texts, each as a count of
    // characters, the characters and a closing zero that is not counted. The key NO is complete
    // but its text is still to come.
    const std::string start = "\x07\x04\0\0\3\0\0\0Y\0E\0S\0\0\0\2\0\0\0J\0a\0\0\0\2\0\0\0N\0O\0\0\0"s;
    // The rests are nothing, two counts that would wrap to 0 in 32 bits when one is added or when
    // doubled, and a text without its closing zero.
    for (const std::string& rest : {""s, "\xFF\xFF\xFF\xFFN\0\0\0"s, "\0\0\0\x80N\0\0\0"s, "\1\0\0\0N\0"s}) {
        language.Clear();
        language.SetLanguageFromBinaryFile(folder.Write(L"texts", start + rest), false);
        EXPECT_EQ(Both() + language.GetLcid(), L"Ja ##NO1031");
    }
    EXPECT_EQ(ERROR_OF(language.SetLanguageFromBinaryFile(folder.Path(L"none"), false)), ERROR_FILE_NOT_FOUND);
}

TEST_F(Language, TranslatesKeysInBracesAndTheFirstArgument)
{
    GetLanguageSupport().SetText(L"T", L"{0} & {0}");
    EXPECT_EQ(TranslateTextWithArgument(L"T", L"x"), L"x & {0}");
    // An empty key is looked up and gives "##", while a brace that is not closed stays plain text.
    const CXMLNode root = GetXMLLoader().LoadFromString(L"<r a='{T}' b='{}' c='{T'/>").Root();
    CTranslator::TranslateAttributeValues(root.Document());
    EXPECT_EQ(root.Attribute(L"a") + root.Attribute(L"b") + root.Attribute(L"c"), L"{0} & {0}##{T");
    GetLanguageSupport().Clear();
}

TEST_F(Language, ShippedFileHasOneEnglishTextForEachKey)
{
    const std::wstring path = MakeAbsolutePath(L".\\NLS\\Language.xml");
    language.SetLanguageFromFile(path, L"1033", false);
    // A key without an English text yields no value and fails here, and so do two entries for one
    // key whose texts differ.
    for (const CXMLNode& text : GetXMLLoader().LoadFromFile(path).SelectAll(L"//*[@key]"))
        EXPECT_EQ(language.GetText(text.Attribute(L"key")), text.SelectText(L"locale[@code='en']")) << text.Xml();
}

} // namespace
