/*
 * Turns the description of a control into a finished control. CreateControl looks up the element's
 * name in a table and calls the Build instance of that type, which constructs the control, runs
 * the Configure overload for it, and then sets its place and group type. Each overload keeps the
 * order that its class needs: sizes and items come before the windows, units and choices after
 * them. A name outside the table goes to the extension, if there is one.
 */
#include "ui/framework/controls/FdtControlFactory.h"

#include "ui/framework/controls/ControlDescription.h"
#include "ui/framework/controls/FdtBitEnumControl.h"
#include "ui/framework/controls/FdtBitEnumeratedControl.h"
#include "ui/framework/controls/FdtButtonControl.h"
#include "ui/framework/controls/FdtCaptionControl.h"
#include "ui/framework/controls/FdtComboBoxControl.h"
#include "ui/framework/controls/FdtImageControl.h"
#include "ui/framework/controls/FdtPackedAsciiControl.h"
#include "ui/framework/controls/FdtStaticTextControl.h"

#include <algorithm>

using namespace ControlDescription;

namespace {

// A number below the limit leaves the default size, as does the -1 of an absent one. With the
// limit 1 a width of 0 is ignored, while the text controls pass 0 and accept it.
void OverrideSize(CFdtControlBase& control, const CXMLNode& description, int smallest = 1)
{
    if (const int width = ReadControlWidth(description); width >= smallest)
        control.SetControlWidth(width);
    if (const int height = ReadControlHeight(description); height >= smallest)
        control.SetControlHeight(height);
}

void CreateWindows(CFdtControlBase& control, const CXMLNode& description)
{
    control.Create();
    control.SetLabel(ReadLabel(description));
    control.SetTag(ReadTag(description));
}

// A control that its description disables stays so, whatever ControlData and the editing rights say later.
void CreateValueWindows(CValueControl& control, const CXMLNode& description)
{
    control.SetLabelLines(ReadLabelLines(description));
    CreateWindows(control, description);
    if (!ReadEnabled(description)) {
        // Works on the windows that exist now, so it has to follow CreateWindows.
        control.EnableEditor(false);
        control.SetAlwaysDisabled(true);
    }
}

// Also serves the packed ASCII control, which has no overload of its own.
void Configure(CFdtTextControl& control, const CXMLNode& description)
{
    OverrideSize(control, description, 0);
    CreateValueWindows(control, description);
    control.SetUnit(ReadUnit(description));
    // Both 0 and the -1 of an absent attribute leave the length unset.
    if (const int length = ReadStringLength(description); length > 0)
        control.SetStringLength(length);
    control.ReadValidator(description);
}

void Configure(CFdtComboBoxControl& control, const CXMLNode& description)
{
    OverrideSize(control, description);
    CreateValueWindows(control, description);
    control.SetUnit(ReadUnit(description));
    // The captions are sent to the list window, which must exist by now. No entry is selected
    // until ControlData names one.
    control.SetChoices(ReadChoices(description));
}

void Configure(CFdtBitEnumControl& control, const CXMLNode& description)
{
    // The items come first because Create makes one box for each of them, and SetItems would
    // remove boxes that are already there.
    control.SetBitEntries(ReadBits(description));
    CreateValueWindows(control, description);
    // Comes after the control may have been marked as always disabled, so that this update does
    // not enable it again.
    control.UpdateEnabledState();
    control.ReadValidator(description);
}

void Configure(CFdtBitEnumeratedControl& control, const CXMLNode& description)
{
    control.SetBitEnumerators(ReadBitEnumerators(description));
    CreateValueWindows(control, description);
    control.ReadValidator(description);
}

void Configure(CFdtButtonControl& control, const CXMLNode& description)
{
    CreateWindows(control, description);
    // The description serves as the first ControlData, since tooltip, enabled and label have the
    // same attribute names in both. The enabled flag thus follows the rule of ControlData, not
    // that of ReadEnabled.
    control.SetControlData(description);
}

void Configure(CFdtCaptionControl& control, const CXMLNode& description)
{
    OverrideSize(control, description);
    CreateWindows(control, description);
}

void Configure(CFdtStaticTextControl& control, const CXMLNode& description)
{
    OverrideSize(control, description);
    ReadLabelLines(description); // has no effect here, but must be a number
    CreateWindows(control, description);
}

void Configure(CFdtImageControl& control, const CXMLNode& description)
{
    // The source and the size of the image are set before Create, and Build asks afterwards
    // whether there is an image.
    control.SetImagePath(ReadImagePath(description));
    control.SetResourceId(ReadResourceId(description));
    control.SetImageSize(ReadImageSize(description));
    control.SetActionId(ReadActionId(description));
    control.Create();
}

template <class Control>
std::unique_ptr<IFdtControl> Build(int controlId, const CXMLNode& description, const ControlContext& context)
{
    auto control = std::make_unique<Control>(controlId, context);
    Configure(*control, description);
    if constexpr (std::is_same_v<Control, CFdtImageControl>) {
        // Returning here deletes the control, and the caller gets null as it does for an unknown
        // name.
        if (!control->HasImage())
            return nullptr;
    }
    // The position 0, 0 counts as none given, so the control stays where Create put it; 0, 5 does
    // move it.
    if (const POINT location = ReadLocation(description); location.x != 0 || location.y != 0)
        control->MoveTo(location.x, location.y);
    // For a caption the attribute is not even read, so a group type that is no number throws only
    // for the other types.
    if constexpr (!std::is_same_v<Control, CFdtCaptionControl>)
        control->SetGroupType(ReadGroupType(description));
    return control;
}

struct ControlType
{
    std::wstring_view name;
    std::unique_ptr<IFdtControl> (*build)(int controlId, const CXMLNode& description, const ControlContext& context);
};

// Ties the name of a class to its Build instance. A new type needs a kTypeName, a Configure
// overload that accepts it, and an entry in the table below.
template <class Control>
constexpr ControlType kType{Control::kTypeName, Build<Control>};

constexpr ControlType kControlTypes[] = {
    kType<CFdtTextControl>,          kType<CFdtPackedAsciiControl>, kType<CFdtButtonControl>,
    kType<CFdtComboBoxControl>,      kType<CFdtImageControl>,       kType<CFdtBitEnumControl>,
    kType<CFdtBitEnumeratedControl>, kType<CFdtCaptionControl>,     kType<CFdtStaticTextControl>,
};

} // namespace

CFdtControlFactory& CFdtControlFactory::Instance()
{
    static CFdtControlFactory factory;
    return factory;
}

std::unique_ptr<IFdtControl> CFdtControlFactory::CreateControl(const CXMLNode& description,
                                                               const ControlContext& context)
{
    if (!description || !description.IsElement())
        return nullptr;
    const auto type = std::ranges::find(kControlTypes, description.Name(), &ControlType::name);
    if (type == std::end(kControlTypes)) {
        IFdtControlFactoryExtension* extension = m_extension;
        // The extension gets the description as it is and no identifier from here.
        return extension ? extension->CreateControl(description, context) : nullptr;
    }
    const int controlId = ReadControlId(description);
    // An identifier of 0 is replaced by the next one of the factory. Errors from the strict
    // readers leave through this call, and the unfinished control is deleted on the way.
    return type->build(controlId != 0 ? controlId : NextControlId(), description, context);
}
