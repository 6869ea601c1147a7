// Makes the documents that the diagnosis, export and compare user interfaces show. Once it is initialised any thread
// may call it; Export and CompareData take long, and Export may wait for the user, so they belong on the worker.
#pragma once

#include "device/views/BlockView.h"
#include "device/views/NavigationLayout.h"
#include "model/ff/FFParameterDescriptionBuilder.h"

#include <optional>

class CKWZUIService
{
public:
    CKWZUIService();

    // Runs once, when the memories have been filled. Until then whatever needs them throws NotInitialized.
    void Initialize(ModuleSources sources) { m_sources.emplace(std::move(sources)); }

    // An online value that is older than this counts as not available.
    void SetValueValidityPeriod(uint32_t seconds) { m_descriptions.SetValueValidityPeriod(seconds); }

    // The navigation tree. With an option other than 0 only the Strale edition shows its resource block.
    std::wstring GetLayoutDescription(int32_t option);

    // The answer to a ViewDescription; empty when the request is wrong or the answer cannot be made.
    std::wstring GetViewData(std::wstring_view request) const;

    // Switching on remembers which segments the module monitors at that moment.
    void SetMonitorOnly(bool on);
    // Takes back a switch that the device did not follow; the saved segments stay.
    void RestoreMonitorOnly(bool on) { m_monitorOnly = on; }
    bool IsMonitorOnly() const { return m_monitorOnly; }
    uint32_t GetSavedMonitoredSegments() const { return m_savedMonitoredSegments; }

    // The online values as a KWZPrameters document.
    std::wstring BuildExportDocument(std::wstring_view reason) const;

    // Each notifies the user interfaces of its start and, whatever happens, of its result.
    void Export(std::wstring_view request) const;
    void CompareData(const std::wstring& path) const;

    uint32_t GetDWORDParameterValue(ParameterId id, bool online) const;
    CModuleReader Read() const { return {GetSources(), m_descriptions}; }

private:
    const ModuleSources& GetSources() const;
    std::wstring Answer(const ViewDescription& view) const;
    std::wstring GetBlockViewData(const ViewDescription& view) const;
    bool CanShowMonitorOnly(EDataMode mode, unsigned uiBlock) const;

    std::optional<ModuleSources> m_sources;
    CFFParameterDescriptionBuilder m_descriptions{nullptr};
    BlockStatuses m_navigationStatuses{}; // of the last layout; used only while a reader holds the lock
    std::atomic<uint32_t> m_savedMonitoredSegments = System::kAllSegments;
    std::atomic<bool> m_monitorOnly = false;
};
