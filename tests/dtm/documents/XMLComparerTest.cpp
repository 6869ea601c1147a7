/*
 * Pairs of small documents are compared, each with the expected verdict. Attribute values count
 * together with the elements they sit in, including how often they occur; sibling order, text,
 * comments, namespace declarations and elements without attributes do not.
 */
#include "dtm/documents/XMLComparer.h"

#include "base/xml/XmlLoader.h"

#include <gtest/gtest.h>

TEST(XMLComparer, OnlyAttributesAndTheirPathsCount)
{
    const struct
    {
        const wchar_t* first;
        const wchar_t* second;
        bool equal;
    } cases[] = {
        {L"<R><A a='1' b='2'/><B c='3'/></R>", L"<R><B c='3'/><A b='2' a='1'/></R>", true},
        {L"<R xmlns:p='u'><A a='1'>text</A><Bare/></R>", L"<Other><!--c--><A a='1'/></Other>", true},
        {L"<R a='1'/>", L"<Other a='1'/>", false},
        {L"<R><A><B a='1'/></A></R>", L"<R><A/><B a='1'/></R>", false},
        {L"<R><A a='1'/><A a='1'/></R>", L"<R><A a='1'/></R>", false},
        {L"<R a='x'/>", L"<R a='X'/>", false},
    };
    const auto load = [](const wchar_t* text) { return GetXMLLoader().LoadFromString(text).Root(); };
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(CXMLComparer::Compare(load(first), load(second)), equal) << first;
    // A missing node throws instead of counting as different.
    EXPECT_THROW(CXMLComparer::Compare(load(L"<R/>"), {}), _com_error);
}
