/*
 * Holds parameters by identifier next to a binary buffer, and tells user-interface controls when
 * values change. Received bytes enter through SetReceivedValue, which stores them under the lock
 * and notifies the controls once it has released it. Edits work on a copy of the buffer: BeginEdit
 * makes the copy, CommitEdit writes it back, DiscardEdit resets it, and GetBuffer decides which of
 * the two a caller gets. The lock is that of the parameter set once one is assigned, and it has to
 * be recursive because CommitEdit calls IsModified while holding it.
 */
#include "model/parameters/VirtualMemory.h"

#include "base/text/Format.h"
#include "base/text/NumberParser.h"
#include "dtm/lifecycle/IUIManager.h"
#include "model/parameters/CommonServices.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/TimeStamp.h"
#include "model/parameters/TranslatedError.h"

#include <algorithm>

namespace {

constexpr wchar_t kAccessViolation[] = L"Access violation!";

} // namespace

void IVirtualMemory::Notify(ENotification kind, std::wstring_view decimalId)
{
    Notify(kind, ParameterId(ParseNumber<uint32_t>(decimalId)));
}

CVirtualMemory::CVirtualMemory(CBinaryBuffer* buffer, ICommonServices* services, std::wstring name, bool online)
    : m_buffer(buffer ? buffer : &m_ownBuffer), m_services(services), m_name(std::move(name)), m_online(online)
{}

CVirtualMemory::~CVirtualMemory() = default;

CParameterBase& CVirtualMemory::AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id)
{
    if (!parameter)
        throw std::invalid_argument("No parameter to add");

    // The null check has to come first: operator[] creates the entry, and SelectIds dereferences
    // what it finds there. An earlier parameter under the same identifier moves to m_replaced
    // instead of being destroyed, so references handed out for it stay valid.
    std::unique_ptr<CParameterBase>& place = m_parameters[id];
    if (place) {
        LogDuplicate(id);
        m_replaced.push_back(std::move(place));
    }
    place = std::move(parameter);
    return *place;
}

void CVirtualMemory::LogDuplicate(ParameterId id) const
{
    if (!m_services)
        return;
    const std::wstring detail = Format(TranslateText(L"PARAMETER_ID_DUPLICATE"), id.value);
    // A repeat of the unknown identifier is only a warning, while a repeat of any other identifier
    // is logged as an error.
    if (id == kUnknownParameterId)
        m_services->GetLogger().LogWarning(
            L"Parameter with unknwon address used. Is this is a local varisble in a method?", detail);
    else
        m_services->GetLogger().LogError(kAccessViolation, detail);
}

void CVirtualMemory::LogNotFound(std::wstring_view caption, ParameterId id) const
{
    if (m_services)
        m_services->GetLogger().LogError(caption, Format(TranslateText(L"PARAMETER_ID_NOT_FOUND"), id.value));
}

CParameterBase* CVirtualMemory::Lookup(ParameterId id) const
{
    const auto entry = m_parameters.find(id);
    return entry == m_parameters.end() ? nullptr : entry->second.get();
}

CParameterBase* CVirtualMemory::GetParameter(ParameterId id) const
{
    CParameterBase* parameter = Lookup(id);
    if (!parameter)
        LogNotFound(kAccessViolation, id);
    return parameter;
}

CParameterBase* CVirtualMemory::GetParameterAt(uint32_t index) const
{
    if (index >= GetParameterCount())
        throw TranslatedError(L"INVALID_INDEX");
    return Lookup(index);
}

CPrimitiveParameter& CVirtualMemory::GetPrimitiveParameter(ParameterId id) const
{
    CParameterBase* parameter = GetParameter(id);
    if (!parameter)
        throw std::runtime_error("Parameter is unknown");
    CPrimitiveParameter* primitive = parameter->AsPrimitive();
    if (!primitive) {
        LogNotFound(L"Type violation!", id);
        throw std::runtime_error("Parameter is not of type primitive");
    }
    return *primitive;
}

// Goes through Lookup, so unlike GetPrimitiveParameter it logs nothing before it throws. An
// unknown identifier, a parameter that is not primitive and one that is not numeric all end in the
// same exception.
CPrimitiveParameter& CVirtualMemory::GetNumericParameter(ParameterId id) const
{
    CParameterBase* parameter = Lookup(id);
    CPrimitiveParameter* primitive = parameter ? parameter->AsPrimitive() : nullptr;
    if (!primitive || !primitive->GetValueWrapper().IsNumeric())
        throw std::runtime_error("Parameter is not numeric");
    return *primitive;
}

// Without an edit copy, Edit falls back to the live buffer. BeginEdit replaces the copy, so a
// reference obtained for Edit must not be kept across that call.
CBinaryBuffer& CVirtualMemory::GetBuffer(EBuffer which) const
{
    return which == EBuffer::Edit && m_editCopy ? *m_editCopy : *m_buffer;
}

void CVirtualMemory::SetBuffer(CBinaryBuffer& buffer)
{
    const std::scoped_lock hold(GetLock());
    m_buffer = &buffer;
}

// Assigning a parameter set switches to another mutex, so a thread that still holds the old one no
// longer excludes the others.
std::recursive_mutex& CVirtualMemory::GetLock() const
{
    return m_set ? m_set->GetLock() : m_ownLock;
}

void CVirtualMemory::OnValueChanged(ParameterId id)
{
    CParameterBase* parameter = GetParameter(id);
    if (parameter && parameter->AsPrimitive() && parameter->AsPrimitive()->OnValueChanged())
        Notify(ENotification::ParameterActionsRan, id);
}

