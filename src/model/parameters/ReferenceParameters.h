// Parameters without a value of their own: index arrays and collections, which refer to other
// parameters, and images. Filled while the model is built; any thread may resolve them.
#pragma once

#include "model/parameters/ParameterBase.h"

#include <map>

enum class EReferenceKind
{
    Parameter = 1,        // the parameter itself is meant
    CollectionMember = 4, // it is a collection, and the selector picks the member
    ArrayElement = 5,     // it is an index array, and the selector picks the element
};

inline constexpr int32_t kNoSelector = -1;

struct ParameterReference
{
    ParameterId id;
    EReferenceKind kind = EReferenceKind::Parameter;
    int32_t selector = kNoSelector;
    bool selectorIsParameter = false; // the selector names the parameter whose value selects
};

// The selector's current number; the value of a selector parameter is truncated toward zero.
int32_t EvaluateSelector(IVirtualMemory& memory, int32_t selector, bool selectorIsParameter);

// Follows the reference through arrays and collections to the parameter it ends at. Throws a
// CBaseException when a link is missing or of the wrong class, or when the chain runs in a circle.
CParameterBase& ResolveReference(IVirtualMemory& memory, const ParameterReference& reference);

struct ArrayElement
{
    int32_t index = 0;
    ParameterReference reference;
    CSharedText label = {};
    CSharedText help = {};
};

class CHARTIndexArray final : public CParameterBase
{
public:
    CHARTIndexArray(IVirtualMemory& memory, CSharedText name, ParameterId id);

    void AddElement(const ArrayElement& element) { m_elements.push_back(element); }
    const std::vector<ArrayElement>& GetElements() const { return m_elements; }

    const ParameterReference& GetReferenceAtIndex(int32_t index) const;
    CParameterBase& GetParameterAtIndex(int32_t index) const;

private:
    std::vector<ArrayElement> m_elements;
};

class CStandardCollectionParameter final : public CParameterBase
{
public:
    struct Member
    {
        ParameterReference reference;
        CSharedText label = {};
        CSharedText help = {};
    };

    CStandardCollectionParameter(IVirtualMemory& memory, CSharedText name, ParameterId id);

    void AddMember(int32_t number, const Member& member) { m_members.insert_or_assign(number, member); }

    // Both throw std::runtime_error for a number without a member.
    const ParameterReference& GetMemberReference(int32_t number) const;
    CParameterBase& GetMemberParameter(int32_t number) const;

private:
    std::map<int32_t, Member> m_members;
};

class CImageParameter final : public CParameterBase
{
public:
    CImageParameter(IVirtualMemory& memory, CSharedText name, ParameterId id, CSharedText imagePath);

    // A text key: its translation is the path.
    const std::wstring& GetImagePath() const { return m_imagePath.Get(); }

private:
    CSharedText m_imagePath;
};

// Implemented, beside CPrimitiveParameter, by a parameter of an index type: its value picks an element
// of an index array.
class IIndexParameter
{
public:
    virtual ~IIndexParameter() = default;

    virtual ParameterId GetReferencedParameterId() const = 0;
};
