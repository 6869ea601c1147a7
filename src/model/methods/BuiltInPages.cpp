#include "model/methods/BuiltInPages.h"

#include "base/language/LanguageSupport.h"
#include "base/text/NumberParser.h"
#include "base/text/StringUtilities.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/MethodPageNodes.h"
#include "model/methods/MethodEnvironment.h"
#include "model/methods/MethodExceptions.h"
#include "model/methods/MethodVariableVM.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/ParameterDescriptionBuilder.h"
#include "model/parameters/Parameters.h"

#include <algorithm>

namespace {

constexpr wchar_t kTemplate[] = L"<MethodPage><UILayoutDescription/><ControlData/><Response/></MethodPage>";
constexpr wchar_t kTextTag[] = L"static_control";
constexpr wchar_t kOk[] = L"ok";
constexpr wchar_t kCancel[] = L"cancel";

constexpr uint32_t kViewId = 1;
constexpr uint32_t kCaptionId = 1;
constexpr uint32_t kTextId = 2;
constexpr uint32_t kFirstControlId = 3;
constexpr uint32_t kFirstOptionId = 10;
constexpr int32_t kTextWidth = 400;
constexpr int32_t kTextHeight = 100;
constexpr int32_t kLineHeight = 20;
// The controls of this group stand side by side.
constexpr int32_t kButtonRow = 1;

constexpr std::pair<std::wstring_view, EAnswer> kAnswers[] = {
    {kCancel, EAnswer::Cancel}, {kOk, EAnswer::Ok}, {L"yes", EAnswer::Yes}, {L"No", EAnswer::No}};

std::wstring GetReferenceText(std::wstring_view reference, IdentifierList ids, const PageContext& context)
{
    const auto position = TryParseNumber<uint32_t>(reference);
    if (!position) {
        if (const CParameterBase* variable = context.variables.GetParameterByName(reference))
            return variable->GetEngineeringValue();
    } else if (*position < ids.size()) {
        const IVirtualMemory& online = context.environment.parameters.GetMemory(EMemoryId::Online);
        if (const auto* parameter = online.Find<CPrimitiveParameter>(ids[*position])) {
            const auto* choice = dynamic_cast<const CEnumParameter*>(parameter);
            return choice ? TranslateText(choice->GetCurrentValueLabel()) : parameter->GetEngineeringValue();
        }
    }
    throw invalid_message_exception();
}

// A page being written. It starts with the caption.
class CPageDocument
{
public:
    CPageDocument(const PageContext& context, std::wstring_view message, IdentifierList ids)
        : m_message(ExpandMessage(message, ids, context)), m_document(GetXMLLoader().LoadFromString(kTemplate)),
          m_layout(m_document)
    {
        if (m_message.starts_with(L'\n'))
            m_message.erase(0, 1);
        m_view = m_layout.WriteGenericView(kViewId, MethodPageNodes::ELayout::SingleColumn, false, 0);
        m_layout.WriteFdtCaptionControl(kCaptionId, CStringUtilities::Trim(TranslateText(context.titleKey)));
    }

    int32_t CountLines() const { return static_cast<int32_t>(std::ranges::count(m_message, L'\n')) + 1; }
    void JoinButtonRow() { m_layout.WriteGroupType(kButtonRow); }
    CXMLNode Response() const { return m_document.Select(L"//Response"); }
    std::wstring GetXml() const { return m_document.Xml(); }

    // The message as the data of a text area.
    void WriteMessage(int32_t height)
    {
        m_layout.WriteFdtStaticTextControl(kTextId, kTextTag, {});
        m_layout.WriteControlSize(kTextWidth, height);
        ControlData().SetAttribute(L"tag", kTextTag).SetAttribute(L"label", m_message);
    }

    // The message as a label, which leaves the page's one ControlData to an input control.
    void WritePrompt() { m_layout.WriteFdtStaticTextControl(kTextId, kTextTag, m_message); }

    void WriteInput(CParameterBase& variable)
    {
        const ParameterId id = variable.GetIdentifier();
        const std::wstring tag = std::to_wstring(id.value);
        if (variable.GetValueWrapper().IsNumeric()) {
            m_view.AppendElement(L"FdtNumericControl")
                .SetAttribute(L"controlId", std::to_wstring(kFirstControlId))
                .SetAttribute(L"label", variable.GetName())
                .SetAttribute(L"tag", tag);
        } else {
            m_layout.WriteFdtTextControl(kFirstControlId, tag, variable.GetName(), 0);
        }
        const std::wstring description = CParameterDescriptionBuilder().Describe(variable, true);
        CXMLUtilities::ReplaceXMLElement(ControlData(), GetXMLLoader().LoadFromString(description).Root());
        ControlData().SetAttribute(L"modified", L"0").SetAttribute(L"label", {});
    }

