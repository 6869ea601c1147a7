// A handle on a document, element, attribute or text of an MSXML tree. Copies refer to the same node and keep its
// document alive. One thread at a time may use a document.
//
// Queries are XSL patterns: positions count from 0, "//" searches the whole document, a name without prefix also
// matches in a default namespace, and a prefix that the document lacks finds nothing. Never splice a value into a
// query: use SelectWhere. A union stands at the top, as in "(//a|//b)"; Wine crashes on a query that it cannot parse.
//
// A handle may be empty, as after a query that found nothing. Using an empty one throws the COM error E_POINTER.
#pragma once

#include "base/xml/Msxml.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CXMLNode
{
public:
    CXMLNode() = default;
    explicit CXMLNode(ComPtr<IXMLDOMNode> node) : m_node(std::move(node)) {}

    explicit operator bool() const { return m_node.GetInterfacePtr() != nullptr; }
    const ComPtr<IXMLDOMNode>& Get() const { return m_node; }

    // The first match, or an empty handle.
    CXMLNode Select(std::wstring_view query) const;
    std::vector<CXMLNode> SelectAll(std::wstring_view query) const;
    // The first match that has the attribute with exactly this value, or an empty handle.
    CXMLNode SelectWhere(std::wstring_view query, std::wstring_view attribute, std::wstring_view value) const;
    // The Text of the first match.
    std::optional<std::wstring> SelectText(std::wstring_view query) const;

    bool IsElement() const;
    // The name as written, and without its prefix.
    std::wstring Name() const;
    std::wstring BaseName() const;
    std::wstring NamespaceUri() const;
    // An attribute's value as it stands, or an element's text content without the white space around it.
    std::wstring Text() const;
    // The node as XML that parses on its own: inherited namespaces are declared in it.
    std::wstring Xml() const;

    CXMLNode Document() const;
    // The document element of the node's document.
    CXMLNode Root() const;
    CXMLNode Parent() const;
    // Child nodes of every kind, and the elements among them.
    std::vector<CXMLNode> ChildNodes() const;
    std::vector<CXMLNode> Children() const;
    // Namespace declarations may be among them.
    std::vector<CXMLNode> Attributes() const;

    // The attribute with this name, or else the first with this base name: both "fdt:tag" and "tag" find fdt:tag.
    std::optional<std::wstring> FindAttribute(std::wstring_view name) const;
    // Empty when it is missing.
    std::wstring Attribute(std::wstring_view name) const;

    // Setters replace characters that XML forbids. A prefix in a new name stands for the namespace that it has at
    // this node, or else for the common FDT namespace of that prefix; an element without one joins the default
    // namespace. So what is made by name is found by that name, also after saving and loading.
    const CXMLNode& SetAttribute(std::wstring_view name, std::wstring_view value) const;
    void RemoveAttribute(std::wstring_view name) const;
    void SetText(std::wstring_view text) const;
    // A new element that is meant to go below this node but is not attached yet.
    CXMLNode CreateElement(std::wstring_view name) const;
    CXMLNode CreateElement(std::wstring_view name, std::wstring_view namespaceUri) const;
    // Creates an element as the last child and returns it.
    CXMLNode AppendElement(std::wstring_view name) const;
    CXMLNode AppendElement(std::wstring_view name, std::wstring_view namespaceUri) const;

    // These move the child, also out of another document. An empty `before` appends. Go on with the handle that they
    // return: a child that had a parent arrives as a copy.
    CXMLNode AppendChild(const CXMLNode& child) const;
    CXMLNode InsertBefore(const CXMLNode& child, const CXMLNode& before) const;
    // Takes the node out of its parent.
    void Remove() const;
    // A deep copy without a parent.
    CXMLNode Clone() const;

private:
    ComPtr<IXMLDOMNode> m_node;
};
