#include "dtm/h1/FFH1XMLExtractor.h"

#include "base/errors/BaseException.h"
#include "base/text/Conversions.h"
#include "base/text/Format.h"
#include "base/xml/CommunicationErrorDocument.h"
#include "base/xml/XmlLoader.h"
#include "dtm/h1/H1Protocol.h"

namespace {

const CNamespaceManager& Namespaces()
{
    static const CNamespaceManager namespaces{
        {L"dt", L"urn:schemas-microsoft-com:datatypes"},
        {L"fdt", kFdtDataTypesNamespace},
        {L"fftypes", kFFDataTypesNamespace},
        {L"fdtffdevice", L"x-schema:DtmFFSchema.xml"},
        {L"ffhse", L"x-schema:FdtFFHseCommunicationSchema.xml"},
        {L"ffblock", L"x-schema:FdtFFBlockSchema.xml"},
        {L"fieldbusident", L"x-schema:FDTFieldbusIdentSchema.xml"},
        {L"fms", kFmsNamespace},
        {L"ffh1", kH1CommunicationNamespace},
    };
    return namespaces;
}

// As the platform reads a long from text, which is how channels write this number.
int32_t ToLong(std::wstring_view text)
{
    _variant_t value = ToVariant(text);
    CheckResult(VariantChangeType(&value, &value, 0, VT_I4));
    return value.lVal;
}

} // namespace

template <class Value>
std::optional<Value> CFFH1XMLExtractor::Find(std::wstring_view query) const
{
    auto text = m_document.SelectText(query);
    if (!text)
        return std::nullopt;
    if constexpr (std::same_as<Value, bool>)
        return CConversions::to_bool(*text);
    else if constexpr (std::integral<Value>)
        return ParseNumber<Value>(*text);
    else
        return text;
}

template <class Value>
Value CFFH1XMLExtractor::Get(std::wstring_view query) const
{
    if (auto value = Find<Value>(query))
        return *value;
    throw CBaseException(EError::MissingAttribute, query);
}

// Channels differ in whether they qualify these attributes.
template <class Value>
Value CFFH1XMLExtractor::GetWithOrWithoutPrefix(const std::wstring& attribute) const
{
    const auto qualified = Find<Value>(L"//@fftypes:" + attribute);
    return qualified ? *qualified : Get<Value>(L"//@" + attribute);
}

CFFH1XMLExtractor::CFFH1XMLExtractor(std::wstring_view response)
    : m_document(GetXMLLoader().LoadFromString(response, false, Namespaces()))
{}

bool CFFH1XMLExtractor::IsCommunicationError() const
{
    return IsCommunicationErrorDocument(m_document);
}

bool CFFH1XMLExtractor::Contains(std::wstring_view query) const
{
    return static_cast<bool>(m_document.Select(query));
}

std::optional<CSmStandardResponse> CFFH1XMLExtractor::FindSmStandardResponse() const
{
    if (!Contains(L"//SmStandardResponse"))
        return std::nullopt;
    return CSmStandardResponse{GetCommunicationReference(), StringToSmReasonCode(Get(L"//@reasonCode")),
                               StringToSmServiceId(Get(L"//@fftypes:smServiceID"))};
}

std::optional<CFmsServiceError> CFFH1XMLExtractor::FindFmsServiceError() const
{
    if (!Contains(L"//fms:FmsServiceError"))
        return std::nullopt;
    CFmsServiceError error{GetServiceError(), GetCommunicationReference()};
    if (!Contains(L"//fms:CommonErrorType"))
        error.objectIndex = Get<uint32_t>(L"//@fdt:index");
    return error;
}

std::optional<CFmsInitiateError> CFFH1XMLExtractor::FindFmsInitiateError() const
{
    if (!Contains(L"//fms:FmsInitiateError"))
        return std::nullopt;
    return CFmsInitiateError{GetCommunicationReference(), GetServiceError(),
                             Find<uint8_t>(L"//@maxFmsPduSendingCalled"), Find<uint8_t>(L"//@maxFmsPduReceivingCalled"),
                             Find(L"//@fftypes:fmsFeaturesSupported").value_or(L"")};
}

