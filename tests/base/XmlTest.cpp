/*
 * Exercises the XML layer over MSXML: querying, editing, writing, loading, schema handling and two
 * small FDT document helpers. Most tests load kSample, change or query it, and often parse the
 * resulting text again, because a wrong namespace or a lost character may show only after
 * reloading. Loaders made inside a test keep their own error text, validator and schema cache,
 * while Load uses the shared loader.
 */
#include "base/xml/CommunicationErrorDocument.h"
#include "base/xml/SchemaVersion.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "base/xml/XmlWriter.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace CXMLUtilities;

// The sample has a default namespace, two prefixes, a comment among the elements, two A elements
// that differ in their attributes, and an E nested in D.
constexpr wchar_t kSample[] = LR"(<?xml version="1.0" encoding="UTF-8"?>
<FDT xmlns="x-schema:Main.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml" xmlns:ff="x-schema:FF.xml">
    <A n="0" ff:reference="R"/>
    <!-- remark -->
    <A n="it's &quot;1&quot;"/>
    <fdt:B fdt:tag="T"> text </fdt:B>
    <D><E/></D>
</FDT>)";
// Markup characters, a character outside the 16-bit range and white space at both ends. A parser
// turns a raw tab or line break in an attribute into a blank, so these survive only if they are
// written as character references.
const std::wstring kAwkward = L" <a href=\"x\">&amp;'\u00E4\u20AC\U0001F600\t\r\n ";

CXMLNode Load(std::wstring_view text = kSample, const CNamespaceManager& namespaces = {})
{
    return GetXMLLoader().LoadFromString(text, false, namespaces);
}

// Joins the element names in document order, so one short string shows both content and order.
std::wstring ChildNames(const CXMLNode& parent)
{
    std::wstring names;
    for (const CXMLNode& child : parent.Children())
        names += child.BaseName();
    return names;
}

TEST(XmlQuery, CountsFromZeroAndMatchesPrefixesAsWritten)
{
    // Indexes count from 0, so A[0] is the first A. Text comes back trimmed, a prefix in quotes is
    // part of the value and must stay untouched, and an unknown prefix finds nothing instead of
    // failing.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/FDT/A[0]/@n", L"0"},
        {L"//@ff:reference", L"R"},
        {L"//fdt:B", L"text"},
        {L"/FDT/*/@fdt:tag", L"T"},
        {L"//A[@ff:reference='R' and not(@x)]/@n", L"0"},
        {L"//A[@ff:reference='@ff:x']", L"none"},
        {L"//A[not(@ff:reference)]/@n", L"it's \"1\""},
        {L"(//Missing|//fdt:B)", L"text"},
        {L"(//@x|//@ff:reference)", L"R"},
        {L"//other:B", L"none"},
        {L"//@other:tag", L"none"},
    };
    // The queries start at E, deep in the tree, and must give the same results with and without
    // declared prefixes.
    for (const CNamespaceManager& namespaces : {CNamespaceManager(), GetFdtCommonNamespaceManager()})
        for (const auto& [query, expected] : cases)
            EXPECT_EQ(Load(kSample, namespaces).Select(L"//E").SelectText(query).value_or(L"none"), expected) << query;
    EXPECT_EQ(Load().SelectAll(L"//@ff:reference").size(), 1u);
    // Four elements and the comment; the white space between them is not counted.
    EXPECT_EQ(Load().Root().ChildNodes().size(), 5u);
    EXPECT_TRUE(Load().SelectWhere(L"//A", L"n", L"it's \"1\""));
    EXPECT_EQ(ERROR_OF(Load().Select(L"//Missing").Text()), 549);
}

TEST(XmlQuery, DeclaredPrefixesMatchByNamespace)
{
    // Neither m nor t occurs in the sample, so a match can come only from the namespace and not
    // from the spelling of the prefix.
    const CNamespaceManager namespaces{{L"m", L"x-schema:Main.xml"}, {L"t", L"x-schema:FF.xml"}};
    EXPECT_EQ(Load(kSample, namespaces).SelectText(L"//m:A/@t:reference"), L"R");
}

