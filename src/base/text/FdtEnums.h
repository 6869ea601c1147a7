// The enumerations of the FDT schemas and their attribute texts. No conversion fails: an unknown value gives the empty
// text and an unknown text the first value, unless a comment names another answer. Any thread may call them.
#pragma once

#include "base/log/Logger.h"

#include <cstdint>
#include <string>
#include <string_view>

enum class FdtOperationPhase : int32_t
{
    NotSupported,
    Engineering,
    Commissioning,
    Runtime,
    Service,
};
std::wstring OperationPhaseToString(FdtOperationPhase value); // else "notSupported"
FdtOperationPhase StringToOperationPhase(std::wstring_view text);

enum class FdtDataSetState : int32_t
{
    Default,
    ValidModified,
    InvalidModified,
    AllDataLoaded,
};
std::wstring DataSetStateToString(FdtDataSetState value); // else "default"
FdtDataSetState StringToDataSetState(std::wstring_view text);

enum class FdtUserLevel : int32_t
{
    Observer,
    Operator,
    Maintenance,
    PlanningEngineer,
};
std::wstring UserLevelToString(FdtUserLevel value); // else "observer"
FdtUserLevel StringToUserLevel(std::wstring_view text);

enum class FdtCommunicationError : int32_t
{
    None,
    Abort,
    NoConnection,
    InvalidCommunicationReference,
    NotSupportedFeature,
    Busy,
    NoParallelServices,
    Timeout,
    NoPendingRequest,
    DtmSpecific,
    UnknownError,
    SequenceTimeExpired,
};
std::wstring CommunicationErrorToString(FdtCommunicationError value);
FdtCommunicationError StringToCommunicationError(std::wstring_view text);

enum class FdtMessageType : int32_t
{
    Exclamation,
    Information,
    Question,
    Stop,
};
std::wstring MessageTypeToString(FdtMessageType value); // else "messageInformation"

enum class FdtButtonSet : int32_t
{
    AbortRetryIgnore,
    Ok,
    OkCancel,
    RetryCancel,
    YesNo,
    YesNoCancel,
};
std::wstring ButtonSetToString(FdtButtonSet value); // else "buttonsOk"

enum class FdtDefaultButton : int32_t
{
    Abort,
    Retry,
    Ignore,
    Ok,
    Cancel,
    Yes,
    No,
};
std::wstring ButtonToString(FdtDefaultButton value);

// The answer to a user message: one above the default button of the same name.
enum class FdtButtonResult : int32_t
{
    None,
    Abort,
    Retry,
    Ignore,
    Ok,
    Cancel,
    Yes,
    No,
};
FdtButtonResult StringToButton(std::wstring_view text);

enum class FdtRequestResult : int32_t
{
    NotSupported,
    Denied,
    SystemResponse,
    Ok,
};
FdtRequestResult StringToRequestResult(std::wstring_view text);

ELogLevel StringToLogLevel(std::wstring_view text);

enum class FdtVersionId : int32_t
{
    Fdt12,
    Fdt121,
};
std::wstring FdtVersionToString(FdtVersionId value); // else "Fdt 1.2"

enum class FdtDeviceGraphicState : int32_t
{
    Device,
    Diagnosis,
    Oem,
};
std::wstring DeviceGraphicStateToString(FdtDeviceGraphicState value);
FdtDeviceGraphicState StringToDeviceGraphicState(std::wstring_view text);

enum class FdtDocumentClassification : int32_t
{
    Help,
    TechnicalDocumentation,
    OrderingInformation,
    Miscellaneous,
};
std::wstring DocumentClassificationToString(FdtDocumentClassification value);
FdtDocumentClassification StringToDocumentClassification(std::wstring_view text);

enum class FdtDocumentReference : int32_t
{
    File,
    Url,
    Exe,
};
std::wstring DocumentReferenceToString(FdtDocumentReference value);
FdtDocumentReference StringToDocumentReference(std::wstring_view text);

enum class FdtAddressResult : int32_t
{
    Ok,
    FailedToSet,
    FailedDuplicateAddress,
    Cancelled,
    DtmSpecificError,
};
std::wstring AddressResultToString(FdtAddressResult value);

enum class FdtAddressMode : int32_t
{
    None,
    AllAddresses,
    OpenGUI,
};
std::wstring AddressModeToString(FdtAddressMode value);
FdtAddressMode StringToAddressMode(std::wstring_view text);

