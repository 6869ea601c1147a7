/*
 * Reads and changes nodes found by a query, on top of CXMLNode. The getters find their target with
 * SelectOrSelf and hand a failed lookup to Missing, which either throws or answers with an empty
 * string. The functions that remove or replace a node check first that it has a parent, and the
 * ones that insert work out a position and leave the move to CXMLNode. Nothing is kept between
 * calls: the state is the document behind the handles.
 */
#include "base/xml/XmlUtilities.h"

#include "base/errors/Guard.h"

#include <algorithm>
#include <set>

namespace {

// The default argument is evaluated at the call, so the exception carries the caller's position. A
// helper that calls this for someone else has to pass its own `where` on, as SelectOrSelf does.
void Require(bool condition, std::source_location where = std::source_location::current())
{
    if (!condition)
        throw CBaseException(EError::InvalidArgument, {}, where);
}

bool HasParent(const CXMLNode& node)
{
    return node && node.Parent();
}

CXMLNode SelectOrSelf(const CXMLNode& node, std::wstring_view query,
                      std::source_location where = std::source_location::current())
{
    Require(static_cast<bool>(node), where);
    return query.empty() ? node : node.Select(query);
}

std::wstring Missing(bool mandatory, EError code, std::wstring_view details,
                     std::source_location where = std::source_location::current())
{
    if (mandatory)
        throw CBaseException(code, details, where);
    return {};
}

} // namespace

namespace CXMLUtilities {

std::wstring GetNodeValue(const CXMLNode& node, std::wstring_view query, bool mandatory)
{
    const CXMLNode selected = SelectOrSelf(node, query);
    if (!selected)
        return Missing(mandatory, EError::InvalidXPath, query);
    // An element is refused with a type mismatch, so the query has to go down to the value itself,
    // as in "a/@b" or "a/text()".
    if (selected.IsElement())
        CheckResult(DISP_E_TYPEMISMATCH);
    return selected.Text();
}

void SetNodeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view value)
{
    // Unlike in SetAttributeValue, an empty query is no shorthand for the node itself here.
    if (const CXMLNode selected = node ? node.Select(query) : CXMLNode())
        selected.SetText(value);
}

std::wstring GetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, bool mandatory)
{
    const CXMLNode element = SelectOrSelf(node, query);
    // A query that hits an attribute or a text counts as one that found nothing.
    if (!element || !element.IsElement())
        return Missing(mandatory, EError::InvalidXPath, query);
    const auto value = element.FindAttribute(name);
    return value ? *value : Missing(mandatory, EError::MissingAttribute, name);
}

void SetAttributeValue(const CXMLNode& node, std::wstring_view query, std::wstring_view name, std::wstring_view value)
{
    // Only a query without a match is passed over in silence: SelectOrSelf throws when the node
    // itself is empty.
    if (const CXMLNode element = SelectOrSelf(node, query))
        element.SetAttribute(name, value);
}

void RemoveXMLAttribute(const CXMLNode& element, std::wstring_view name)
{
    Require(element && element.IsElement());
    // An error that the guard reports comes out as InvalidArgument, whatever its own code was.
    Require(!GuardKeep([&] { element.RemoveAttribute(name); }).HasError());
}

void RemoveXMLElement(const CXMLNode& node)
{
    Require(HasParent(node));
    node.Remove();
}

void ReplaceXMLElement(const CXMLNode& oldNode, const CXMLNode& newNode)
{
    Require(HasParent(oldNode) && newNode);
    const CXMLNode parent = oldNode.Parent();
    if (parent.IsElement()) {
        // The old node marks the position, so it may go only after the new one is in.
        parent.InsertBefore(newNode, oldNode);
        oldNode.Remove();
    } else {
        // A document cannot have two roots, not even for a moment.
        oldNode.Remove();
        // With the old root gone nothing marks its place, so the new one goes behind whatever else
        // stands at the top, such as comments.
        parent.AppendChild(newNode);
    }
}

CXMLNode InsertChildNode(const CXMLNode& parent, const CXMLNode& child, bool clone, bool asFirst)
{
    // ChildNodes rather than Children, so that "first" is also ahead of a leading text or comment.
    // Without children `before` stays empty, which appends.
    const std::vector<CXMLNode> siblings = asFirst ? parent.ChildNodes() : std::vector<CXMLNode>();
    return parent.InsertBefore(clone ? child.Clone() : child, siblings.empty() ? CXMLNode() : siblings.front());
}

CXMLNode InsertChildNodeAt(const CXMLNode& node, std::wstring_view query, const CXMLNode& child, bool clone,
                           bool asFirst)
{
    return InsertChildNode(node.Select(query), child, clone, asFirst);
}

// Stops at the first child element that is not in the list and inserts there. With the names a and
// b and the children a, b, c, a, the new child goes before c; the last a is not looked at.
CXMLNode InsertChildInSchemaOrder(const CXMLNode& parent, const CXMLNode& child,
                                  std::span<const std::wstring_view> precedingNames)
{
    // Only elements count: a comment in a template must not end the leading run.
    for (const CXMLNode& sibling : parent.Children())
        if (!std::ranges::count(precedingNames, sibling.Name()) &&
            !std::ranges::count(precedingNames, sibling.BaseName()))
            return parent.InsertBefore(child, sibling);
    return parent.AppendChild(child);
}

CXMLNode FindOrAppendChild(const CXMLNode& parent, std::wstring_view name)
{
    // The name serves as a query and as the name of the new element, so it must be a plain name
    // and not a path.
    const CXMLNode child = parent.Select(name);
    return child ? child : parent.AppendElement(name);
}

bool NodeExists(const CXMLNode& node, std::wstring_view query)
{
    return node && node.Select(query);
}

CXMLNode CloneNode(const CXMLNode& source, std::wstring_view newName)
{
    Require(static_cast<bool>(source));
    if (newName.empty())
        return source.Clone();
    // Only the name changes; the element stays in the namespace of the source.
    const CXMLNode copy = source.CreateElement(newName, source.NamespaceUri());
    // The copy has the declaration for its own prefix only, and Windows does not let a declaration be written twice.
    std::set<std::wstring> declared{L"xml"};
    if (const size_t colon = newName.find(L':'); colon != newName.npos)
        declared.emplace(newName.substr(0, colon));
    for (const CXMLNode& attribute : source.Attributes()) {
        const std::wstring name = attribute.Name();
        if (name.starts_with(L"xmlns"))
            continue;
        // The insert succeeds only for a prefix not seen before, so p:a and p:b declare p once.
        // The declaration goes in ahead of the attribute that needs it.
        if (const size_t colon = name.find(L':'); colon != name.npos && declared.insert(name.substr(0, colon)).second)
            copy.SetAttribute(L"xmlns:" + name.substr(0, colon), attribute.NamespaceUri());
        copy.SetAttribute(name, attribute.Text());
    }
    // Appending moves a node, so without the clone the source would lose its children.
    for (const CXMLNode& child : source.ChildNodes())
        copy.AppendChild(child.Clone());
    return copy;
}

} // namespace CXMLUtilities
