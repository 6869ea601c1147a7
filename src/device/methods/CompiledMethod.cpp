#include "device/methods/CompiledMethod.h"

#include "base/language/LanguageSupport.h"

CCompiledMethod::CCompiledMethod(CMethodEnvironment& environment, uint32_t id, std::wstring_view name,
                                 std::wstring_view keyStem)
    : CFFMethodBase(environment, id, name, std::wstring(keyStem) + L"_Label", {}, true), m_keyStem(keyStem)
{}

std::wstring CCompiledMethod::ExecuteBody(std::wstring_view, IMethod*)
{
    RunSteps();
    return {};
}

std::wstring CCompiledMethod::Text(int number) const
{
    return Text(std::to_wstring(number));
}

std::wstring CCompiledMethod::Text(std::wstring_view word) const
{
    return TranslateText(m_keyStem + L"_" + std::wstring(word));
}

int32_t CCompiledMethod::Choose(std::wstring_view prompt, int promptNumber, IdentifierList ids)
{
    return GetLibrary().SelectFromMenu(prompt, ids, Text(promptNumber + 1));
}

void CCompiledMethod::Enter(std::wstring_view prompt, int promptNumber, IdentifierList ids)
{
    GetLibrary().GetLocalVarValue(prompt, ids, Text(promptNumber + 1));
}

void CCompiledMethod::SetOctets(ParameterId id, std::span<const uint8_t> octets)
{
    Working<COctetStringParameter>(id).GetValueWrapper().SetValueData(octets);
}