TEST(XmlNode, WhatIsMadeByNameIsFoundByNameAlsoAfterReloading)
{
    // The first text declares the fdt prefix and the second does not, so there the new nodes must
    // bring the declaration along.
    for (const auto text : {kSample, L"<FDT><D/></FDT>"}) {
        for (const CNamespaceManager& namespaces : {CNamespaceManager(), GetFdtCommonNamespaceManager()}) {
            const CXMLNode document = Load(text, namespaces);
            const CXMLNode plain = document.Select(L"//D").AppendElement(L"Plain");
            // Setting fdt:name twice must replace the value, not add a second attribute.
            plain.SetAttribute(L"fdt:name", L"first").SetAttribute(L"fdt:name", kAwkward).SetAttribute(L"v", kAwkward);
            plain.AppendElement(L"fdt:New").SetAttribute(L"fdt:id", L"7").SetText(L"a&<\x01");
            // An empty xmlns would mean that the new element was made without its parent's default
            // namespace, and queries by name would then treat it differently.
            EXPECT_EQ(document.Xml().find(L"xmlns=\"\""), std::wstring::npos);
            for (const CXMLNode& copy : {document, Load(document.Xml(), namespaces)}) {
                EXPECT_EQ(copy.SelectText(L"//Plain/@fdt:name"), kAwkward) << copy.Xml();
                EXPECT_EQ(copy.SelectText(L"//Plain/@v"), kAwkward);
                // U+0001 is not allowed in XML and is replaced when it is set, so the document and
                // its reloaded copy agree.
                EXPECT_EQ(copy.SelectText(L"//Plain/fdt:New[@fdt:id='7']"), L"a&<\uFFFD") << copy.Xml();
            }
        }
    }
}

TEST(XmlNode, KeepsItsNamespacesWhenDetachedOrMovedToAnotherDocument)
{
    // The loaded document is a temporary, so the copy must live on without it and still know the
    // ff prefix.
    const CXMLNode copy = Load().Select(L"//A").Clone();
    EXPECT_EQ(copy.SelectText(L"@ff:reference"), L"R");
    EXPECT_EQ(Load(Load().Select(L"//A").Xml()).Root().NamespaceUri(), L"x-schema:Main.xml");

    const CXMLNode target = Load(L"<Target/>");
    // The node comes from another document and must bring its own namespace, which the reloaded
    // text proves.
    target.Root().AppendChild(Load().Select(L"//fdt:B"));
    target.Root().AppendChild(Load(L"<Whole a='1'/>").Root());
    EXPECT_EQ(Load(target.Xml()).Select(L"//fdt:B").NamespaceUri(), kFdtDataTypesNamespace);
    EXPECT_EQ(target.SelectText(L"/Target/Whole/@a"), L"1");
}

TEST(XmlUtilities, ReadsValuesAndReportsWhatIsMissing)
{
    const CXMLNode document = Load();
    // A name without a prefix also finds a prefixed attribute, and an empty query means the node
    // itself.
    EXPECT_EQ(GetAttributeValue(document, L"//fdt:B", L"tag", true), L"T");
    EXPECT_EQ(GetAttributeValue(document.Select(L"//fdt:B"), L"", L"fdt:tag", true), L"T");
    // An exact name goes before a prefixed one, and an empty value counts as found.
    EXPECT_EQ(Load(L"<a xmlns:p='u' p:v='1' v=''/>").Root().FindAttribute(L"v"), L"");
    // With false, a missing attribute or node gives an empty text instead of an error.
    EXPECT_EQ(GetAttributeValue(document, L"//D", L"n", false) + GetNodeValue(document, L"//@x", false), L"");
    // The numbers keep the cases apart: 545 is a missing attribute on an element that exists, 558
    // a query that finds no suitable node, and 549 a node without text. An empty start node gives
    // 551 even when the value is optional.
    EXPECT_EQ(ERROR_OF(GetAttributeValue(document, L"//D", L"n", true)), 545);
    EXPECT_EQ(ERROR_OF(GetAttributeValue(document, L"//@n", L"n", true)), 558);
    EXPECT_EQ(ERROR_OF(GetNodeValue(document, L"//@x", true)), 558);
    EXPECT_EQ(ERROR_OF(GetNodeValue(document, L"//D", true)), 549);
    EXPECT_EQ(ERROR_OF(GetNodeValue({}, L"//@n", false)), 551);
}

