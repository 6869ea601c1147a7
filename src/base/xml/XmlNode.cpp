/*
 * Wraps a pointer to an MSXML node in query, read and edit operations; copies of a wrapper share
 * the node, which is why const methods can change the tree. Queries run as written and, if MSXML
 * fails them, once more in reworded form. Creation goes through one helper that makes a node in
 * the document of its neighbour, and insertion of children goes through InsertBefore. A prefix is
 * resolved from the declarations around the node, then from those at the document's root, then
 * from the common FDT table. Nodes that were not found come back empty and have to be tested
 * before use.
 */
#include "base/xml/XmlNode.h"

#include "base/errors/BaseException.h"
#include "base/xml/Msxml.h"
#include "base/xml/NamespaceManager.h"
#include "base/xml/XmlWriter.h"

#include <cwctype>

namespace {

DOMNodeType TypeOf(const CXMLNode& node)
{
    DOMNodeType type = NODE_INVALID;
    CheckResult(node.Get()->get_nodeType(&type));
    return type;
}

// Node lists and attribute maps are walked alike.
template <class Collection>
std::vector<CXMLNode> ToVector(const ComPtr<Collection>& collection)
{
    std::vector<CXMLNode> nodes;
    for (ComPtr<IXMLDOMNode> node; collection && collection->nextNode(&node) == S_OK && node;)
        nodes.emplace_back(node);
    return nodes;
}

bool IsNameCharacter(wchar_t character)
{
    // The colon is included, so a prefix and its name stay in one token.
    return std::iswalnum(character) || std::wstring_view(L"_-.:").find(character) != std::wstring_view::npos;
}

// Turns every "@p:name" into a test of the name as written.
std::wstring MatchAttributesAsWritten(std::wstring_view query)
{
    std::wstring result;
    for (size_t start = 0, end = 0; start < query.size(); start = end) {
        end = start + 1;
        // A quoted literal is one token and is copied unchanged: "//a[@p:b='@x:y']" becomes
        // "//a[attribute('p:b')='@x:y']". If the quote is never closed, find gives npos and the
        // rest of the query is the literal.
        if (query[start] == L'\'' || query[start] == L'"')
            end = std::min(query.find(query[start], end), query.size() - 1) + 1;
        while (query[start] == L'@' && end < query.size() && IsNameCharacter(query[end]))
            ++end;
        const std::wstring_view token = query.substr(start, end - start);
        if (token.starts_with(L'@') && token.find(L':') != token.npos)
            result.append(L"attribute('").append(token.substr(1)).append(L"')");
        else
            result += token;
    }
    return result;
}

// Windows matches an undeclared attribute prefix as written, where Wine fails the query. Wine is asked again in other
// words, so that Windows only ever sees the query as the caller wrote it.
template <class Run>
void RunQuery(std::wstring_view query, Run run)
{
    HRESULT result = run(ToBstr(query));
    // Other errors are not retried, and neither is a query that the rewording leaves as it was;
    // both fail with the first result.
    if (result == E_FAIL)
        if (const std::wstring reworded = MatchAttributesAsWritten(query); reworded != query)
            result = run(ToBstr(reworded));
    CheckResult(result);
}

std::wstring PrefixOf(std::wstring_view name)
{
    const size_t colon = name.find(L':');
    return colon == name.npos ? std::wstring() : std::wstring(name.substr(0, colon));
}

CXMLNode FindAttributeNode(const CXMLNode& element, std::wstring_view name)
{
    for (const CXMLNode& attribute : element.Attributes())
        if (attribute.Name() == name)
            return attribute;
    return {};
}

// The namespace that a prefix, or the lack of one, stands for at an element.
std::optional<std::wstring> FindNamespaceInScope(CXMLNode element, const std::wstring& prefix)
{
    // Climbs from the element to its ancestors, so the nearest answer wins. The document node or a
    // missing parent ends the climb.
    for (; element && element.IsElement(); element = element.Parent()) {
        // An element that uses the prefix already tells its namespace. An empty one is an answer
        // as well: it differs from nullopt, which lets the caller look elsewhere.
        if (PrefixOf(element.Name()) == prefix)
            return element.NamespaceUri();
        if (const CXMLNode declaration = FindAttributeNode(element, prefix.empty() ? L"xmlns" : L"xmlns:" + prefix))
            return declaration.Text();
        // Wine leaves some declarations out of the attributes, but gives them when asked by name.
        _variant_t uri;
        if (!prefix.empty() &&
            ComPtr<IXMLDOMElement>(element.Get())->getAttribute(ToBstr(L"xmlns:" + prefix), &uri) == S_OK)
            return ToText(uri.bstrVal);
    }
    return std::nullopt;
}

// A node that is not attached yet counts on the declarations of the document that it will join.
std::optional<std::wstring> FindDeclaredNamespace(const CXMLNode& node, const std::wstring& prefix)
{
    const auto uri = FindNamespaceInScope(node, prefix);
    return uri ? uri : FindNamespaceInScope(node.Root(), prefix);
}

std::wstring ResolvePrefix(const CXMLNode& node, const std::wstring& prefix)
{
    // The common table is the last resort. An empty prefix without a declaration means no
    // namespace, while any other prefix must resolve.
    std::wstring uri = FindDeclaredNamespace(node, prefix).value_or(std::wstring(GetFdtCommonNamespace(prefix)));
    if (uri.empty() && !prefix.empty())
        throw CBaseException(EError::InvalidArgument, L"Undeclared prefix " + prefix);
    return uri;
}

CXMLNode CreateNode(const CXMLNode& neighbour, DOMNodeType type, std::wstring_view name, std::wstring_view namespaceUri)
{
    const ComPtr<IXMLDOMDocument> document(neighbour.Document().Get());
    ComPtr<IXMLDOMNode> node;
    CheckResult(document->createNode(_variant_t(static_cast<long>(type)), ToBstr(name), ToBstr(namespaceUri), &node));
    if (!node)
        throw CBaseException(EError::UnknownError, L"Fail to create new XML node.");
    return CXMLNode(node);
}

void AddPrefixedAttribute(const CXMLNode& element, std::wstring_view name, std::wstring_view value)
{
    const std::wstring prefix = PrefixOf(name);
    const std::wstring uri = ResolvePrefix(element, prefix);
    // Undeclared here means that the URI came from the common table, so the declaration is written
    // to this element. The xmlns prefix takes the direct branch of SetAttribute and does not come
    // back here.
    if (!FindDeclaredNamespace(element, prefix))
        element.SetAttribute(L"xmlns:" + prefix, uri);
    const CXMLNode attribute = CreateNode(element, NODE_ATTRIBUTE, name, uri);
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckResult(element.Get()->get_attributes(&attributes));
    ComPtr<IXMLDOMNode> added;
    CheckResult(attributes->setNamedItem(attribute.Get(), &added));
    attribute.SetText(value);
}

} // namespace

