/*
 * Turns the text of a view request into numbers and checks them by the kind of block, raising an
 * error whose complaint also reaches the user interface.
 */
#include "device/views/ViewDescription.h"

#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "device/description/Identifiers.h"

namespace {

// The user interface is shown the details.
void Require(bool inRange, std::wstring_view complaint)
{
    if (!inRange)
        throw CBaseException(complaint, complaint);
}

} // namespace

// A negative index becomes one that is too large.
ViewDescription ViewDescription::Parse(std::wstring_view request)
{
    using CConversions::to_int32;
    const CXMLNode element = GetXMLLoader().LoadFromString(request).Select(L"//ViewDescription");
    ViewDescription view{static_cast<EDataMode>(to_int32(element.Attribute(L"dataMode"))),
                         static_cast<unsigned>(to_int32(element.Attribute(L"blockIndex")))};

    if (!UiBlock::IsSegment(view.uiBlock)) {
        const bool otherBlock = view.uiBlock == UiBlock::kResource || view.uiBlock == UiBlock::kSystem;
        // The module block goes with every mode, the resource and system blocks with any but
        // AllInOne.
        Require(view.uiBlock == UiBlock::kModule || (otherBlock && view.mode != EDataMode::AllInOne),
                L"blockIndex out of range");
    } else if (view.ShowsRows()) {
        // A request without a deviceIndex means 0, the block itself.
        view.device = static_cast<unsigned>(to_int32(element.FindAttribute(L"deviceIndex").value_or(L"0")));
        // The limit is inclusive because 0 stands for the block. A deviceIndex of -1 has become
        // 4294967295 and fails here.
        Require(view.device <= kDevicesPerSegment, L"deviceIndex out of range");
    }
    return view;
}
