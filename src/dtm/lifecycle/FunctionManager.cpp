/*
 * Keeps the functions document that the frame reads, together with the function objects from which
 * its status is worked out. A template provides the document, and the Add methods append an
 * element and register an object under the same id. GetXML brings the status up to date, lets the
 * device adjust it and returns the text. Execution and availability checks rely on the status
 * written by the last GetXML. The document and the function map share one mutex.
 */
#include "dtm/lifecycle/FunctionManager.h"

#include "base/errors/Guard.h"
#include "base/language/LanguageSupport.h"
#include "base/language/Translator.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlUtilities.h"
#include "dtm/lifecycle/FunctionCall.h"

using CConversions::to_string;

namespace {

// Contains the Functions element that Append looks for, so functions can be added without a
// template of the device's own.
constexpr std::wstring_view kEmptyDocument =
    L"<FDT xmlns='x-schema:DTMFunctionsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'"
    L" xmlns:appId='x-schema:FDTApplicationIdSchema.xml'><Functions label='---' fdt:name='' help=''/></FDT>";

std::wstring ElementsOf(int32_t functionId)
{
    return Format(L"//*[@functionId='%d']", functionId);
}

FdtOperationPhase GetOperationPhase(std::wstring_view operationState)
{
    const CXMLNode state = GetXMLLoader().LoadFromString(operationState, false, GetFdtCommonNamespaceManager());
    GetXMLLoader().CheckNamespace(state, GetFdtCommonNamespace(L"ops"));
    return StringToOperationPhase(state.SelectText(L"//@operationPhase").value_or(L""));
}

std::wstring TextOrItself(const std::wstring& key)
{
    // A label that is no known text key is shown as it stands.
    return GetLanguageSupport().FindText(key).value_or(key);
}

} // namespace

void CFunctionManagerImpl::Initialize()
{
    LoadTemplate(kEmptyDocument);
}

void CFunctionManagerImpl::LoadTemplate(std::wstring_view document)
{
    SetDocument(GetXMLLoader().LoadFromString(document, false, GetFdtCommonNamespaceManager()));
}

void CFunctionManagerImpl::LoadTemplateFromFile(const std::wstring& path)
{
    SetDocument(GetXMLLoader().LoadFromFile(path, false, GetFdtCommonNamespaceManager()));
}

// Replaces the whole document. Elements appended earlier go with the old one, while their objects
// stay registered, so load a template before adding functions.
void CFunctionManagerImpl::SetDocument(const CXMLNode& document)
{
    // Done before the lock is taken, as the document is not yet visible to other threads.
    CTranslator::TranslateAttributeValues(document);
    const std::scoped_lock lock(m_mutex);
    m_document = document;
}

// Append calls this with m_mutex already held, so the mutex has to be recursive. A second function
// with the same id is refused with InvalidKey, and the first stays in place.
void CFunctionManagerImpl::RegisterFunction(std::unique_ptr<CFunctionBase> function)
{
    const std::scoped_lock lock(m_mutex);
    // Copied before the pointer is given away, as it becomes the key.
    const int32_t id = function->id;
    if (!m_functions.try_emplace(id, std::move(function)).second)
        throw CBaseException(EError::InvalidKey);
}

// The lock ends with this call, yet the caller goes on using the pointer. A registered function
// must therefore not be destroyed while such a caller may be running.
CFunctionBase* CFunctionManagerImpl::Find(int32_t functionId) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_functions.find(functionId);
    return found != m_functions.end() ? found->second.get() : nullptr;
}

void CFunctionManagerImpl::AddStandardFunction(int32_t functionId, FdtApplicationId application,
                                               std::wstring_view progId, ECommunicationMode mode, bool printable)
{
    // Held until the last attribute is set, so that GetXML cannot return a half-built element.
    const std::scoped_lock lock(m_mutex);
    Append(std::make_unique<CFunctionActiveX>(functionId, progId, m_controls), mode, L"StandardFunction")
        .SetAttribute(L"printableStandardFunction", to_string(printable))
        .AppendElement(L"appId:ApplicationId")
        .SetAttribute(L"applicationId", ApplicationIdToString(application));
}

void CFunctionManagerImpl::AddActiveXFunction(int32_t functionId, std::wstring_view label, std::wstring_view progId,
                                              ECommunicationMode mode, bool printable)
{
    auto function = std::make_unique<CFunctionActiveX>(functionId, progId, m_controls);
    function->label = label;
    const std::scoped_lock lock(m_mutex);
    // The empty label is a placeholder. UpdateStatus sets only attributes that exist, and it fills
    // in the translated text at the next GetXML.
    Append(std::move(function), mode, L"Function")
        .SetAttribute(L"printable", to_string(printable))
        .SetAttribute(L"label", L"")
        .SetAttribute(L"hasGUI", L"1")
        .SetAttribute(L"resizable", L"1");
}

void CFunctionManagerImpl::AddFunction(int32_t functionId, std::wstring_view label, ECommunicationMode mode,
                                       bool printable)
{
    auto function = std::make_unique<CFunctionBase>(functionId);
    function->label = label;
    const std::scoped_lock lock(m_mutex);
    Append(std::move(function), mode, L"Function")
        .SetAttribute(L"printable", to_string(printable))
        .SetAttribute(L"label", L"")
        .SetAttribute(L"hasGUI", L"0");
}

