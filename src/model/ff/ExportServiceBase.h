// The export service as far as it holds for any protocol; IExportService.h describes its operations.
#pragma once

#include "model/parameters/InputResult.h"
#include "model/services/IExportService.h"

#include <vector>

class CPrimitiveParameter;
class CXMLNode;
class IAuditService;
class ICommonServices;
class IDTMNotification;
class IParameters;

class CExportServiceBase : public IExportService
{
public:
    CExportServiceBase(ICommonServices& services, IParameters& parameters, IAuditService* audit,
                       IDTMNotification& frame)
        : m_services(services), m_parameters(parameters), m_audit(audit), m_frame(frame)
    {}

    bool AddVariable(ParameterId id) override;
    void ExportVariables(CDTMParameterDocument& document) override;
    void ImportVariables(CDTMParameterDocument& document) override;

protected:
    IParameters& GetParameters() const { return m_parameters; }

private:
    void WriteVariables(const CXMLNode& document);
    InputResult ImportVariable(const CXMLNode& variable);
    InputResult SetValueText(CPrimitiveParameter& parameter, std::wstring_view text);
    void LogFailureOf(std::wstring_view failure, const auto& body);

    ICommonServices& m_services;
    IParameters& m_parameters;
    IAuditService* m_audit;
    IDTMNotification& m_frame;
    std::vector<ParameterId> m_variables;
};