CSmIdentifyResponse CFFH1XMLExtractor::GetSmIdentifyResponse() const
{
    CSmIdentifyResponse response{GetCommunicationReference()};
    for (size_t i = 0;; ++i) {
        const std::wstring entry = Format(L"//SmIdentifyResponseEntry[%u]", i);
        if (!Contains(entry))
            return response;
        response.entries.push_back({Get(entry + L"/@fdt:tag"), Get(entry + L"/@fftypes:devID")});
    }
}

CSmReplyPhysicalDevice CFFH1XMLExtractor::GetSmReplyPhysicalDevice() const
{
    return {GetWithOrWithoutPrefix(L"devID")};
}

CSmReplyVFD CFFH1XMLExtractor::GetSmReplyVFD() const
{
    CSmReplyVFD reply{GetWithOrWithoutPrefix<uint32_t>(L"vfdRef"), Get<int16_t>(L"//@fftypes:versionOd")};
    const auto count = GetWithOrWithoutPrefix<uint32_t>(L"listCount");
    for (uint32_t i = 0; i < count; ++i)
        reply.indexes.push_back(Get<uint32_t>(Format(L"//fftypes:IndexList/fftypes:Index[%u]/@fdt:index", i)));
    reply.moreVcrl = Find<bool>(L"//@moreVCRL");
    return reply;
}

CSmReplyFB CFFH1XMLExtractor::GetSmReplyFB() const
{
    return {GetSmReplyVFD(), Get<uint32_t>(L"//@fdt:index")};
}

CFmsInitiateResponse CFFH1XMLExtractor::GetFmsInitiateResponse() const
{
    return {GetCommunicationReference(), Find<int16_t>(L"//@fftypes:versionOd"),
            Find<uint16_t>(L"//@profileNumberCalled"), Find<bool>(L"//@accessProtectionSupportedCalled"),
            Find<uint16_t>(L"//@passwordAndAccessGroupsCalled")};
}

EFmsResponseType CFFH1XMLExtractor::GetResponseType() const
{
    return StringToFmsResponseType(Get(L"//@responseType"));
}

bool CFFH1XMLExtractor::Confirms(EFmsResponseType type) const
{
    return Contains(L"//fms:FmsStandardResponse") && GetResponseType() == type;
}

CFmsStatus CFFH1XMLExtractor::GetFmsStatus() const
{
    return {StringToLogicalStatus(Get(L"//@logicalStatus")), StringToPhysicalStatus(Get(L"//@physicalStatus"))};
}

CFmsIdentity CFFH1XMLExtractor::GetFmsIdentity() const
{
    return {Get(L"//@fdt:vendor"), Get(L"//@modelName"), Get(L"//@revision")};
}

CFmsObjectDescriptions CFFH1XMLExtractor::GetObjectDescriptions() const
{
    return {Get<bool>(L"//@moreFollows"), static_cast<uint8_t>(ToLong(Get(L"//@numberOfObjectDescriptions"))),
            GetByteArray()};
}

std::wstring CFFH1XMLExtractor::GetByteArray() const
{
    const auto qualified = Find(L"//@fdt:byteArray");
    return qualified ? *qualified : Find(L"//@byteArray").value_or(L"");
}

std::wstring CFFH1XMLExtractor::GetCommunicationReference() const
{
    return Get(L"//@fftypes:communicationReference");
}

CErrorInfo CFFH1XMLExtractor::GetServiceError() const
{
    CErrorInfo error{Get<int8_t>(L"//@errorClass"), Get<int8_t>(L"//@errorCode"), Find<int16_t>(L"//@additionalCode"),
                     Find(L"//@additionalDescription").value_or(L"")};
    if (Contains(L"//fms:ErrorDescription"))
        error.descriptions = {GetErrorDescription(0), GetErrorDescription(1)};
    return error;
}

CEnumeratorEntry CFFH1XMLExtractor::GetErrorDescription(int position) const
{
    const std::wstring entry = Format(L"//fms:ErrorDescription/fdt:EnumeratorEntry[%d]", position);
    return {Get<uint32_t>(entry + L"/@index"), Get(entry + L"/@name"), Find(entry + L"/@descriptor").value_or(L"")};
}
