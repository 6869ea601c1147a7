/*
 * Writes the home page as one flat ViewData document, a ControlData line for each entry, and takes
 * the alert statuses from the caller instead of working them out again.
 */
#include "device/views/HomeView.h"

#include "base/text/StringUtilities.h"
#include "device/views/FormatXml.h"

std::wstring GetHomeViewData(const CModuleReader& module, const BlockStatuses& statuses)
{
    constexpr wchar_t kLine[] =
        L"<ControlData blockIndex='%u' label='%s' blockTag='%s' segmentTag='%s' alertStatus='%u'/>";

    std::wstring text = L"<ViewData>" + FormatXml(kLine, 0, L"T563Z", module.ModuleTag(), L"", 0);
    for (unsigned segment = 1; segment <= kSegmentCount; ++segment) {
        std::wstring tag = module.Tag(Segment::Id(segment, Segment::kTag));
        // The comparison ignores blanks around the text, but a tag that is really set goes out
        // with its blanks.
        if (CStringUtilities::IsEqual(CStringUtilities::Trim(tag), kTagNotAssigned, true))
            tag.clear();
        text +=
            FormatXml(kLine, segment, Format(L"Segment %u", segment), module.BlockTag(segment), tag, statuses[segment]);
    }
    text += FormatXml(kLine, UiBlock::kSystem, L"System", module.BlockTag(UiBlock::kSystem), L"",
                      statuses[UiBlock::kSystem]);
    return text + L"</ViewData>";
}