    void WriteButton(uint32_t controlId, std::wstring_view tag, std::wstring_view label)
    {
        m_layout.WriteFdtButtonControl(controlId, tag, label, 0);
        JoinButtonRow();
    }

    void WriteOkAndCancel(uint32_t firstControlId)
    {
        WriteButton(firstControlId, kOk, TranslateText(L"METHOD_LABEL_OK"));
        WriteButton(firstControlId + 1, kCancel, TranslateText(L"METHOD_LABEL_CANCEL"));
        Response().SetAttribute(L"clicked", kOk);
    }

private:
    CXMLNode ControlData() const { return m_document.Select(L"//ControlData"); }

    std::wstring m_message;
    CXMLNode m_document;
    MethodPageNodes m_layout;
    CXMLNode m_view;
};

} // namespace

std::wstring ExpandMessage(std::wstring_view message, IdentifierList ids, const PageContext& context)
{
    std::wstring text;
    for (;;) {
        const size_t open = message.find(L'{', message.find(L'%'));
        const size_t close = message.find(L'}', open);
        if (close == std::wstring_view::npos)
            return text.append(message);
        // The reference starts at the last "%" before the brace; earlier ones are plain text.
        text += message.substr(0, message.rfind(L'%', open));
        text += ToDocumentText(GetReferenceText(message.substr(open + 1, close - open - 1), ids, context));
        message.remove_prefix(close + 1);
    }
}

PageResponse PageResponse::Parse(std::wstring_view document)
{
    const CXMLNode page = GetXMLLoader().LoadFromString(document);
    PageResponse response{.clicked = page.SelectText(L"//Response/@clicked").value_or(L""),
                          .value = page.SelectText(L"//Response/Value/@value").value_or(L"")};
    const auto button = page.SelectText(L"//@clicked");
    for (const auto& [text, answer] : kAnswers) {
        if (button == text)
            response.answer = answer;
    }
    return response;
}

CBuiltInAcknowledge::CBuiltInAcknowledge(const PageContext& context, std::wstring_view message, IdentifierList ids)
{
    CPageDocument page(context, message, ids);
    page.WriteMessage(kTextHeight);
    page.WriteOkAndCancel(kFirstControlId);
    m_xml = page.GetXml();
}

CBuiltInSelectFromMenu::CBuiltInSelectFromMenu(const PageContext& context, std::wstring_view message,
                                               IdentifierList ids, std::wstring_view options)
    : m_options(CStringUtilities::Split(options, L";"))
{
    std::erase(m_options, L"");
    CPageDocument page(context, message, ids);
    page.WriteMessage(kTextHeight);
    uint32_t controlId = kFirstOptionId;
    for (const std::wstring& option : m_options)
        page.WriteButton(controlId++, option, option);
    page.Response().SetAttribute(L"clicked", m_options.empty() ? L"" : m_options.front());
    m_xml = page.GetXml();
}

int32_t CBuiltInSelectFromMenu::GetSelection(const PageResponse& response) const
{
    const auto chosen = std::ranges::find(m_options, response.clicked);
    return chosen != m_options.end() ? static_cast<int32_t>(chosen - m_options.begin()) + 1 : 0;
}

CBuiltInGetLocalVarValue::CBuiltInGetLocalVarValue(const PageContext& context, std::wstring_view message,
                                                   IdentifierList ids, std::wstring_view variableName)
    : m_variable(context.variables.GetParameterByName(variableName))
{
    CPageDocument page(context, message, ids);
    page.WritePrompt();
    if (m_variable)
        page.WriteInput(*m_variable);
    page.WriteOkAndCancel(kFirstControlId + 1);
    page.Response()
        .AppendElement(L"Value")
        .SetAttribute(L"tag", std::to_wstring(m_variable ? m_variable->GetIdentifier().value : 0))
        .SetAttribute(L"value", m_variable ? ToDocumentText(m_variable->GetEngineeringValue()) : L"");
    m_xml = page.GetXml();
}

bool CBuiltInGetLocalVarValue::StoreValue(const PageResponse& response) const
{
    return m_variable && m_variable->SetFromEngineeringValue(response.value);
}

CBuiltInDisplayMessage::CBuiltInDisplayMessage(const PageContext& context, std::wstring_view message,
                                               IdentifierList ids)
{
    CPageDocument page(context, message, ids);
    page.WriteMessage(kLineHeight * page.CountLines());
    page.JoinButtonRow();
    m_xml = page.GetXml();
}