TEST(XmlUtilities, ChangesAttributes)
{
    const CXMLNode document = Load();
    SetNodeValue(document, L"//@n", kAwkward);
    // Setting a value where nothing matches changes nothing and does not throw.
    SetNodeValue(document, L"//@missing", L"x");
    SetAttributeValue(document, L"//Missing", L"n", L"x");
    EXPECT_EQ(GetNodeValue(Load(document.Xml()), L"//@n", true), kAwkward);
    RemoveXMLAttribute(document.Select(L"//A"), L"ff:reference");
    RemoveXMLAttribute(document.Select(L"//A"), L"n");
    EXPECT_TRUE(document.Select(L"//A").Attributes().empty());
}

TEST(XmlUtilities, InsertsReplacesAndRemovesElements)
{
    const CXMLNode root = Load().Root();
    // These are the names that must stand before the new element: C goes behind the last A or B
    // and so ahead of D.
    constexpr std::wstring_view kPreceding[] = {L"A", L"B"};
    InsertChildInSchemaOrder(root, root.CreateElement(L"C"), kPreceding);
    EXPECT_EQ(ChildNames(root), L"AABCD");
    // E is copied to the front and D keeps its own, which is why F, made from D below, still
    // contains an E.
    InsertChildNode(root, root.Select(L"//E"), true, true);
    EXPECT_EQ(ChildNames(root), L"EAABCD");
    // C becomes F, giving EAABFD, and removing the first A gives EABFD. The call after that moves
    // D into F instead of copying it, which leaves EABF.
    ReplaceXMLElement(root.Select(L"C"), CloneNode(root.Select(L"D"), L"F"));
    RemoveXMLElement(root.Select(L"A"));
    InsertChildNodeAt(root, L"F", root.Select(L"D"), false, false);
    EXPECT_EQ(ChildNames(root), L"EABF");
    EXPECT_EQ(ChildNames(root.Select(L"F")), L"ED");
    // A clone has no parent to be removed from.
    EXPECT_EQ(ERROR_OF(RemoveXMLElement(root.Clone())), 551);

    const CXMLNode source = Load().Select(L"//A").SetAttribute(L"ff:second", L"S");
    // The new name must not cost the element its attributes, neither the plain ones nor those with
    // a prefix.
    const CXMLNode renamed = Load(CloneNode(source, L"Other").Xml());
    EXPECT_EQ(renamed.SelectText(L"/Other[@n='0' and @ff:second='S']/@ff:reference"), L"R");
}

TEST(XmlWriter, WritesNestedElementsAndDeclaresEachNamespaceOnce)
{
    CXMLWriter xml;
    // AddElementNS steps into the new element. A has the namespace of R and needs no declaration,
    // while p:B brings a new one.
    xml.AddElementNS(L"R", L"u").AddElementNS(L"A", L"u").AddElementNS(L"p:B", L"v").SetAttribute(L"on", true);
    // Two steps up lead from p:B to R. AddTextElement stays at R, so n lands there, and the second
    // value replaces the first.
    xml.MoveToParent().MoveToParent().AddTextElement(L"T", L"<").SetAttribute(L"n", 1).SetAttribute(L"n", -2);
    EXPECT_EQ(xml.GetXml(), LR"(<R xmlns="u" n="-2"><A><p:B xmlns:p="v" on="1"/></A><T>&lt;</T></R>)");
}

TEST(XmlWriter, AnyValueSurvivesParsing)
{
    // Zero, a control character, a non-character and two lone surrogate halves. The low half
    // stands before the high one, so they cannot join into a valid pair, and each of the five
    // becomes U+FFFD.
    const std::wstring forbidden{0, 0x1B, 0xDC00, 0xFFFE, 0xD800};
    const CXMLNode root = Load(CXMLWriter().AddElement(L"R").SetAttribute(L"v", kAwkward + forbidden).GetXml()).Root();
    EXPECT_EQ(root.Attribute(L"v"), kAwkward + std::wstring(5, 0xFFFD));
}

