// Tells the documentation service what the standard print shows: a section for each block and for each device that
// has an address. It runs on the worker before every print, so that the sections follow the plant.
#pragma once

#include <cstdint>

class CKWZUIService;
class IDocumentationService;

class CKWZDocumentationServiceInitializer
{
public:
    // That of the FDT function StandardPrint.
    static constexpr int32_t kDocumentationId = 7;

    // Without a service there is nothing to do.
    CKWZDocumentationServiceInitializer(IDocumentationService* service, const CKWZUIService& module)
        : m_service(service), m_module(module)
    {}

    // Throws a CBaseException.
    void Initialize();

private:
    IDocumentationService* m_service;
    const CKWZUIService& m_module;
};
