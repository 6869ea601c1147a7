/*
 * Stores documentation definitions by identifier and turns one into XML text on request. A
 * definition is either finished text supplied by the caller or a title with sections of
 * parameters, optionally marked to follow a user-interface layout instead. GetDocumentation looks
 * for supplied text first and otherwise has Build create the document. Definitions must be added
 * before sections, and sections before their parameters.
 */
#include "model/services/DocumentationService.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/documents/DeviceType.h"
#include "dtm/documents/Documentation.h"
#include "dtm/lifecycle/IDtmContext.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/services/DocumentVariable.h"
#include "model/services/LayoutDocumentation.h"

#include <algorithm>

void CDocumentationService::RequestPrint(int32_t functionId)
{
    const CBaseException error = GuardKeep([&] {
        // The availability check runs first, so an exception from it prevents the print signal and
        // ends up in the log.
        m_dtm.GetFunctionManager().CheckFunctionAvailable(functionId, true);
        m_dtm.GetNotification().SignalPrint(functionId, true);
    });
    if (error.HasError())
        m_services.GetLogger().LogError(L"Error requesting printing.", error.GetMessage());
}

bool CDocumentationService::AddUserDocumentation(int32_t documentationId, std::wstring_view text)
{
    // An existing text is not overwritten; the second call with the same identifier returns false.
    return m_userDocumentations.try_emplace(documentationId, text).second;
}

bool CDocumentationService::RemoveUserDocumentation(int32_t documentationId)
{
    return m_userDocumentations.erase(documentationId) > 0;
}

bool CDocumentationService::AddDocumentation(int32_t documentationId, std::wstring_view title,
                                             std::wstring_view generalSectionName)
{
    // The general section is created together with the documentation. For an identifier already in
    // use the second operand is skipped, so the existing definition stays as it is.
    return m_documentations.try_emplace(documentationId, CDMDocumentation{std::wstring(title)}).second &&
           AddSection(kGeneralSection, generalSectionName, documentationId);
}

bool CDocumentationService::AddLayoutDocumentation(int32_t documentationId, EMemoryId memoryId, std::wstring_view title,
                                                   std::wstring_view generalSectionName)
{
    if (!AddDocumentation(documentationId, title, generalSectionName))
        return false;
    // Find cannot return null here, because AddDocumentation has just created the entry.
    Find(documentationId)->layoutSource = memoryId;
    return true;
}

bool CDocumentationService::RemoveDocumentation(int32_t documentationId)
{
    // Adding the two counts makes both erasures run, where a logical or would stop after the
    // first. An identifier present in both maps gives 1 + 1 and is gone from both.
    return m_documentations.erase(documentationId) + m_userDocumentations.erase(documentationId) > 0;
}

void CDocumentationService::SetGeneralSectionName(std::wstring_view name, int32_t documentationId)
{
    if (CDocumentSection* section = FindSection(documentationId, kGeneralSection))
        section->name = name;
}

bool CDocumentationService::AddSection(uint32_t sectionId, std::wstring_view name, int32_t documentationId)
{
    CDMDocumentation* documentation = Find(documentationId);
    // Keeps section identifiers unique within a documentation, which FindSection relies on when it
    // returns the first match.
    if (!documentation || FindSection(documentationId, sectionId))
        return false;
    documentation->sections.push_back({sectionId, std::wstring(name)});
    return true;
}

bool CDocumentationService::RemoveSection(uint32_t sectionId, int32_t documentationId)
{
    CDMDocumentation* documentation = Find(documentationId);
    return documentation &&
           std::erase_if(documentation->sections, [&](const auto& section) { return section.id == sectionId; }) > 0;
}

bool CDocumentationService::AddParameter(ParameterId id, int32_t documentationId, uint32_t sectionId)
{
    if (CDocumentSection* section = FindSection(documentationId, sectionId))
        section->parameters.push_back(id);
    return Find(documentationId) != nullptr;
}

bool CDocumentationService::RemoveParameter(ParameterId id, int32_t documentationId, uint32_t sectionId)
{
    CDocumentSection* section = FindSection(documentationId, sectionId);
    // Removes each occurrence of the identifier. The result tells whether the section exists, not
    // whether the parameter was in it.
    if (section)
        std::erase(section->parameters, id);
    return section != nullptr;
}

CDocumentationService::CDMDocumentation* CDocumentationService::Find(int32_t documentationId)
{
    const auto found = m_documentations.find(documentationId);
    return found != m_documentations.end() ? &found->second : nullptr;
}