void CVirtualMemory::SetReceivedValue(ParameterId id, std::span<const uint8_t> bytes)
{
    CPrimitiveParameter& parameter = GetPrimitiveParameter(id);
    const auto dependents = parameter.GetDependentParameters();

    std::unique_lock hold(GetLock());
    // The old bytes are copied only when there are dependents to compare for. If they were 01 02
    // and are now 01 03, the dependents are notified too; if they are unchanged, only the
    // parameter itself is.
    const auto before = dependents.empty() ? std::vector<uint8_t>() : parameter.GetValueData();
    parameter.SetTransmittedData(bytes);
    parameter.SetTimeStamp(CurrentTimeStamp());
    const bool dependentsAffected = !dependents.empty() && parameter.GetValueData() != before;
    // Released before the notifications, so that this method does not hold the lock while controls
    // react.
    hold.unlock();

    Notify(ENotification::ParameterChanged, id);
    if (dependentsAffected) {
        for (const CParameterBase* dependent : dependents)
            Notify(ENotification::ParameterChanged, dependent->GetIdentifier());
    }
}

void CVirtualMemory::Notify(ENotification kind, ParameterId id)
{
    if (!m_uiManager)
        return;
    const std::wstring text = std::to_wstring(id.value);
    for (const std::wstring& progId : m_uiControls) {
        // Without a filter, each registered control hears of the change. The identifier travels as
        // decimal text, so 258 arrives as "258".
        if (!m_filter || m_filter->Accepts(id, progId))
            m_uiManager->NotifyControl(progId, kind, text);
    }
}

std::vector<ParameterId> CVirtualMemory::SelectIds(const std::function<bool(CPrimitiveParameter&)>& wanted) const
{
    std::vector<ParameterId> ids;
    for (const auto& [id, parameter] : m_parameters) {
        if (CPrimitiveParameter* primitive = parameter->AsPrimitive(); primitive && wanted(*primitive))
            ids.push_back(id);
    }
    // The map has no defined order, so sorting makes the result repeatable: 300 and 7 come out as
    // 7, 300. Replaced parameters are not visited.
    std::ranges::sort(ids, {}, &ParameterId::value);
    return ids;
}

std::vector<ParameterId> CVirtualMemory::GetModifiedParameterIds() const
{
    const std::scoped_lock hold(GetLock());
    return SelectIds([](CPrimitiveParameter& parameter) { return !parameter.GetValueWrapper().IsUnchanged(); });
}

std::vector<ParameterId> CVirtualMemory::GetDifferingParameterIds(const IVirtualMemory& other) const
{
    // Each parameter is looked up in the other memory under its own identifier. If the other is a
    // CVirtualMemory that lacks it, the lookup throws and no list is returned.
    return SelectIds([&](CPrimitiveParameter& parameter) {
        return !parameter.GetValueWrapper().Equals(
            other.GetPrimitiveParameter(parameter.GetIdentifier()).GetValueWrapper());
    });
}

std::vector<ParameterId> CVirtualMemory::GetParameterIdsWithActions() const
{
    return SelectIds(&CPrimitiveParameter::HasAttachedActions);
}

std::vector<ParameterId> CVirtualMemory::GetReadableParameterIds() const
{
    return SelectIds(&CPrimitiveParameter::IsReadable);
}

void CVirtualMemory::InitializeAttachedActions(CMenuBuilder* context)
{
    // The identifiers are a finished list and each is looked up again, so an action that adds
    // parameters cannot invalidate this loop.
    for (const ParameterId id : GetParameterIdsWithActions())
        GetPrimitiveParameter(id).RunAttachedActionsWithArgument(context);
}

void CVirtualMemory::RunAllAttachedActions()
{
    for (const ParameterId id : GetParameterIdsWithActions())
        GetPrimitiveParameter(id).RunAttachedActions();
}

void CVirtualMemory::BeginEdit()
{
    const std::scoped_lock hold(GetLock());
    m_editCopy = std::make_unique<CBinaryBuffer>(*m_buffer);
}

// True means that an edit copy exists, even if it held no changes. The copy stays in place, so
// editing can go on from the live values.
bool CVirtualMemory::DiscardEdit()
{
    const std::scoped_lock hold(GetLock());
    if (m_editCopy)
        m_editCopy->Assign(*m_buffer);
    return m_editCopy != nullptr;
}

bool CVirtualMemory::CommitEdit()
{
    const std::scoped_lock hold(GetLock());
    // False covers both a missing copy and one equal to the live buffer, so the copy can be
    // dereferenced below. The committed flag is left as it was in that case.
    if (!IsModified())
        return false;
    m_buffer->Assign(*m_editCopy);
    m_committedChanges = true;
    return true;
}

bool CVirtualMemory::IsModified() const
{
    const std::scoped_lock hold(GetLock());
    return m_editCopy && *m_editCopy != *m_buffer;
}

CBinaryBuffer CVirtualMemory::GetData() const
{
    const std::scoped_lock hold(GetLock());
    return GetBuffer(EBuffer::Edit);
}

// During an edit this changes only the copy, and CommitEdit is needed to bring it into the live
// buffer. Otherwise it writes the live buffer directly and does not set the committed flag.
void CVirtualMemory::SetData(const CBinaryBuffer& data)
{
    const std::scoped_lock hold(GetLock());
    GetBuffer(EBuffer::Edit).Assign(data);
}
