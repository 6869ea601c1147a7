// The printable documentation of the device, by documentation identifier (in practice the FDT function's). It is
// configured and built on the worker; RequestPrint may come from any thread. Nothing here raises an error.
#pragma once

#include "model/parameters/ParameterId.h"

#include <string>
#include <string_view>

class IDocumentationService
{
public:
    // The section that every new documentation has.
    static constexpr uint32_t kGeneralSection = 0;

    virtual ~IDocumentationService() = default;

    // Asks the frame to print the function, if that is printable.
    virtual void RequestPrint(int32_t functionId) = 0;

    // A finished document that is answered in place of any other. False when the identifier has one already.
    virtual bool AddUserDocumentation(int32_t documentationId, std::wstring_view text) = 0;
    virtual bool RemoveUserDocumentation(int32_t documentationId) = 0;

    // False when the identifier is taken. An empty title stands for the device type's name and version.
    virtual bool AddDocumentation(int32_t documentationId, std::wstring_view title,
                                  std::wstring_view generalSectionName) = 0;
    // Drops all that is kept under the identifier, a user documentation too. False when there was nothing.
    virtual bool RemoveDocumentation(int32_t documentationId) = 0;
    virtual void SetGeneralSectionName(std::wstring_view name, int32_t documentationId) = 0;
    virtual bool AddSection(uint32_t sectionId, std::wstring_view name, int32_t documentationId) = 0;
    virtual bool RemoveSection(uint32_t sectionId, int32_t documentationId) = 0;
    // True when the documentation exists, even without the section.
    virtual bool AddParameter(ParameterId id, int32_t documentationId, uint32_t sectionId) = 0;
    virtual bool RemoveParameter(ParameterId id, int32_t documentationId, uint32_t sectionId) = 0;

    // Empty for an unknown identifier and after a failure. With `online`, a documentation that follows the layout of
    // an online user interface first reads the values that are not fresh.
    virtual std::wstring GetDocumentation(int32_t documentationId, bool online) = 0;
    virtual std::wstring GetDocumentationByFunctionCall(std::wstring_view functionCall, bool online) = 0;
};