CXMLNode CXMLNode::Select(std::wstring_view query) const
{
    ComPtr<IXMLDOMNode> node;
    RunQuery(query, [&](BSTR text) { return m_node->selectSingleNode(text, &node); });
    return CXMLNode(node);
}

std::vector<CXMLNode> CXMLNode::SelectAll(std::wstring_view query) const
{
    ComPtr<IXMLDOMNodeList> nodes;
    RunQuery(query, [&](BSTR text) { return m_node->selectNodes(text, &nodes); });
    return ToVector(nodes);
}

CXMLNode CXMLNode::SelectWhere(std::wstring_view query, std::wstring_view attribute, std::wstring_view value) const
{
    // The value is compared here and not built into the query, so it may hold quotes. A missing
    // attribute matches no value, not even an empty one.
    for (const CXMLNode& node : SelectAll(query))
        if (node.FindAttribute(attribute) == value)
            return node;
    return {};
}

std::optional<std::wstring> CXMLNode::SelectText(std::wstring_view query) const
{
    const CXMLNode node = Select(query);
    // Tells a missing node from one whose text is empty.
    return node ? std::optional(node.Text()) : std::nullopt;
}

bool CXMLNode::IsElement() const
{
    return TypeOf(*this) == NODE_ELEMENT;
}