enum class FdtProtocolRequirement : int32_t
{
    Supported,
    Required,
};
std::wstring ProtocolRequirementToString(FdtProtocolRequirement value);
FdtProtocolRequirement StringToProtocolRequirement(std::wstring_view text); // else Required

enum class FdtLevelOfSupport : int32_t
{
    Full,
    Partial,
};
std::wstring LevelOfSupportToString(FdtLevelOfSupport value);
FdtLevelOfSupport StringToLevelOfSupport(std::wstring_view text); // else Partial

enum class FdtAddressDialogMode : int32_t
{
    OpenUserInterface,
    NoUserInterface,
    SetNextValidAddress,
};
std::wstring AddressDialogModeToString(FdtAddressDialogMode value);
FdtAddressDialogMode StringToAddressDialogMode(std::wstring_view text); // else NoUserInterface

enum class FdtApplicationId : int32_t
{
    None,
    AdjustSetValue,
    AssetManagement,
    AuditTrail,
    Configuration,
    Diagnosis,
    Force,
    Management,
    Observe,
    OfflineCompare,
    OfflineParameterize,
    OnlineCompare,
    OnlineParameterize,
    Identify,
    Calibration,
    MainOperation,
    NetworkManagement,
};
std::wstring ApplicationIdToString(FdtApplicationId value);
FdtApplicationId StringToApplicationId(std::wstring_view text);

enum class FdtDataType : int32_t
{
    None,
    Byte,
    Float,
    Double,
    Int,
    Unsigned,
    Enumerator,
    BitEnumerator,
    Index,
    Ascii,
    PackedAscii,
    Password,
    BitString,
    HexString,
    Date,
    Time,
    DateAndTime,
    Duration,
    Binary,
    Structured,
    DtmSpecific,
};
std::wstring DataTypeToString(FdtDataType value);
FdtDataType StringToDataType(std::wstring_view text);

enum class FdtStatusFlag : int32_t
{
    None,
    Ok,
    Warning,
    Error,
    Invalid,
};
std::wstring StatusFlagToString(FdtStatusFlag value);
FdtStatusFlag StringToStatusFlag(std::wstring_view text); // else Ok

enum class FdtDefinitionScope : int32_t
{
    Standard,
    Specific,
};
std::wstring DefinitionScopeToString(FdtDefinitionScope value);
FdtDefinitionScope StringToDefinitionScope(std::wstring_view text); // else Specific

enum class FdtVariableClass : int32_t
{
    Alarm,
    AnalogInput,
    AnalogOutput,
    Computation,
    Contained,
    Correction,
    Device,
    Diagnostic,
    DigitalInput,
    DigitalOutput,
    Discrete,
    DiscreteInput,
    DiscreteOutput,
    Dynamic,
    Frequency,
    FrequencyInput,
    FrequencyOutput,
    Hart,
    Input,
    Local,
    LocalDisplay,
    Operate,
    Output,
    SensorCorrection,
    Service,
    Tune,
    Others,
};
std::wstring VariableClassToString(FdtVariableClass value);     // else "others"
FdtVariableClass StringToVariableClass(std::wstring_view text); // else Others

enum class FdtQuality : int32_t
{
    Bad,
    BadConfigurationError,
    BadNotConnected,
    BadDeviceFailure,
    BadSensorFailure,
    BadLastKnownValue,
    BadCommFailure,
    BadOutOfService,
    BadWaitingForInitialData,
    Uncertain,
    UncertainLastUsableValue,
    UncertainSensorNotAccurate,
    UncertainEUExceeded,
    UncertainSubNormal,
    Good,
    GoodLocalOverride,
};
std::wstring QualityToString(FdtQuality value);
FdtQuality StringToQuality(std::wstring_view text); // else Good

enum class FdtLimit : int32_t
{
    None,
    Low,
    High,
    Constant,
};
std::wstring LimitToString(FdtLimit value); // else "none"
FdtLimit StringToLimit(std::wstring_view text);

enum class FdtLockError : int32_t
{
    DtmSpecific,
    NoLock,
    NotLongerValid,
    OutOfResources,
    InvalidValue,
};
std::wstring LockErrorToString(FdtLockError value); // else "dtmSpecific"
FdtLockError StringToLockError(std::wstring_view text);
