/*
 * Turns the control list of one menu item into XML elements under its view. WriteControls walks
 * the list in order; breaks only change the row and column state, while other visible controls go
 * through WriteControl, which picks a writer by kind. Parameter controls are resolved in the
 * memory first, and then the value type and presentation value choose the element. Place finally
 * adds the position, using the state that earlier breaks and controls left behind, so the order of
 * the list matters and an instance is meant for a single run.
 */
#include "model/menus/ControlWriter.h"

#include "base/language/LanguageSupport.h"
#include "base/system/Paths.h"
#include "base/text/Conversions.h"
#include "dtm/documents/BrandingManager.h"
#include "dtm/documents/ControlConstraints.h"
#include "model/methods/IMethod.h"
#include "model/methods/IOperations.h"
#include "model/parameters/EnumParameter.h"
#include "model/parameters/LookupService.h"
#include "model/parameters/NumericParameter.h"
#include "model/parameters/ReferenceParameters.h"
#include "model/parameters/StringParameter.h"

#include <algorithm>

using CConversions::to_string;
using enum EValueType;

namespace {

// The presentation values of enumerations and bit enumerations that choose another control.
constexpr uint32_t kPresentAsOptions = 2;
// Applies to bit enumerations only. An enumeration with presentation value 1 stays a combo box.
constexpr uint32_t kPresentAsLeds = 1;

// One row covers the value types from first to last, both included, and so relies on the order in
// which EValueType declares them. A type added inside a range gets that row's control; one outside
// all ranges gets none.
struct ControlType
{
    EValueType first;
    EValueType last;
    std::wstring_view element;
    bool hasHelpContext;
};

// clang-format off
constexpr ControlType kControlTypes[] = {
    {EUInt8,       EUInt32,       L"FdtNumericControl",        true},
    {EInt8,        EInt32,        L"FdtNumericControl",        true},
    {EFloat,       EDouble,       L"FdtNumericControl",        true},
    {EIndex8,      EIndex32,      L"FdtCustomComboBoxControl", false},
    {EEnum8,       EEnum32,       L"FdtCustomComboBoxControl", true},
    {EBitEnum8,    EBitEnum32,    L"FdtBitEnumeratedControl",  false},
    {EPackedAscii, EPackedAscii,  L"FdtPackedAsciiControl",    false},
    {EAscii,       EBitString,    L"FdtTextControl",           true},
    {EOctetString, EOctetString,  L"FdtTextControl",           false},
    {EDate,        EDate,         L"FdtDatePickerControl",     true},
    {ETime,        ETime,         L"FdtTextControl",           true},
    {ECustomDate,  ECustomDate,   L"FdtDatePickerControl",     true},
    {EFFVisible,   EFFValueArray, L"FdtTextControl",           false},
};
// clang-format on

const ControlType* FindControlType(EValueType type)
{
    const auto found =
        std::ranges::find_if(kControlTypes, [&](const auto& row) { return row.first <= type && type <= row.last; });
    return found != std::end(kControlTypes) ? found : nullptr;
}

// Labels and help texts go in untranslated, wrapped in braces, because CMenuBuilder runs the
// translator over the attributes of the finished layout. A bit without help gets no tooltip
// attribute at all.
void WriteBits(const CBitEnumParameter& parameter, const CXMLNode& control)
{
    const CXMLNode list = control.AppendElement(L"BitEnumeratorList");
    for (const CPossibleEnumValue& bit : parameter.GetPossibleValues()) {
        const CXMLNode entry = list.AppendElement(L"BitEnumerator");
        entry.SetAttribute(L"label", L"{" + bit.GetLabel() + L"}").SetAttribute(L"value", to_string(bit.value));
        if (!bit.GetHelp().empty())
            entry.SetAttribute(L"tooltip", L"{" + bit.GetHelp() + L"}");
        entry.SetAttribute(L"status", L"ok");
    }
}

std::wstring GetPathOfKey(std::wstring_view key)
{
    // Translation comes first, so the text of a language can name its own file.
    return MakeAbsolutePath(TranslateText(key));
}

} // namespace

void CControlWriter::WriteControls()
{
    // Only an empty list brings the picture; an item whose controls are all hidden stays blank.
    // Without a branding manager the image is written with an empty path.
    if (m_item.GetControls().empty())
        Place(WriteImage({}, m_sources.branding ? m_sources.branding->GetLargeDevicePicturePath({}) : L""));

    for (const CMenuControl& control : m_item.GetControls()) {
        // A hidden control never reaches Place, so the start of the row passes on to the next
        // control.
        if (!control.visible)
            continue;
        if (control.kind == EMenuControlKind::EColumnBreak) {
            m_column = 1;
        } else if (control.kind == EMenuControlKind::ERowBreak) {
            m_newRow = true;
            m_column = 0;
        } else {
            Place(WriteControl(control));
        }
    }
}

// A control that gave no element still takes the start of its row.
void CControlWriter::Place(const CXMLNode& element)
{
    // For the controls A, column break, B, row break, C, the positions are A in a new row at
    // column 0, B in the same row at column 1, and C in a new row at column 0. Column 1 stays in
    // force until a row break. Single-column views get no Location.
    if (element && m_item.GetColumnMode() == EColumnMode::Double) {
        element.AppendElement(L"Location")
            .SetAttribute(L"newRow", to_string(m_newRow))
            .SetAttribute(L"column", to_string(m_column));
    }
    m_newRow = false;
}

