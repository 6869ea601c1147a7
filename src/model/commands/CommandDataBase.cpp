#include "model/commands/CommandDataBase.h"

#include "model/parameters/Parameters.h"

CPrimitiveParameter& CCommandDataBase::GetParameter(ParameterId id) const
{
    return m_parameters.GetPrimitiveParameter(id);
}

std::vector<uint8_t> CCommandDataBase::GetParameterData(ParameterId id) const
{
    return GetParameter(id).GetValueData();
}

ParameterId CCommandDataBase::GetTarget(const CTransactionItem& item) const
{
    if (item.kind != EItemKind::Indexed || !item.indexPath)
        return item.parameter;
    return ResolveIndexedParameter(m_parameters.GetCurrentMemory(), item.parameter, *item.indexPath).GetIdentifier();
}