// The pointer leads into a vector, so adding or removing sections can invalidate it. Use it at
// once and do not store it.
CDocumentationService::CDocumentSection* CDocumentationService::FindSection(int32_t documentationId, uint32_t sectionId)
{
    CDMDocumentation* documentation = Find(documentationId);
    if (!documentation)
        return nullptr;
    const auto found = std::ranges::find(documentation->sections, sectionId, &CDocumentSection::id);
    return found != documentation->sections.end() ? &*found : nullptr;
}

std::wstring CDocumentationService::GetDocumentationByFunctionCall(std::wstring_view functionCall, bool online)
{
    std::wstring text;
    // If the call text cannot be loaded, or a later step raises an error, the result stays empty.
    GuardLog([&] {
        const CXMLNode call = GetXMLLoader().LoadFromString(functionCall, true);
        const std::wstring id = CXMLUtilities::GetAttributeValue(call, L"//FDTFunctionCall", L"func:functionId", true);
        text = GetDocumentation(CConversions::to_int32(id), online);
    });
    return text;
}

std::wstring CDocumentationService::GetDocumentation(int32_t documentationId, bool online)
{
    if (const auto user = m_userDocumentations.find(documentationId); user != m_userDocumentations.end()) {
        // Loading serves only as a check: text that fails it is logged but still returned
        // unchanged.
        if (GuardKeep([&] { GetXMLLoader().LoadFromString(user->second, true); }).HasError())
            m_services.GetLogger().LogError(L"Failed to validate user documentation XML");
        return user->second;
    }

    std::wstring text;
    const CDMDocumentation* documentation = Find(documentationId);
    // The text is assigned only after Build has returned, so a failure gives an empty result and
    // an error signal. An unknown identifier also gives an empty result, but without a signal.
    if (documentation && !GuardLog([&] { text = Build(documentationId, *documentation, online); }))
        m_dtm.GetNotification().SignalError(TranslateText(L"DOCUMENTATION_SERVICE_CONSTRUCTING_ERROR"));
    return text;
}

std::wstring CDocumentationService::Build(int32_t documentationId, const CDMDocumentation& documentation,
                                          bool online) const
{
    const CDeviceType& type = m_dtm.GetDeviceType();
    const std::wstring name = type.GetVerInfo_Name();
    const std::wstring version = type.GetVerInfo_Version();
    CDocumentation document;
    // An empty title is replaced by name and version, so "Pump" and "1.2" give "Pump 1.2".
    document.Create(documentation.title.empty() ? name + L" " + version : documentation.title, name,
                    type.GetVerInfo_Vendor(), version, type.GetVerInfo_Date(false), {});

    // An absent source selects the configured sections, while EMemoryId::None is a present value
    // and selects a layout. The sections of a layout documentation are not read.
    if (!documentation.layoutSource) {
        WriteSections(documentation.sections, document);
    } else if (m_uiService) {
        // No memory in particular means the device's.
        const EMemoryId source =
            documentation.layoutSource == EMemoryId::None ? EMemoryId::Online : *documentation.layoutSource;
        // The online flag survives only for the online memory: a request with online set for a
        // layout on the offline memory is written with false.
        CLayoutDocumentation(
            {*m_uiService, m_parameters.GetMemory(source), m_communication, m_dtm, m_services.GetLogger()},
            documentationId, online && source == EMemoryId::Online)
            .Write(document);
    } else {
        // GetDocumentation catches this and reports it to the frame as a construction error.
        throw CBaseException(EError::NotInitialized, L"There is no UI service");
    }
    return document.GetXML();
}

void CDocumentationService::WriteSections(const std::vector<CDocumentSection>& sections, CDocumentation& document) const
{
    // Sections take their values from the offline memory, whatever the online argument of
    // GetDocumentation was.
    const IVirtualMemory& offline = m_parameters.GetMemory(EMemoryId::Offline);
    // A single section is the top list itself.
    const bool nested = sections.size() > 1;
    for (const CDocumentSection& section : sections) {
        // With several sections each gets a list of its own, and an unnamed general section
        // appears as "General".
        if (nested)
            document.PushVariableList(section.id == kGeneralSection && section.name.empty() ? L"General"
                                                                                            : section.name);
        else
            document.SetTopListName(section.name);
        for (const ParameterId id : section.parameters)
            InsertDocumentVariable(id, offline, document, m_services.GetLogger());
        document.PopVariableList();
    }
}
