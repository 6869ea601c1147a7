/*
 * Reads the module's values for the document builders under one lock. Text and Number go through
 * Parameter, which throws for a missing id, while Tag asks first whether the id exists; the block
 * and device tags and the block labels rest on Tag.
 */
#include "device/views/ModuleReader.h"

#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/text/StringUtilities.h"
#include "dtm/lifecycle/IDtmContext.h"

// The connection state and the module tag are snapshots: they do not change while the reader
// lives, even if the connection does.
CModuleReader::CModuleReader(const ModuleSources& sources, const CParameterDescriptionBuilder& descriptions)
    : m_sources(sources), m_descriptions(descriptions), m_connected(sources.dtm.GetStatus().IsCommunicationSet()),
      m_moduleTag(ToDocumentText(sources.moduleTag())), m_hold(sources.parameters.GetLock())
{}

CParameterBase& CModuleReader::Parameter(ParameterId id, EMemoryId memory) const
{
    CParameterBase* parameter = m_sources.parameters.GetMemory(memory).GetParameter(id);
    if (!parameter)
        throw CBaseException(L"The corresponding parameter does not exist");
    return *parameter;
}

std::wstring CModuleReader::Text(ParameterId id, EMemoryId memory) const
{
    return ToDocumentText(Parameter(id, memory).GetEngineeringValue());
}

uint32_t CModuleReader::Number(ParameterId id, EMemoryId memory) const
{
    // Any value outside the unsigned family is converted from its text, so one that reads "17"
    // gives 17.
    const CValueWrapper& value = Parameter(id, memory).GetValueWrapper();
    const bool isUnsigned = GetValueFamily(value.GetValueType()) == EValueFamily::Unsigned;
    return isUnsigned ? value.GetUInt32() : CConversions::to_ulong(Text(id, memory));
}

std::wstring CModuleReader::Tag(ParameterId id, EMemoryId memory) const
{
    return m_sources.parameters.GetMemory(memory).HasParameter(id) ? Text(id, memory) : L"";
}

std::wstring CModuleReader::BlockTag(unsigned uiBlock) const
{
    switch (uiBlock) {
    case UiBlock::kResource:
        return Tag(Resource::kBlockTag);
    case UiBlock::kSystem:
        return Tag(System::kBlockTag);
    // Any other index is taken for a segment number, unchecked.
    default:
        return Tag(CKWZDataModel::GetSegmentControlParamID(uiBlock, Segment::kBlockTag));
    }
}

std::wstring CModuleReader::BlockLabel(unsigned uiBlock) const
{
    const std::wstring tag = CStringUtilities::Trim(BlockTag(uiBlock));
    switch (uiBlock) {
    case UiBlock::kResource:
        return L"Resource " + tag;
    case UiBlock::kSystem:
        return L"System TB " + tag;
    default:
        return Format(L"Segment %d TB %s", uiBlock, tag);
    }
}

std::wstring CModuleReader::DeviceTag(unsigned segment, unsigned device) const
{
    const std::wstring tag =
        Tag(CKWZDataModel::GetDeviceControlParamID(segment, device, Device::kTag), EMemoryId::Offline);
    // A fieldbus device fills its texts up with blanks.
    const std::wstring trimmed = CStringUtilities::Trim(tag);
    // The trimmed text only decides whether there is a tag: "PT1" followed by two blanks is
    // returned with both of them, and a text of blanks alone gives an empty one.
    return trimmed.empty() || trimmed == kTagNotAssigned ? L"" : tag;
}

uint32_t CModuleReader::DeviceAddress(unsigned segment, unsigned device) const
{
    return Number(CKWZDataModel::GetDeviceControlParamID(segment, device, Device::kAddress));
}
