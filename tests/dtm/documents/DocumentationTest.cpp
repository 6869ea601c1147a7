/*
 * Builds a documentation step by step and compares the XML with the order the schema asks for.
 * Create comes first; after it, pushing and popping move the current list, and units and ranges go
 * to a variable already added to that list.
 */
#include "dtm/documents/Documentation.h"

#include "tests/dtm/documents/Outline.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

TEST(Documentation, KeepsTheOrderOfTheSchema)
{
    CDocumentation documentation;
    documentation.Create(L"Title", L"n", L"v", L"1", L"d", L"first name");
    documentation.SetTopListName(L"Top");
    // Nothing has been pushed, so this does nothing and "plain" still lands in the top list.
    documentation.PopVariableList();
    documentation.AddDocumentVariable(L"plain", L"a<b");
    // An empty unit and a range without bounds write no element.
    documentation.AddUnit(L"");
    documentation.AddRange(L"", L"");
    documentation.PushVariableList(L"A");
    documentation.AddDocumentVariable(L"x", L"1.5", FdtStatusFlag::Ok);
    // One bound is enough to write both; the missing one gets an empty number.
    documentation.AddRange(L"0", L"");
    documentation.AddUnit(L"V");
    documentation.PopVariableList();
    // Lists go ahead of variables, so A and B stand before "plain", which was added first.
    documentation.PushVariableList(L"B");

    const std::wstring text = documentation.GetXML();
    EXPECT_EQ(
        Outline(text),
        L"FDT[title=Title](fdt:VersionInformation[name=n vendor=v version=1 date=d] DocumentVariables[fdt:name=Top]("
        L"DocumentVariables[fdt:name=A](DocumentVariable[fdt:name=x fdt:display=1.5 fdt:statusFlag=ok]("
        L"fdt:Unit(fdt:EnumeratorVariable(fdt:Variable(fdt:EnumeratorEntry[index=1 name=V]))) "
        L"fdt:Ranges(fdt:Range(fdt:LowerRange(fdt:NumberData[number=0]) fdt:UpperRange(fdt:NumberData[number=]))))) "
        L"DocumentVariables[fdt:name=B] DocumentVariable[fdt:name=plain fdt:display=a<b]))");
    EXPECT_EQ(GetXMLLoader().LoadFromString(text).Select(L"//DocumentVariable").NamespaceUri(),
              L"x-schema:DTMDocumentationSchema.xml");
}

TEST(Documentation, RefusesAStepThatHasNothingToAddTo)
{
    CDocumentation documentation;
    documentation.PopVariableList();
    EXPECT_EQ(documentation.GetXML(), L"");
    EXPECT_EQ(ERROR_OF(documentation.PushVariableList(L"A")), 528);
    EXPECT_EQ(ERROR_OF(documentation.AddDocumentVariable(L"x", L"")), 528);

    documentation.Create(L"", L"", L"", L"", L"", L"");
    documentation.AddDocumentVariable(L"x", L"");
    documentation.PushVariableList(L"A");
    // The new list has no variable yet, and x in the outer list does not count.
    EXPECT_EQ(ERROR_OF(documentation.AddUnit(L"V")), 528);
    EXPECT_EQ(ERROR_OF(documentation.AddRange(L"", L"")), 528);
}
