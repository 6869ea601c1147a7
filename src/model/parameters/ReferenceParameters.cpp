#include "model/parameters/ReferenceParameters.h"

#include "base/errors/Guard.h"
#include "base/text/Format.h"
#include "model/parameters/IVirtualMemory.h"
#include "model/parameters/TranslatedError.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr wchar_t kNotFoundKey[] = L"COLLECTION_PARAMETER_NOT_FOUND";

template <class Parameter>
Parameter& Require(IVirtualMemory& memory, ParameterId id)
{
    auto* parameter = memory.Find<Parameter>(id);
    if (!parameter)
        throw CBaseException(TranslateText(kNotFoundKey), Format(L"Parameter %u", id.value));
    return *parameter;
}

} // namespace

int32_t EvaluateSelector(IVirtualMemory& memory, int32_t selector, bool selectorIsParameter)
{
    if (!selectorIsParameter || selector == kNoSelector)
        return selector;

    const auto& parameter = Require<CPrimitiveParameter>(memory, static_cast<uint32_t>(selector));
    const double value = GuardRethrow([&] { return parameter.GetValueWrapper().GetDouble(); });

    // The low 32 bits of the 64-bit number; 0 when there is no such number.
    return std::abs(value) < -double{INT64_MIN} ? static_cast<int32_t>(static_cast<int64_t>(value)) : 0;
}

CParameterBase& ResolveReference(IVirtualMemory& memory, const ParameterReference& reference)
{
    std::set<const ParameterReference*> visited;
    for (const ParameterReference* link = &reference; visited.insert(link).second;) {
        const int32_t selector = link->kind == EReferenceKind::Parameter
                                     ? kNoSelector
                                     : EvaluateSelector(memory, link->selector, link->selectorIsParameter);
        if (selector == kNoSelector)
            return Require<CParameterBase>(memory, link->id);
        if (link->kind == EReferenceKind::ArrayElement)
            link = &Require<CHARTIndexArray>(memory, link->id).GetReferenceAtIndex(selector);
        else
            link = &Require<CStandardCollectionParameter>(memory, link->id).GetMemberReference(selector);
    }
    throw CBaseException(TranslateText(kNotFoundKey),
                         Format(L"The references from %u run in a circle", reference.id.value));
}

CHARTIndexArray::CHARTIndexArray(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CParameterBase(memory, name, id, EParameterType::EReferenceArray)
{}

// An index without an element refers to parameter 0, which a memory does not normally hold.
const ParameterReference& CHARTIndexArray::GetReferenceAtIndex(int32_t index) const
{
    static constexpr ParameterReference kNoElement;
    const auto element = std::ranges::find(m_elements, index, &ArrayElement::index);
    return element == m_elements.end() ? kNoElement : element->reference;
}

CParameterBase& CHARTIndexArray::GetParameterAtIndex(int32_t index) const
{
    return ResolveReference(GetMemory(), GetReferenceAtIndex(index));
}

CStandardCollectionParameter::CStandardCollectionParameter(IVirtualMemory& memory, CSharedText name, ParameterId id)
    : CParameterBase(memory, name, id, EParameterType::EReferenceStruct)
{}

const ParameterReference& CStandardCollectionParameter::GetMemberReference(int32_t number) const
{
    const auto member = m_members.find(number);
    if (member == m_members.end())
        throw TranslatedError(kNotFoundKey);
    return member->second.reference;
}

CParameterBase& CStandardCollectionParameter::GetMemberParameter(int32_t number) const
{
    return ResolveReference(GetMemory(), GetMemberReference(number));
}

CImageParameter::CImageParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, CSharedText imagePath)
    : CParameterBase(memory, name, id, EParameterType::EImageParameter), m_imagePath(imagePath)
{}
