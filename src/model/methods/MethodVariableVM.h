// The local variables of one run of a method, which pages and messages find by name. For the thread of that run.
#pragma once

#include "model/parameters/VirtualMemory.h"

#include <map>

// An unknown name is logged and gives null. The second form throws for a variable that is not primitive, the third
// also for one that holds no number.
class ILocalVariableAccess
{
public:
    virtual ~ILocalVariableAccess() = default;

    virtual CParameterBase* GetParameterByName(std::wstring_view name) const = 0;
    virtual CPrimitiveParameter* GetPrimitiveParameterByName(std::wstring_view name) const = 0;
    virtual CPrimitiveParameter* GetCheckedPrimitiveParameterByName(std::wstring_view name) const = 0;
};

class CMethodVariableVM : public CVirtualMemory, public ILocalVariableAccess
{
public:
    explicit CMethodVariableVM(ICommonServices& services);

    // A second variable of one name is dropped; the first one is returned in its place.
    CParameterBase& AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;

    CParameterBase* GetParameterByName(std::wstring_view name) const override;
    CPrimitiveParameter* GetPrimitiveParameterByName(std::wstring_view name) const override;
    CPrimitiveParameter* GetCheckedPrimitiveParameterByName(std::wstring_view name) const override;

private:
    ICommonServices& m_commonServices;
    // Not by identifier: variables may all have the unknown one.
    std::map<std::wstring, CParameterBase*, std::less<>> m_variables;
};
