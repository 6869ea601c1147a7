/*
 * Makes a ViewData document from controls named in a request or found in one view of a layout. The
 * tag of a control decides its path: a number goes to the description builder as a parameter,
 * other text is looked up as a method. The finished text then passes through translation. An error
 * at any step is logged and gives the empty document, not a partial one.
 */
#include "model/views/ViewBuilder.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/language/Translator.h"
#include "base/log/Logger.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"
#include "model/methods/IMethod.h"
#include "model/methods/IOperations.h"

#include <algorithm>

namespace {

// Replaces text keys in braces. A value is the user's or the device's own text, never a key.
std::wstring Translate(std::wstring viewData)
{
    // Spares the parsing when no attribute starts with a brace: label="{KEY}" goes on to
    // translation, label="a {KEY}" alone does not.
    if (viewData.find(L"=\"{") == std::wstring::npos)
        return viewData;

    const CXMLNode document = GetXMLLoader().LoadFromString(viewData);
    std::vector<std::pair<CXMLNode, std::wstring>> values;
    for (const CXMLNode& control : document.SelectAll(L"//ControlData[@value]"))
        values.emplace_back(control, control.Attribute(L"value"));
    CTranslator::TranslateAttributeValues(document);
    // Translation goes over the whole document, values included. Putting the saved ones back keeps
    // a value such as "{abc}" as it was.
    for (const auto& [control, value] : values)
        control.SetAttribute(L"value", value);
    return document.Xml();
}

// Lets fill add its content to the ViewData element and keeps the error handling for both kinds of
// request in one place.
template <class Fill>
std::wstring BuildViewData(Fill fill)
{
    try {
        CXMLWriter xml;
        fill(xml.AddElement(L"ViewData"));
        return Translate(xml.GetXml());
    } catch (...) {
        LogError(L"Error in GetViewData()", CBaseException::FromCurrentException().Format(L"%s %m %d"));
        return CViewBuilder::kEmptyViewData;
    }
}

} // namespace

std::vector<CXMLNode> SelectListedControls(std::wstring_view request)
{
    return GetXMLLoader().LoadFromString(request, true).SelectAll(L"/ListOfControls/Control");
}

CXMLNode FindView(const CXMLNode& layout, uint32_t viewId)
{
    return layout.SelectWhere(L"//UILayoutDescription/ApplicationArea/GenericView", L"viewId", std::to_wstring(viewId));
}

std::vector<CXMLNode> SelectViewControls(const CXMLNode& view)
{
    // The leading dot keeps the search inside this view; without it, XPath would search the whole
    // document and return the controls of other views too.
    return view ? view.SelectAll(L".//*[@tag]") : std::vector<CXMLNode>();
}

std::optional<ParameterId> GetParameterOfControl(const CXMLNode& control)
{
    // Tag "1042" gives parameter 1042; a method's name gives nothing, which sends WriteControl to
    // the method path.
    return TryParseNumber<uint32_t>(control.Attribute(L"tag"));
}

std::wstring CViewBuilder::GetViewData(std::wstring_view request) const
{
    return BuildViewData([&](CXMLWriter& xml) {
        const std::vector<CXMLNode> controls = SelectListedControls(request);
        // One flag for the whole request: true as soon as one control has a pre-edit action, false
        // for an empty list.
        xml.SetAttribute(L"preEditActionFlag",
                         std::ranges::any_of(controls, [&](const auto& control) { return HasPreEditAction(control); }));
        for (const CXMLNode& control : controls)
            WriteControl(control, true, xml);
    });
}

std::wstring CViewBuilder::GetViewData(std::wstring_view layout, uint32_t viewId) const
{
    return BuildViewData([&](CXMLWriter& xml) {
        for (const CXMLNode& control : SelectViewControls(FindView(GetXMLLoader().LoadFromString(layout), viewId))) {
            // Only a layout that says so disables a control; an empty text counts as enabled.
            const std::wstring enabled = control.Attribute(L"enabled");
            WriteControl(control, enabled.empty() || CConversions::to_bool(enabled), xml);
        }
    });
}

bool CViewBuilder::HasPreEditAction(const CXMLNode& control) const
{
    const auto id = GetParameterOfControl(control);
    // An unknown identifier, or a parameter that is not primitive, counts as having no action.
    const auto* parameter = id && m_memory.HasParameter(*id) ? m_memory.Find<CPrimitiveParameter>(*id) : nullptr;
    return parameter && parameter->GetPreEditAction() != 0;
}

void CViewBuilder::WriteControl(const CXMLNode& control, bool enabled, CXMLWriter& xml) const
{
    if (const auto id = GetParameterOfControl(control))
        xml.AddXml(m_descriptions.GetParameterDescription(m_memory, *id, enabled));
    else
        WriteMethod(control.Attribute(L"tag"), xml);
}

void CViewBuilder::WriteMethod(const std::wstring& name, CXMLWriter& xml) const
{
    // Pictures have an empty tag.
    const IMethod* method = m_operations && !name.empty() ? m_operations->GetMethodByName(name) : nullptr;
    // Nothing is written for a picture, an unknown name or a model without methods, so the answer
    // can have fewer elements than the request has controls.
    if (!method)
        return;
    // The closing MoveToParent returns to ViewData, so that the next control becomes a sibling of
    // this one.
    xml.AddElement(L"ControlData")
        .SetAttribute(L"tag", name)
        .SetAttribute(L"label", TranslateText(method->GetLabel()))
        .SetAttribute(L"name", L"")
        .SetAttribute(L"tooltip", method->GetHelp().empty() ? L"" : TranslateText(method->GetHelp()))
        .SetAttribute(L"onlineMethod", true)
        .MoveToParent();
}