std::wstring CXMLNode::Name() const
{
    return ReadDomText(m_node, &IXMLDOMNode::get_nodeName);
}

std::wstring CXMLNode::BaseName() const
{
    const std::wstring name = Name();
    // Without a colon find gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.find(L':') + 1);
}

std::wstring CXMLNode::NamespaceUri() const
{
    return ReadDomText(m_node, &IXMLDOMNode::get_namespaceURI);
}

std::wstring CXMLNode::Text() const
{
    if (TypeOf(*this) != NODE_ATTRIBUTE)
        return ReadDomText(m_node, &IXMLDOMNode::get_text);
    _variant_t value;
    CheckResult(m_node->get_nodeValue(&value));
    return value.vt == VT_BSTR ? ToText(value.bstrVal) : std::wstring();
}

std::wstring CXMLNode::Xml() const
{
    // Wine declares inherited namespaces only in a copy.
    const bool inherits = IsElement() && Parent() && Parent().IsElement();
    return ReadDomText(inherits ? Clone().Get() : m_node, &IXMLDOMNode::get_xml);
}

CXMLNode CXMLNode::Document() const
{
    // MSXML gives a document no owner document, so the document stands for itself.
    if (TypeOf(*this) == NODE_DOCUMENT)
        return *this;
    ComPtr<IXMLDOMDocument> document;
    CheckResult(m_node->get_ownerDocument(&document));
    return CXMLNode(ComPtr<IXMLDOMNode>(document));
}

CXMLNode CXMLNode::Root() const
{
    ComPtr<IXMLDOMElement> root;
    CheckResult(ComPtr<IXMLDOMDocument>(Document().Get())->get_documentElement(&root));
    return root ? CXMLNode(ComPtr<IXMLDOMNode>(root)) : CXMLNode();
}

CXMLNode CXMLNode::Parent() const
{
    ComPtr<IXMLDOMNode> parent;
    CheckResult(m_node->get_parentNode(&parent));
    return CXMLNode(parent);
}

std::vector<CXMLNode> CXMLNode::ChildNodes() const
{
    ComPtr<IXMLDOMNodeList> nodes;
    CheckResult(m_node->get_childNodes(&nodes));
    return ToVector(nodes);
}

std::vector<CXMLNode> CXMLNode::Children() const
{
    std::vector<CXMLNode> nodes = ChildNodes();
    std::erase_if(nodes, [](const CXMLNode& node) { return !node.IsElement(); });
    return nodes;
}

std::vector<CXMLNode> CXMLNode::Attributes() const
{
    // Other node types have no attribute map, and the pointer would be null below.
    if (!IsElement())
        return {};
    ComPtr<IXMLDOMNamedNodeMap> map;
    CheckResult(m_node->get_attributes(&map));
    long count = 0;
    CheckResult(map->get_length(&count));
    std::vector<CXMLNode> attributes;
    for (long i = 0; i < count; ++i)
        if (ComPtr<IXMLDOMNode> attribute; map->get_item(i, &attribute) == S_OK)
            attributes.emplace_back(attribute);
    return attributes;
}

// A name without a prefix also finds a prefixed attribute: "Id" matches "fdt:Id", and the first
// such attribute wins. A plain "Id" is preferred, as it is asked for first.
std::optional<std::wstring> CXMLNode::FindAttribute(std::wstring_view name) const
{
    const ComPtr<IXMLDOMElement> element(m_node);
    // For a missing attribute MSXML returns S_FALSE and a null variant, so both are tested. The
    // pointer is null when this node is not an element.
    if (_variant_t value; element && element->getAttribute(ToBstr(name), &value) == S_OK && value.vt == VT_BSTR)
        return ToText(value.bstrVal);
    // What is left is a name that is written with a prefix, or a missing attribute.
    for (const CXMLNode& attribute : Attributes())
        if (const std::wstring written = attribute.Name();
            written == name || written.substr(written.find(L':') + 1) == name)
            return attribute.Text();
    return std::nullopt;
}

