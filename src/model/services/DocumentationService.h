// Lists parameters with their values, units and ranges for printing: by sections that the device configures, or along
// the navigation tree of a user interface. It is configured and built on the worker.
#pragma once

#include "model/services/IDocumentationService.h"

#include <map>
#include <optional>
#include <vector>

class CDocumentation;
class ICommonServices;
class ICommunication;
class IDtmContext;
class IParameters;
class IUIService;
// The fixed underlying type makes the enumeration complete here, so std::optional can hold it
// without its full definition.
enum class EMemoryId : uint32_t;

// Keeps two separate maps of definitions, so one identifier can be in both; the supplied text then
// wins until it is removed. The constructor's references are borrowed and have to outlive the
// service.
class CDocumentationService : public IDocumentationService
{
public:
    CDocumentationService(ICommonServices& services, IParameters& parameters, ICommunication& communication,
                          IDtmContext& dtm)
        : m_services(services), m_parameters(parameters), m_communication(communication), m_dtm(dtm)
    {}

    void RequestPrint(int32_t functionId) override;
    bool AddUserDocumentation(int32_t documentationId, std::wstring_view text) override;
    bool RemoveUserDocumentation(int32_t documentationId) override;
    bool AddDocumentation(int32_t documentationId, std::wstring_view title,
                          std::wstring_view generalSectionName) override;
    bool RemoveDocumentation(int32_t documentationId) override;
    // Does nothing if the documentation or its general section does not exist.
    void SetGeneralSectionName(std::wstring_view name, int32_t documentationId) override;
    bool AddSection(uint32_t sectionId, std::wstring_view name, int32_t documentationId) override;
    bool RemoveSection(uint32_t sectionId, int32_t documentationId) override;
    bool AddParameter(ParameterId id, int32_t documentationId, uint32_t sectionId) override;
    bool RemoveParameter(ParameterId id, int32_t documentationId, uint32_t sectionId) override;
    // An empty string stands for an unknown identifier as well as for a failed build.
    std::wstring GetDocumentation(int32_t documentationId, bool online) override;
    std::wstring GetDocumentationByFunctionCall(std::wstring_view functionCall, bool online) override;

    // A documentation that follows the user interface of the function with this identifier.
    bool AddLayoutDocumentation(int32_t documentationId, EMemoryId memoryId, std::wstring_view title,
                                std::wstring_view generalSectionName);
    // Has to be called before a layout documentation is built; documentations made of sections
    // work without it.
    void SetUIService(IUIService* uiService) { m_uiService = uiService; }

private:
    struct CDocumentSection
    {
        uint32_t id;
        std::wstring name;
        // In the order of adding. Nothing filters duplicates, so a parameter added twice is
        // printed twice.
        std::vector<ParameterId> parameters{};
    };

    struct CDMDocumentation
    {
        std::wstring title;
        // In the order of their creation.
        std::vector<CDocumentSection> sections;
        // Three cases: no value means sections, None means a layout on the online memory, and
        // another value names the memory for the layout.
        std::optional<EMemoryId> layoutSource{};
    };

    // Map entries do not move, so this pointer stays valid until the documentation is removed.
    CDMDocumentation* Find(int32_t documentationId);
    CDocumentSection* FindSection(int32_t documentationId, uint32_t sectionId);
    std::wstring Build(int32_t documentationId, const CDMDocumentation& documentation, bool online) const;
    void WriteSections(const std::vector<CDocumentSection>& sections, CDocumentation& document) const;

    ICommonServices& m_services;
    IParameters& m_parameters;
    ICommunication& m_communication;
    IDtmContext& m_dtm;
    IUIService* m_uiService = nullptr;
    std::map<int32_t, std::wstring> m_userDocumentations;
    std::map<int32_t, CDMDocumentation> m_documentations;
};
