/*
 * Writes and reads the XML text that names a function by its id; both directions use the same
 * namespace and attribute, so they have to change together.
 */
#include "dtm/lifecycle/FunctionCall.h"

#include "base/errors/Guard.h"
#include "base/text/Conversions.h"
#include "base/xml/XmlLoader.h"
#include "base/xml/XmlWriter.h"

namespace {

constexpr std::wstring_view kFunctionCallNamespace = L"x-schema:DTMFunctionCallSchema.xml";

} // namespace

std::wstring BuildFunctionCall(int32_t functionId, std::optional<FdtOperationPhase> phase, FdtApplicationId application)
{
    CXMLWriter xml;
    xml.AddElementNS(L"FDT", kFunctionCallNamespace);
    // Declares the prefixes used by the attributes and the element below.
    for (const std::wstring prefix : {L"func", L"appId", L"ops"})
        xml.SetAttribute(L"xmlns:" + prefix, GetFdtCommonNamespace(prefix));

    xml.AddElement(L"FDTFunctionCall").SetAttribute(L"func:functionId", functionId);
    // A call without a phase omits the attribute, and application None likewise leaves out its
    // element.
    if (phase)
        xml.SetAttribute(L"ops:operationPhase", OperationPhaseToString(*phase));
    if (application != FdtApplicationId::None)
        xml.AddElement(L"appId:ApplicationId").SetAttribute(L"applicationId", ApplicationIdToString(application));
    return L"<?xml version=\"1.0\"?>" + xml.GetXml();
}

int32_t GetFunctionId(std::wstring_view functionCall)
{
    return GuardRethrow([&] {
        const CXMLNode call = GetXMLLoader().LoadFromString(functionCall, true, GetFdtCommonNamespaceManager());
        GetXMLLoader().CheckNamespace(call, kFunctionCallNamespace);
        // An absent id is read as 0 and raises no error, so callers have to look the number up
        // before relying on it.
        return CConversions::to_int32(call.SelectText(L"//@func:functionId").value_or(L"0"));
    });
}
