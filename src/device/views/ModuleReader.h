// What the documents about the module are made from. A reader holds the parameter set's lock for as long as it lives,
// so that a document shows one consistent state; do not call the frame meanwhile. Any thread may make one.
#pragma once

#include "device/description/KWZDataModel.h"
#include "model/parameters/ParameterDescriptionBuilder.h"
#include "model/parameters/Parameters.h"

class IDtmContext;

// All of it outlives the readers.
struct ModuleSources
{
    IDtmContext& dtm;
    IParameters& parameters;
    const CKWZDataModel& dataModel;
    bool strale = false;

    // What the transfers have found out: the physical-device tag, and whether a position holds a device that is
    // live or has an address.
    std::function<std::wstring()> moduleTag;
    std::function<bool(unsigned segment, unsigned device)> isDeviceKnown;
};

// The module's text for a tag that was never set.
inline constexpr std::wstring_view kTagNotAssigned = L"Tag not assigned";

// Texts of values are fit for documents (see ToDocumentText). A parameter that does not exist throws a CBaseException,
// except where a tag is asked for: that is empty.
class CModuleReader
{
public:
    CModuleReader(const ModuleSources& sources, const CParameterDescriptionBuilder& descriptions);

    const CKWZDataModel& DataModel() const { return m_sources.dataModel; }
    const CParameterDescriptionBuilder& Descriptions() const { return m_descriptions; }
    bool IsStrale() const { return m_sources.strale; }
    bool IsConnected() const { return m_connected; }
    bool IsDeviceKnown(unsigned segment, unsigned device) const { return m_sources.isDeviceKnown(segment, device); }

    CParameterBase& Parameter(ParameterId id, EMemoryId memory = EMemoryId::Online) const;
    std::wstring Text(ParameterId id, EMemoryId memory = EMemoryId::Online) const;
    uint32_t Number(ParameterId id, EMemoryId memory = EMemoryId::Online) const;

    // The online parameter, or null when it is missing or of another class.
    template <class Class>
    Class* Find(ParameterId id) const
    {
        return m_sources.parameters.GetMemory(EMemoryId::Online).Find<Class>(id);
    }

    const std::wstring& ModuleTag() const { return m_moduleTag; }
    std::wstring Tag(ParameterId id, EMemoryId memory = EMemoryId::Online) const;
    std::wstring BlockTag(unsigned uiBlock) const;

    // "Resource ", "System TB " or "Segment 3 TB ", and the trimmed block tag.
    std::wstring BlockLabel(unsigned uiBlock) const;

    // The tag that the data set gives the device; empty when it has none.
    std::wstring DeviceTag(unsigned segment, unsigned device) const;

    // 0 where the position is empty.
    uint32_t DeviceAddress(unsigned segment, unsigned device) const;

private:
    const ModuleSources& m_sources;
    const CParameterDescriptionBuilder& m_descriptions;
    bool m_connected;
    std::wstring m_moduleTag;
    std::scoped_lock<std::recursive_mutex> m_hold; // last, so that the two above are asked for without it
};