CXMLNode CControlWriter::WriteControl(const CMenuControl& control)
{
    switch (control.kind) {
    case EMenuControlKind::EParameterControl:
    case EMenuControlKind::EIndexedParameterControl:
        return WriteParameter(control);
    case EMenuControlKind::EMethodControl:
        return WriteMethod(control.text);
    case EMenuControlKind::ECaptionControl:
        return Append(L"FdtCaptionControl", L"label", control.text);
    case EMenuControlKind::EStaticTextControl:
        return Append(L"FdtStaticTextControl", L"label", control.text);
    case EMenuControlKind::EImageControl:
        return WriteImage({}, control.text);
    case EMenuControlKind::EFloatBarControl:
        return WriteFloatBar(control);
    case EMenuControlKind::ECustomDialogControl:
        return Append(L"FdtCustomDialogControl", L"tag", to_string(control.identifier));
    default:
        return {};
    }
}

CXMLNode CControlWriter::WriteParameter(const CMenuControl& control)
{
    const CParameterBase& parameter = ResolveIndexedParameter(m_sources.memory, control.identifier, control.indexPath);
    // Images are handled first and are written without asking IsVisible, which counts only for
    // primitive parameters.
    if (const auto* image = dynamic_cast<const CImageParameter*>(&parameter))
        return WriteImage(to_string(image->GetIdentifier().value), GetPathOfKey(image->GetImagePath()));
    const auto* primitive = dynamic_cast<const CPrimitiveParameter*>(&parameter);
    return primitive && primitive->IsVisible() ? WriteTypedControl(*primitive, control) : CXMLNode();
}

CXMLNode CControlWriter::WriteTypedControl(const CPrimitiveParameter& parameter, const CMenuControl& control)
{
    const ControlType* type = FindControlType(parameter.GetValueType());
    if (!type)
        return {};
    const auto* number = dynamic_cast<const CNumericParameter*>(&parameter);
    const auto* text = dynamic_cast<const CStringParameter*>(&parameter);
    const auto* choice = dynamic_cast<const CEnumParameter*>(&parameter);
    const auto* bits = dynamic_cast<const CBitEnumParameter*>(&parameter);
    const bool asOptions = choice && choice->GetPresentationValue() == kPresentAsOptions;
    const bool asLeds = bits && bits->GetPresentationValue() == kPresentAsLeds;

    // The presentation value overrides the element from the table, but the row still decides about
    // the help context. The tag is that of the resolved parameter, which for an indexed control
    // can differ from the identifier in the menu.
    const CXMLNode element = Append(asOptions ? L"FdtOptionControl"
                                    : asLeds  ? L"FdtLEDControl"
                                              : type->element,
                                    L"tag", to_string(parameter.GetIdentifier().value));
    // A numeric control has this attribute ahead of its help context, all others behind.
    if (number && control.readOnly)
        element.SetAttribute(L"enabled", L"0");
    if (type->hasHelpContext && control.helpContext != kNoHelpContext)
        element.SetAttribute(L"helpContextID", to_string(control.helpContext));
    if (text && control.autoSize)
        element.SetAttribute(L"autoSize", L"1").SetAttribute(L"stringLength", to_string(text->GetLength()));
    // A value array is disabled even where the menu allows editing.
    if (control.readOnly || parameter.GetValueType() == EFFValueArray)
        element.SetAttribute(L"enabled", L"0");
    if (number && !number->GetOptions().editFormat.IsEmpty())
        element.SetAttribute(L"editFormat", number->GetOptions().editFormat.Get());

    if (asOptions) {
        // Only option buttons get their choices here; an enumeration shown as a combo box is
        // written without them.
        for (const CPossibleEnumValue& option : choice->GetPossibleValues())
            WriteChoiceCollection(element, TranslateText(option.GetLabel()), to_string(option.value));
    }
    // LED controls need the bit list as well, so this depends on the parameter and not on the
    // element chosen.
    if (bits)
        WriteBits(*bits, element);
    return element;
}

CXMLNode CControlWriter::WriteFloatBar(const CMenuControl& control)
{
    // The test looks at the parameter that the reference resolves to, whereas the tag keeps the
    // identifier from the menu.
    if (!dynamic_cast<CNumericParameter*>(&ResolveReference(m_sources.memory, {control.identifier})))
        return {};
    return Append(L"FdtFloatBarControl", L"tag", to_string(control.identifier))
        .SetAttribute(L"horizontalBar", to_string(control.horizontal));
}

CXMLNode CControlWriter::WriteMethod(const std::wstring& name)
{
    const IMethod* method = m_sources.operations ? m_sources.operations->GetMethodByName(name) : nullptr;
    // No button appears without operations or for a method that lacks the user flag. This has to
    // be settled before Append.
    if (!method || !method->GetUserFlag())
        return {};
    const CXMLNode button = Append(L"FdtLabelButtonControl", L"tag", name);
    if (method->HasInfoText())
        button.SetAttribute(L"icon", GetPathOfKey(method->GetInfoText()));
    if (method->HasStartKey())
        button.SetAttribute(L"buttonText", TranslateText(method->GetStartKey()));
    return button.SetAttribute(L"actionId", to_string(m_sources.names.GetIDForName(name)));
}

CXMLNode CControlWriter::WriteImage(std::wstring_view tag, std::wstring_view path)
{
    return Append(L"FdtImageControl", L"tag", tag).SetAttribute(L"imagePath", path);
}

// The element is part of the view as soon as this returns, so a writer that may refuse a control
// must decide beforehand.
CXMLNode CControlWriter::Append(std::wstring_view element, std::wstring_view attribute, std::wstring_view value)
{
    return m_view.AppendElement(element).SetAttribute(attribute, value);
}
