#include "model/methods/MethodVariableVM.h"

#include "base/text/Format.h"
#include "model/parameters/CommonServices.h"

CMethodVariableVM::CMethodVariableVM(ICommonServices& services)
    : CVirtualMemory(nullptr, &services, L"MethodLocalVariables", false), m_commonServices(services)
{}

CParameterBase& CMethodVariableVM::AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id)
{
    if (const auto first = m_variables.find(parameter->GetName()); first != m_variables.end())
        return *first->second;
    CParameterBase& variable = CVirtualMemory::AddParameter(std::move(parameter), id);
    m_variables.emplace(variable.GetName(), &variable);
    return variable;
}

CParameterBase* CMethodVariableVM::GetParameterByName(std::wstring_view name) const
{
    if (const auto found = m_variables.find(name); found != m_variables.end())
        return found->second;
    m_commonServices.GetLogger().LogError(L"Access violation!", Format(L"Local variable %s does not exist", name));
    return nullptr;
}

CPrimitiveParameter* CMethodVariableVM::GetPrimitiveParameterByName(std::wstring_view name) const
{
    CParameterBase* variable = GetParameterByName(name);
    return variable ? &dynamic_cast<CPrimitiveParameter&>(*variable) : nullptr;
}

CPrimitiveParameter* CMethodVariableVM::GetCheckedPrimitiveParameterByName(std::wstring_view name) const
{
    CPrimitiveParameter* variable = GetPrimitiveParameterByName(name);
    if (variable && !variable->GetValueWrapper().IsNumeric())
        throw std::runtime_error("Local variable is not numeric");
    return variable;
}