CXMLNode CFunctionManagerImpl::Append(std::unique_ptr<CFunctionBase> function, ECommunicationMode mode,
                                      std::wstring_view elementName)
{
    const CXMLNode list = m_document.Select(L"//Functions");
    // Taken before the function is moved into the map, after which the pointer is empty.
    const std::wstring id = to_string(function->id);
    function->communicationMode = mode;
    // Comes before the document is touched: a duplicate id throws here and leaves no second
    // element behind.
    RegisterFunction(std::move(function));

    const CXMLNode element = list.AppendElement(elementName);
    element.SetAttribute(L"fdt:name", id).SetAttribute(L"help", L"").SetAttribute(L"functionId", id);
    const CXMLNode status = element.AppendElement(L"Status");
    // The attributes are created now because UpdateStatus does not add missing ones. With enabled
    // at 0, ExecuteFunction refuses the new function until GetXML has worked out its status.
    for (const wchar_t* flag : {L"toggle", L"checked", L"hidden", L"enabled", L"separator"})
        status.SetAttribute(flag, L"0");
    return element;
}

std::wstring CFunctionManagerImpl::GetXML(std::wstring_view operationState)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_document)
        throw CBaseException(EError::NotInitialized);
    const FdtOperationPhase phase = GetOperationPhase(operationState);
    // The general status is written first and the device is called afterwards, so the device's
    // changes win. They last until the next call overwrites the same attributes. The lock is held
    // throughout, also during the callback.
    for (const auto& [id, function] : m_functions)
        UpdateStatus(*function, phase);
    m_device.Callback_UpdateFunctions(m_document, phase);
    return m_document.Xml();
}

// Only attributes that the document has are set.
void CFunctionManagerImpl::UpdateStatus(const CFunctionBase& function, FdtOperationPhase phase) const
{
    using CXMLUtilities::SetNodeValue;
    const bool available = function.IsAvailable(phase, m_dtm.GetStatus().GetState());
    // A template may list the same function in several places, and all of them are updated.
    for (const CXMLNode& element : m_document.SelectAll(ElementsOf(function.id))) {
        SetNodeValue(element, L"Status/@enabled", to_string(available));
        SetNodeValue(element, L"Status/@visible", to_string(function.visible));
        SetNodeValue(element, L"Status/@checked", to_string(function.checked));
        if (function.label)
            SetNodeValue(element, L"@label", TextOrItself(*function.label));
        if (function.name)
            SetNodeValue(element, L"@fdt:name", TextOrItself(*function.name));
    }
}

void CFunctionManagerImpl::CheckFunctionAvailable(int32_t functionId, bool printing) const
{
    // Stays false when the query fails or there is no document, so an error counts as not
    // available.
    bool available = false;
    GuardLog([&] {
        const std::scoped_lock lock(m_mutex);
        const CXMLNode element = m_document.Select(ElementsOf(functionId));
        const auto isSet = [&](std::wstring_view flag) { return element && element.SelectText(flag) == L"1"; };
        // Only the text 1 counts as set. For printing, one of the two printable attributes is
        // enough, and the enabled status is not consulted.
        available = printing ? isSet(L"@printable") || isSet(L"@printableStandardFunction") : isSet(L"Status/@enabled");
    });
    if (!available)
        throw CBaseException(EError::FunctionNotFound);
}

std::wstring CFunctionManagerImpl::GetFunctionCall(int32_t functionId, bool check, FdtOperationPhase phase,
                                                   FdtApplicationId application) const
{
    // The check reads the status from the last GetXML, not the phase passed in here.
    if (check)
        CheckFunctionAvailable(functionId, false);
    return BuildFunctionCall(functionId, phase, application);
}

// Refuses unavailable functions and those with a user interface, lets a command carry itself out,
// and passes the rest to the device by id.
void CFunctionManagerImpl::ExecuteFunction(std::wstring_view invokeId, std::wstring_view functionCall)
{
    const int32_t id = GetFunctionId(functionCall);
    CheckFunctionAvailable(id, false);

    // Null for a function that stands only in the template. Both casts then give null as well, and
    // the device is asked to run it.
    CFunctionBase* function = Find(id);
    // Must come before the command test, because CFunctionActiveX is an IFunctionCommand too and
    // would otherwise open its control here.
    if (dynamic_cast<CFunctionActiveX*>(function))
        throw CBaseException(EError::FunctionNotFound, to_string(id) + L" (is user interface!)");
    if (auto* command = dynamic_cast<IFunctionCommand*>(function))
        return command->Execute(invokeId, m_dtm.GetNotification());

    // Failed is the start value so that an exception from the device counts as a failure. The
    // frame is then told that the function finished without success, and the error is thrown on
    // afterwards.
    EOutcome outcome = EOutcome::Failed;
    CBaseException error = GuardKeep([&] { outcome = m_device.Callback_InvokeFunction(id, invokeId); });
    // With Pending the function is still running, so no end is signalled here.
    if (outcome != EOutcome::Pending)
        m_dtm.GetNotification().SignalFunctionFinished(invokeId, outcome == EOutcome::Done);
    if (error.HasError())
        error.Throw();
}

std::wstring CFunctionManagerImpl::FindActiveXProgId(std::wstring_view functionCall) const
{
    // The cast gives null both for an unknown id and for a function without a control, so the two
    // raise the same error.
    const auto* function = dynamic_cast<CFunctionActiveX*>(Find(GetFunctionId(functionCall)));
    if (!function)
        throw CBaseException(EError::FunctionNotFound);
    return function->GetProgId();
}

std::wstring CFunctionManagerImpl::FindActiveXClassId(std::wstring_view functionCall) const
{
    CLSID classId{};
    // The ProgID has to be registered on this machine, otherwise the lookup fails.
    if (FAILED(CLSIDFromProgID(FindActiveXProgId(functionCall).c_str(), &classId)))
        throw CBaseException(EError::InvalidProgId);
    const std::wstring braced = GuidText(classId);
    // Cuts off the braces: the 38 characters of a braced GUID become 36.
    return braced.substr(1, braced.size() - 2);
}