TEST(XmlLoader, RefusesBrokenTextsDtdsAndUrls)
{
    CXMLLoader loader;
    const TempFolder folder;
    for (const auto text : {L"", L"<a><b></a>", L"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"}) {
        EXPECT_EQ(ERROR_OF(loader.LoadFromString(text)), 526) << text;
        EXPECT_TRUE(loader.GetErrorText().starts_with(L"Error #: "));
    }
    // Percent sign, blank and hash have a meaning in URLs, so this loads only if the name is
    // treated as a plain path.
    const std::wstring good = folder.Write(L"100% #1.xml", "<a v='\xC3\xA4'/>");
    EXPECT_EQ(loader.LoadFromFile(good).Root().Attribute(L"v"), L"\u00E4");
    // The last entry names a file that exists; it is the URL form that is refused.
    for (const auto& path : {folder.Path(L"none.xml"), folder.Write(L"dtd.xml", "<!DOCTYPE a []><a/>"),
                             folder.Write(L"empty.xml", ""), L"file:///" + folder.Write(L"a.xml", "<a/>")})
        EXPECT_EQ(ERROR_OF(loader.LoadFromFile(path)), 526) << path;
}

TEST(XmlLoader, RefusesAnEntityBombBeforeItIsExpanded)
{
    // The comment and the processing instruction both contain something like a root element, so a
    // check that stops at the first <a/> would miss the DOCTYPE behind them.
    std::string bomb = "<?xml version='1.0'?>\n<!--> <a/> --><?p <a/> ?><!DOCTYPE a [<!ENTITY a 'boom'>";
    // The loop defines b to z as three times the letter before, so z would expand to 3^25 copies,
    // about 847 billion.
    for (char name = 'a'; name < 'z'; ++name)
        bomb += std::string("<!ENTITY ") + char(name + 1) + " '&" + name + ";&" + name + ";&" + name + ";'>";
    bomb += "]><a v='&z;'>&z;</a>";
    // The same text as UTF-16 with a byte order mark, as the check must also work on files that
    // are not in a one-byte encoding.
    std::string wide = "\xFF\xFE";
    for (const char character : bomb)
        wide += {character, '\0'};

    CXMLLoader loader;
    const TempFolder folder;
    const auto expectRefused = [&](int error) {
        EXPECT_EQ(error, 526);
        EXPECT_NE(loader.GetErrorText().find(L"DTD is prohibited."), std::wstring::npos);
        loader.ResetSchemaCache();
    };
    expectRefused(ERROR_OF(loader.LoadFromString(std::wstring(bomb.begin(), bomb.end()))));
    for (const std::string& bytes : {bomb, wide})
        expectRefused(ERROR_OF(loader.LoadFromFile(folder.Write(L"bomb.xml", bytes))));
    // Inside a comment or a CDATA section the word DOCTYPE is ordinary text and must not be
    // refused.
    EXPECT_EQ(loader.LoadFromString(L"<!-- <!DOCTYPE a> --><a><![CDATA[<!DOCTYPE b>]]></a>").Root().Text(),
              L"<!DOCTYPE b>");

    // Resolving externals lets a file have its own DTD, but passing true to LoadFromFile still
    // refuses it.
    loader.SetResolveExternals(true);
    const std::wstring own = folder.Write(L"own.xml", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>");
    EXPECT_EQ(loader.LoadFromFile(own).Root().Text(), L"x");
    expectRefused(ERROR_OF(loader.LoadFromFile(own, true)));
}

TEST(XmlLoader, ReportsFailedValidation)
{
    CXMLLoader loader;
    LogCapture log;
    // Without a validator or schemas the answer is true and only the log tells that nothing was
    // checked.
    EXPECT_TRUE(loader.IsValid(L"S", L"<a/>"));
    EXPECT_TRUE(log.Has(L"XML validation not possible. Schema cache is not available yet!"));
    // The validator stands in for schemas: a document with a "new" element fails, unless the third
    // argument is false.
    loader.SetValidator([](const CXMLNode& document) { return !document.Select(L"//new"); });
    EXPECT_TRUE(loader.IsValid(L"S", L"<new/>", false));
    EXPECT_FALSE(loader.IsValid(L"S", L"<new/>"));
    EXPECT_TRUE(log.Entries().back().details.starts_with(L"XML validation at -->S<-- failed!\nError #: "));

    EXPECT_EQ(ERROR_OF(loader.CheckNamespace(Load(), L"x-schema:FF.xml")), 0);
    // Namespaces are compared with their case, unlike Windows file names.
    EXPECT_EQ(ERROR_OF(loader.CheckNamespace(Load(), L"x-schema:ff.xml")), 526);
}

TEST(XmlLoader, CachesEachSchemaFileOnce)
{
    const TempFolder folder;
    // Two of these four count as schemas: the hidden file and the .xsd are passed over, and b.xml
    // is found only when subfolders are searched.
    for (const auto name : {L"A.XML", L".hidden.xml", L"c.xsd", L"sub\\b.xml"})
        folder.Write(name, "<Schema xmlns='urn:schemas-microsoft-com:xml-data'><ElementType name='FDT'/></Schema>");
    // A file that cannot be parsed is left out without making the directory call fail.
    folder.Write(L"broken.xml", "<");
    CXMLLoader loader;
    EXPECT_TRUE(loader.AddSchemaDirectory(folder.Path(), false));
    // False because A.XML is already in the cache. Searching the directory again adds just what is
    // new.
    EXPECT_FALSE(loader.AddSchemas(folder.Path(), {L"A.XML"}));
    EXPECT_TRUE(loader.AddSchemaDirectory(folder.Path(), true));
    // The namespace is made from the file name alone, without the subfolder.
    EXPECT_EQ(loader.GetSchemaNamespaces(), (std::vector<std::wstring>{L"x-schema:A.XML", L"x-schema:b.xml"}));
    EXPECT_TRUE(loader.IsValid(L"S", L"<FDT xmlns='x-schema:A.XML'/>"));
    loader.ResetSchemaCache();
    EXPECT_TRUE(loader.GetSchemaNamespaces().empty());
}

TEST(CommunicationErrorDocument, IsWrittenAndRecognisedByItsNamespace)
{
    const std::wstring text = CreateCommunicationErrorDocument(FdtCommunicationError::Abort, L"T1");
    EXPECT_EQ(text, L"<FDT><CommunicationError xmlns=\"x-schema:FDTDataTypesSchema.xml\" "
                    L"communicationError=\"abort\" tag=\"T1\"/></FDT>");
    EXPECT_TRUE(IsCommunicationErrorDocument(text));
    // The familiar prefix does not help when it stands for another namespace.
    EXPECT_FALSE(IsCommunicationErrorDocument(L"<fdt:CommunicationError xmlns:fdt='other'/>"));
    // Text that is not XML is an error and not simply a "no".
    EXPECT_EQ(ERROR_OF(IsCommunicationErrorDocument(L"text")), 526);
}

TEST(SchemaVersion, TakesTheMinorDigitsOneByOne)
{
    // Minor digits fill three places from the left, and missing ones become 0.
    EXPECT_EQ(SchemaVersion::Parse(L"1.21"), (SchemaVersion{1, {2, 1, 0}}));
    // The major number ends at the first dot and the minor part begins after the last, so the 2 is
    // passed over. Of "1x34" the x counts as 0 and the 4 no longer fits.
    EXPECT_EQ(SchemaVersion::Parse(L"10.2.1x34"), (SchemaVersion{10, {1, 0, 3}}));
    EXPECT_EQ(ERROR_OF(SchemaVersion::Parse(L"12")), 573);
    // With a dot but no major number, the error is 550, the number that standard C++ exceptions
    // get.
    EXPECT_EQ(ERROR_OF(SchemaVersion::Parse(L".5")), 550);
}

} // namespace