std::wstring CXMLNode::Attribute(std::wstring_view name) const
{
    return FindAttribute(name).value_or(L"");
}

const CXMLNode& CXMLNode::SetAttribute(std::wstring_view name, std::wstring_view value) const
{
    // Plain names and the xmlns and xml prefixes need no lookup of a namespace. Other prefixed
    // names change the attribute if it is there, or else create it in the namespace of its prefix.
    if (const std::wstring prefix = PrefixOf(name); prefix.empty() || prefix == L"xmlns" || prefix == L"xml") {
        const _variant_t text = ToVariant(ReplaceForbiddenXmlCharacters(value));
        CheckResult(ComPtr<IXMLDOMElement>(m_node)->setAttribute(ToBstr(name), text));
    } else if (const CXMLNode attribute = FindAttributeNode(*this, name)) {
        attribute.SetText(value);
    } else {
        AddPrefixedAttribute(*this, name, value);
    }
    return *this;
}

void CXMLNode::RemoveAttribute(std::wstring_view name) const
{
    const CXMLNode attribute = FindAttributeNode(*this, name);
    if (!attribute)
        return;
    // By namespace, because Wine does not find a prefixed attribute by its name.
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckResult(m_node->get_attributes(&attributes));
    ComPtr<IXMLDOMNode> removed;
    CheckResult(
        attributes->removeQualifiedItem(ToBstr(attribute.BaseName()), ToBstr(attribute.NamespaceUri()), &removed));
}

void CXMLNode::SetText(std::wstring_view text) const
{
    const std::wstring allowed = ReplaceForbiddenXmlCharacters(text);
    // On an element put_text replaces all its content, child elements included. Other nodes, such
    // as attributes, take their text as the node value.
    CheckResult(IsElement() ? m_node->put_text(ToBstr(allowed)) : m_node->put_nodeValue(ToVariant(allowed)));
}

CXMLNode CXMLNode::CreateElement(std::wstring_view name) const
{
    // The prefix is resolved at this node, because the new element is not yet part of the tree.
    return CreateElement(name, ResolvePrefix(*this, PrefixOf(name)));
}

CXMLNode CXMLNode::CreateElement(std::wstring_view name, std::wstring_view namespaceUri) const
{
    return CreateNode(*this, NODE_ELEMENT, name, namespaceUri);
}

CXMLNode CXMLNode::AppendElement(std::wstring_view name) const
{
    return AppendChild(CreateElement(name));
}

CXMLNode CXMLNode::AppendElement(std::wstring_view name, std::wstring_view namespaceUri) const
{
    return AppendChild(CreateElement(name, namespaceUri));
}

CXMLNode CXMLNode::AppendChild(const CXMLNode& child) const
{
    // An empty reference node means the end of the list.
    return InsertBefore(child, {});
}

CXMLNode CXMLNode::InsertBefore(const CXMLNode& child, const CXMLNode& before) const
{
    // Under Wine a node that is moved goes on pointing at the declarations of its old ancestors. A copy has its own.
    const bool attached = static_cast<bool>(child.Parent());
    // Callers must go on with the returned node: for an attached child it is the copy, and the
    // child passed in has left the tree.
    const CXMLNode node = attached ? child.Clone() : child;
    const _variant_t place = before ? _variant_t(static_cast<IUnknown*>(before.Get().GetInterfacePtr())) : _variant_t();
    ComPtr<IXMLDOMNode> inserted;
    // Inserting comes before removing, so a failure here leaves the original where it was.
    CheckResult(m_node->insertBefore(node.Get(), place, &inserted));
    if (attached)
        child.Remove();
    return node;
}

void CXMLNode::Remove() const
{
    ComPtr<IXMLDOMNode> removed;
    // The node must have a parent. It stays usable through this wrapper afterwards.
    CheckResult(Parent().Get()->removeChild(m_node, &removed));
}

CXMLNode CXMLNode::Clone() const
{
    ComPtr<IXMLDOMNode> copy;
    // The copy is deep and has no parent.
    CheckResult(m_node->cloneNode(VARIANT_TRUE, &copy));
    return CXMLNode(copy);
}
