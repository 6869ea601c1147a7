#include "dtm/h1/H1Enums.h"

#include "base/text/EnumTexts.h"

namespace {

constexpr EnumText<EFmsConnectOption> kFmsConnectOptionTexts[] = {
    {EFmsConnectOption::VcrSelector, L"VCRSelector"},
    {EFmsConnectOption::NmaAccess, L"NMAAccess"},
    {EFmsConnectOption::FbapConnect, L"FBAPConnect"},
};

constexpr EnumText<EFmsAbortIdentifier> kFmsAbortIdentifierTexts[] = {
    {EFmsAbortIdentifier::FmsUser, L"FMSUSER"},
    {EFmsAbortIdentifier::Fms, L"FMS"},
    {EFmsAbortIdentifier::Fas, L"FAS"},
    {EFmsAbortIdentifier::Dll, L"DLL"},
};

constexpr EnumText<EFmsResponseType> kFmsResponseTypeTexts[] = {
    {EFmsResponseType::FmsWrite, L"FmsWrite"},
    {EFmsResponseType::FmsDeleteVariableList, L"FmsDeleteVariableList"},
    {EFmsResponseType::FmsGenericInitiateDownloadSequence, L"FmsGenericInitiateDownloadSequence"},
    {EFmsResponseType::FmsGenericDownloadSegment, L"FmsGenericDownloadSegment"},
    {EFmsResponseType::FmsAbort, L"FmsAbort"},
};

constexpr EnumText<EFmsLogicalStatus> kFmsLogicalStatusTexts[] = {
    {EFmsLogicalStatus::StateChangesAllowed, L"stateChangesAllowed"},
    {EFmsLogicalStatus::LimitedServicesPermitted, L"limitedServicesPermitted"},
    {EFmsLogicalStatus::OdLoadingNonInteracting, L"odLoadingNonInteracting"},
};

constexpr EnumText<EFmsPhysicalStatus> kFmsPhysicalStatusTexts[] = {
    {EFmsPhysicalStatus::Operational, L"operational"},
    {EFmsPhysicalStatus::PartiallyOperational, L"partiallyOperational"},
    {EFmsPhysicalStatus::Inoperable, L"inoperable"},
};

constexpr EnumText<ESmReasonCode> kSmReasonCodeTexts[] = {
    {ESmReasonCode::Success, L"success"},
    {ESmReasonCode::ServiceNotSupported, L"serviceNotSupported"},
    {ESmReasonCode::InvalidParameter, L"invalidParameter"},
    {ESmReasonCode::ErrorDLLInsufficientResources, L"errorDLLInsufficientResources"},
    {ESmReasonCode::ErrorDLLSendingQueueFull, L"errorDLLSendingQueueFull"},
    {ESmReasonCode::ErrorDLLErrorTimeOutBeforeTransmission, L"errorDLLErrorTimeOutBeforeTransmission"},
    {ESmReasonCode::ErrorDLLReasonUnspecified, L"errorDLLReasonUnspecified"},
    {ESmReasonCode::DeviceFailedRespondSetPDTag, L"deviceFailedRespondSetPDTag"},
    {ESmReasonCode::DeviceFailedRespondWhoHasPDTag, L"deviceFailedRespondWhoHasPDTag"},
    {ESmReasonCode::DeviceFailedRespondSetAddress, L"deviceFailedRespondSetAddress"},
    {ESmReasonCode::DeviceFailedRespondIdentify, L"deviceFailedRespondIdentify"},
    {ESmReasonCode::DeviceFailedRespondEnableSMOp, L"deviceFailedRespondEnableSMOp"},
    {ESmReasonCode::DeviceFailedRespondClearAddress, L"deviceFailedRespondClearAddress"},
    {ESmReasonCode::MultipleResponseFromWhoHasPDTag, L"mutipleResponsefromWhoHasPDTag"},
    {ESmReasonCode::NonMatchingPDTagFromWhoHasPDTag, L"nonMatchingPDTagfromWhoHasPDTag"},
    {ESmReasonCode::NonMatchingPDTagFromIdentify, L"nonMatchingPDTagfromIdentify"},
    {ESmReasonCode::NonMatchingDevIDFromIdentify, L"nonMatchingdevIDfromIdentify"},
    {ESmReasonCode::RemoteErrorInvalidState, L"remoteErrorInvalidState"},
    {ESmReasonCode::RemoteErrorPDTagMatch, L"remoteErrorPDTagMatch"},
    {ESmReasonCode::RemoteErrorDevIDMatch, L"remoteErrordevIDMatch"},
    {ESmReasonCode::RemoteErrorSMIBWriteFailed, L"remoteErrorSMIBWriteFailed"},
    {ESmReasonCode::RemoteErrorStartingSMOperational, L"remoteErrorStartingSMOperational"},
};

constexpr EnumText<ESmServiceId> kSmServiceIdTexts[] = {
    {ESmServiceId::SmSetPDTag, L"SmSetPDTag"},         {ESmServiceId::SmSetAddress, L"SmSetAddress"},
    {ESmServiceId::SmClearAddress, L"SmClearAddress"}, {ESmServiceId::SmIdentify, L"SmIdentify"},
    {ESmServiceId::SmFindTagQuery, L"SmFindTagQuery"}, {ESmServiceId::SmClearAssignmentInfo, L"SmClearAssignmentInfo"},
};

} // namespace

std::wstring ConnectOptionToString(EFmsConnectOption value)
{
    return EnumToText(kFmsConnectOptionTexts, value);
}

std::wstring AbortIdentifierToString(EFmsAbortIdentifier value)
{
    return EnumToText(kFmsAbortIdentifierTexts, value);
}

std::wstring FmsResponseTypeToString(EFmsResponseType value)
{
    return EnumToText(kFmsResponseTypeTexts, value);
}

EFmsResponseType StringToFmsResponseType(std::wstring_view text)
{
    return TextToEnum(kFmsResponseTypeTexts, text, EFmsResponseType::FmsAbort);
}

EFmsLogicalStatus StringToLogicalStatus(std::wstring_view text)
{
    return TextToEnum(kFmsLogicalStatusTexts, text, EFmsLogicalStatus::Other);
}

EFmsPhysicalStatus StringToPhysicalStatus(std::wstring_view text)
{
    return TextToEnum(kFmsPhysicalStatusTexts, text, EFmsPhysicalStatus::Other);
}

std::wstring SmReasonCodeToString(ESmReasonCode value)
{
    return EnumToText(kSmReasonCodeTexts, value);
}

ESmReasonCode StringToSmReasonCode(std::wstring_view text)
{
    return TextToEnum(kSmReasonCodeTexts, text, ESmReasonCode::RemoteErrorStartingSMOperational);
}

ESmServiceId StringToSmServiceId(std::wstring_view text)
{
    return TextToEnum(kSmServiceIdTexts, text, ESmServiceId::Other);
}
