// The enumerated attributes of the H1 documents, and their texts. Any thread.
// An unknown text reads as the last value of its enumeration; an unknown value has an empty text.
#pragma once

#include <string>
#include <string_view>

enum class EFmsConnectOption
{
    VcrSelector,
    NmaAccess,
    FbapConnect,
};
std::wstring ConnectOptionToString(EFmsConnectOption value);

enum class EFmsAbortIdentifier
{
    FmsUser,
    Fms,
    Fas,
    Dll,
};
std::wstring AbortIdentifierToString(EFmsAbortIdentifier value);

enum class EFmsResponseType
{
    FmsWrite,
    FmsDeleteVariableList,
    FmsGenericInitiateDownloadSequence,
    FmsGenericDownloadSegment,
    FmsAbort,
};
std::wstring FmsResponseTypeToString(EFmsResponseType value);
EFmsResponseType StringToFmsResponseType(std::wstring_view text);

enum class EFmsLogicalStatus
{
    StateChangesAllowed,
    LimitedServicesPermitted,
    OdLoadingNonInteracting,
    Other,
};
EFmsLogicalStatus StringToLogicalStatus(std::wstring_view text);

enum class EFmsPhysicalStatus
{
    Operational,
    PartiallyOperational,
    Inoperable,
    Other,
};
EFmsPhysicalStatus StringToPhysicalStatus(std::wstring_view text);

enum class ESmReasonCode
{
    Success,
    ServiceNotSupported,
    InvalidParameter,
    ErrorDLLInsufficientResources,
    ErrorDLLSendingQueueFull,
    ErrorDLLErrorTimeOutBeforeTransmission,
    ErrorDLLReasonUnspecified,
    DeviceFailedRespondSetPDTag,
    DeviceFailedRespondWhoHasPDTag,
    DeviceFailedRespondSetAddress,
    DeviceFailedRespondIdentify,
    DeviceFailedRespondEnableSMOp,
    DeviceFailedRespondClearAddress,
    MultipleResponseFromWhoHasPDTag,
    NonMatchingPDTagFromWhoHasPDTag,
    NonMatchingPDTagFromIdentify,
    NonMatchingDevIDFromIdentify,
    RemoteErrorInvalidState,
    RemoteErrorPDTagMatch,
    RemoteErrorDevIDMatch,
    RemoteErrorSMIBWriteFailed,
    RemoteErrorStartingSMOperational,
};
std::wstring SmReasonCodeToString(ESmReasonCode value);
ESmReasonCode StringToSmReasonCode(std::wstring_view text);

enum class ESmServiceId
{
    SmSetPDTag,
    SmSetAddress,
    SmClearAddress,
    SmIdentify,
    SmFindTagQuery,
    SmClearAssignmentInfo,
    Other,
};
ESmServiceId StringToSmServiceId(std::wstring_view text);
