#include "model/ff/FmsErrorReport.h"

#include "base/language/LanguageSupport.h"
#include "base/text/Format.h"
#include "base/xml/XmlWriter.h"
#include "model/ff/FFCommand.h"
#include "model/parameters/IVirtualMemory.h"

namespace {

CErrorInfo::Descriptions TranslateError(const CErrorInfo& error)
{
    const auto describe = [](int8_t number, const std::wstring& key) {
        return CEnumeratorEntry{static_cast<uint8_t>(number), TranslateText(key + L"_NAME"),
                                TranslateText(key + L"_DESC")};
    };
    const std::wstring classKey = Format(L"FF_FMS_SERVICE_ERROR_%d", error.errorClass);
    return {describe(error.errorClass, classKey),
            describe(error.errorCode, Format(L"%s_%d", classKey, error.errorCode))};
}

} // namespace

std::wstring DescribeFmsRefusal(ECommandAccess access, const CErrorInfo& error, uint16_t objectIndex,
                                std::optional<uint32_t> subIndex)
{
    const std::wstring service = access == ECommandAccess::Read ? L"FMS_READ" : L"FMS_WRITE";
    if (subIndex) {
        return Format(TranslateText(service + L"_SERVICE_ERROR_WITH_SUBINDEX"), error.errorClass, error.errorCode,
                      objectIndex, *subIndex);
    }
    return Format(TranslateText(service + L"_SERVICE_ERROR_WITHOUT_SUBINDEX"), error.errorClass, error.errorCode,
                  objectIndex);
}

std::wstring GetFmsServiceErrorMessage(const CFFCommand& command, const CErrorInfo& error, const IVirtualMemory& memory)
{
    std::wstring names;
    for (const CTransactionItem& item : command.GetItems()) {
        const CParameterBase* parameter = item.kind == EItemKind::Value ? memory.GetParameter(item.parameter) : nullptr;
        if (parameter && !parameter->GetLabel().empty())
            names += (names.empty() ? L"" : L", ") + TranslateText(parameter->GetLabel());
    }
    return DescribeFmsRefusal(command.GetAccess(), error, command.GetObjectIndex(), command.GetRequestSubIndex()) +
           L" (" + names + L")";
}

std::wstring CreateFFErrorDocument(const CFFCommand& command, const CErrorInfo& error)
{
    CXMLWriter xml;
    xml.AddElement(L"FFError")
        .SetAttribute(L"serviceName", command.GetAccess() == ECommandAccess::Read ? L"FMS Read" : L"FMS Write")
        .SetAttribute(L"objectIndex", command.GetObjectIndex());
    if (const auto subIndex = command.GetRequestSubIndex())
        xml.SetAttribute(L"subIndex", *subIndex);
    xml.SetAttribute(L"VFDTag", command.GetVfdTag())
        .SetAttribute(L"errorClass", error.errorClass)
        .SetAttribute(L"errorCode", error.errorCode);
    if (error.additionalCode)
        xml.SetAttribute(L"additionalCode", *error.additionalCode);

    const CErrorInfo::Descriptions texts = error.descriptions ? *error.descriptions : TranslateError(error);
    return xml.SetAttributeIfNotEmpty(L"additionalDescription", error.additionalDescription)
        .SetAttribute(L"errorClassName", texts.errorClass.name)
        .SetAttribute(L"errorClassDesc", texts.errorClass.descriptor)
        .SetAttribute(L"errorCodeName", texts.errorCode.name)
        .SetAttribute(L"errorCodeDesc", texts.errorCode.descriptor)
        .GetXml();
}
