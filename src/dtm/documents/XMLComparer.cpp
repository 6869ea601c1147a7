/*
 * Turns each tree into a multiset of texts, one per attribute, made of path, name and value, and
 * compares the two sets.
 */
#include "dtm/documents/XMLComparer.h"

#include "base/text/StringUtilities.h"

#include <set>

namespace {

using Entries = std::multiset<std::wstring>;

void AddAttributes(const CXMLNode& element, const std::wstring& path, Entries& entries)
{
    for (const CXMLNode& attribute : element.Attributes())
        if (const std::wstring name = attribute.Name(); !CStringUtilities::Contains(name, L"xmlns"))
            entries.insert(path + L'/' + name + L':' + attribute.Text());
}

void AddDescendants(const CXMLNode& element, const std::wstring& path, Entries& entries)
{
    for (const CXMLNode& child : element.Children()) {
        // An attribute id of 5 on B inside A, below the root, becomes "/A/B/id:5". The leading
        // slash keeps such entries apart from the root's own.
        const std::wstring childPath = path + L'/' + child.Name();
        AddAttributes(child, childPath, entries);
        AddDescendants(child, childPath, entries);
    }
}

// The root's name counts for its own attributes only.
Entries Collect(const CXMLNode& root)
{
    Entries entries;
    // Anything but an element, such as a document node, gives no entries, so two of them compare
    // as equal.
    if (root.IsElement()) {
        AddAttributes(root, root.Name(), entries);
        AddDescendants(root, L"", entries);
    }
    return entries;
}

} // namespace

bool CXMLComparer::Compare(const CXMLNode& first, const CXMLNode& second)
{
    return Collect(first) == Collect(second);
}
